#pragma once

#include "game/Holder.h"

#include <cstdint>
#include <string>
#include <string_view>

// A spot's card value lives as decimal text in the spot's Tag: "1".."12" for
// the pair faces, "13" for the Zorp, "0" for a cleared spot and the sentinel.
// The rules read it either as a number or as exact text; both readings are here.
namespace game {

inline constexpr int16_t kZorpValue = 13;
inline constexpr int16_t kTwelves = 12;

// Decimal text of a 16-bit integer: no blank, no sign for 0 and up, no leading zero.
std::string toText(int16_t value);

// The text read as a number. Tags are only ever written by toText, so anything
// that does not parse is a programming error; it reads as 0 (no card) rather
// than crashing.
int16_t toNumber(std::string_view text);

// The face lookup: compares the Tag with "1".."13" in order, first match wins.
Holder faceHolder(std::string_view tag);

}  // namespace game
