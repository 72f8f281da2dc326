#pragma once

#include "game/Holder.h"

#include <cstdint>
#include <string_view>

// What the rules need from the board window, and nothing more. The window
// implements it with widgets; the unit tests implement it with a recorder.
namespace game {

enum class CounterLabel { lblPairs2, lblZorps2, lblTries2, lblMoms2 };

// The numbers are the message box style values the game was designed with.
enum class MessageIcon { Error = 16, Warning = 48, Information = 64 };

class BoardView {
public:
    virtual ~BoardView() = default;

    // Spot `spot` (0..25) takes the current picture of `holder`.
    virtual void showHolderPicture(int16_t spot, Holder holder) = 0;
    // Spot `spot` is drawn and put on the screen now, before the handler goes on.
    virtual void refreshSpot(int16_t spot) = 0;
    // A modal box with one OK button; returns when the player has closed it.
    virtual void messageBox(std::string_view text, std::string_view title, MessageIcon icon) = 0;
    // A busy count from 0 through `bound` on the event thread.
    virtual void pause(int32_t bound) = 0;
    virtual void setLabel(CounterLabel label, std::string_view text) = 0;
};

}  // namespace game
