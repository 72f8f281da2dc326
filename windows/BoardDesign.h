#pragma once

#include "game/Holder.h"

// The board window frmGorvat_Card as designed. Places and sizes in twips from
// the top-left corner of the client area (below the menu bar).
namespace windows::board {

inline constexpr const char* kTitle = "Gorvat's Zoodlewump!!!1";
inline constexpr int kClientWidth = 7455;   // 497 px
inline constexpr int kClientHeight = 10230; // 682 px

// imgCardSpot(0..24) stand in five rows of five, touching; spot 25 is the
// hidden sentinel.
inline constexpr int kSpotWidth = 1440;
inline constexpr int kSpotHeight = 1920;
inline constexpr int kGridLeft = 120;
inline constexpr int kGridTop = 480;
inline constexpr int kSentinelLeft = 4080;
inline constexpr int kSentinelTop = 5160;

struct HolderDesign {
    game::Holder holder;
    int left;
    const char* picture;
};

// The hidden picture holders, all at Top 5160, each 1440 x 1920.
inline constexpr int kHolderTop = 5160;
inline constexpr HolderDesign kHolders[] = {
    {game::Holder::imgCard01, 2040, ":/pictures/imgCard01.gif"},
    {game::Holder::imgCard02, 2160, ":/pictures/imgCard02.gif"},
    {game::Holder::imgCard03, 2280, ":/pictures/imgCard03.gif"},
    {game::Holder::imgCard04, 2400, ":/pictures/imgCard04.gif"},
    {game::Holder::imgCard05, 2520, ":/pictures/imgCard05.gif"},
    {game::Holder::imgCard06, 2640, ":/pictures/imgCard06.gif"},
    {game::Holder::imgCard07, 2760, ":/pictures/imgCard07.gif"},
    {game::Holder::imgCard08, 2880, ":/pictures/imgCard08.gif"},
    {game::Holder::imgCard09, 3000, ":/pictures/imgCard09.gif"},
    {game::Holder::imgCard10, 3120, ":/pictures/imgCard10.gif"},
    {game::Holder::imgCard11, 3240, ":/pictures/imgCard11.gif"},
    {game::Holder::imgCard12, 3360, ":/pictures/imgCard12.gif"},
    {game::Holder::imgZorp, 3480, ":/pictures/imgZorp.gif"},
    {game::Holder::imgFacedown, 3600, ":/pictures/imgFacedown.gif"},
    {game::Holder::imgEmpty, 3720, ":/pictures/imgEmpty.gif"},
    {game::Holder::imgWinnar, 3840, ":/pictures/imgWinnar.gif"},
    {game::Holder::imgLosar, 3960, ":/pictures/imgLosar.gif"},
};

enum class Weight { Regular, Bold };
enum class Align { Left, Right };

struct LabelDesign {
    const char* name;
    const char* caption;
    int left;
    int width;
    Weight weight;
    Align align;
};

// One row at Top 120, 255 high; Arial 9.75 pt.
inline constexpr int kLabelTop = 120;
inline constexpr int kLabelHeight = 255;
inline constexpr int kLabelPixelSize = 13;
inline constexpr LabelDesign kLabels[] = {
    {"lblPairs1", "Pairs:", 240, 615, Weight::Bold, Align::Right},
    {"lblPairs2", "", 960, 495, Weight::Regular, Align::Left},
    {"lblZorps1", "Zorps:", 2160, 615, Weight::Bold, Align::Right},
    {"lblZorps2", "", 2880, 495, Weight::Regular, Align::Left},
    {"lblTries1", "Tries:", 4080, 615, Weight::Bold, Align::Right},
    {"lblTries2", "", 4800, 495, Weight::Regular, Align::Left},
    {"lblMoms1", "Moms:", 6000, 615, Weight::Bold, Align::Right},
    {"lblMoms2", "", 6720, 495, Weight::Regular, Align::Left},
};

enum class SystemColour { ButtonShadow, Highlight3D };

struct LineDesign {
    const char* name;
    int x1, y1, x2, y2;
    SystemColour colour;
};

// A dark rule on the first pixel row and a light one on the second.
inline constexpr LineDesign kLines[] = {
    {"Line1", 0, 0, 7440, 0, SystemColour::ButtonShadow},
    {"Line2", 0, 20, 7440, 20, SystemColour::Highlight3D},
};

enum class Command { None, gameNew, gameSolution, gameExit, helpInstructions, helpAbout };

struct MenuDesign {
    const char* name;
    const char* caption;  // "-" makes a separator
    const char* shortcut; // nullptr for none
    Command command;
    bool isMenu;          // a menu title; the items below it belong to it
};

inline constexpr MenuDesign kMenu[] = {
    {"menuGame", "&Game", nullptr, Command::None, true},
    {"gameNew", "&New", "F2", Command::gameNew, false},
    {"gameDivider1", "-", nullptr, Command::None, false},
    {"gameSolution", "&Solution", "F3", Command::gameSolution, false},
    {"gameDivider2", "-", nullptr, Command::None, false},
    {"gameExit", "E&xit", nullptr, Command::gameExit, false},
    {"menuHelp", "&Help", nullptr, Command::None, true},
    {"helpInstructions", "&How to Play...", "F1", Command::helpInstructions, false},
    {"helpDivider", "-", nullptr, Command::None, false},
    {"helpAbout", "&About", "Shift+F1", Command::helpAbout, false},
};

}  // namespace windows::board
