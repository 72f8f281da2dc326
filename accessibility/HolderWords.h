#pragma once

#include "game/Holder.h"

#include <QString>

namespace accessibility {

// A picture holder's picture in words, as the board and the how-to-play
// pager both say it: "face down", the face's short name, "cleared", "winner
// picture" or "loser picture".
QString holderWords(game::Holder holder);

}  // namespace accessibility
