/*
 * Describes the how-to-play pager as data that frmHelp turns into widgets and page turns. The
 * constructor builds one widget per kElements entry, walking the table backwards so that earlier
 * entries stack in front. It then chains the tab order from kTabOrder and fills in page 1's long
 * text and page 5's appendix. Each Next or Previous click looks up the PageTurn whose from matches
 * intPage, runs its steps in order, then moves intPage by one. The accessibility code reads the
 * same kElements table to track which labels and pictures a turn brings into view.
 */
#pragma once

#include "toolkit/Fonts.h"

#include <cstdint>
#include <span>

// The how-to-play pager frmHelp as designed. Places and sizes in twips from
// the top-left corner of the client area. Every page's elements lie on the one
// window; the page turns below only hide, show, enable and rewrite them.
namespace windows::help {

// Converted from UTF-8 and set as the window title when the pager is built.
inline constexpr const char* kTitle = "ZOMG PLZ HLP ME WIN GAEMZ!";
// The pixel figures in these comments are the twips divided by 15: 6420 / 15 = 428.
inline constexpr int kClientWidth = 6420;  // 428 px
inline constexpr int kClientHeight = 3225; // 215 px

using toolkit::FontDesign;

// MS Sans Serif 8.25 pt, the window's default; Arial Black 36 and 48 pt for
// the big equation symbols.
inline constexpr FontDesign kDefaultFont{toolkit::Face::MsSansSerif, 11, false};
// The second field is four thirds of the point size named above: 8.25 pt gives 11, 36 pt gives 48,
// and 48 pt gives 64.
inline constexpr FontDesign kDefaultBold{toolkit::Face::MsSansSerif, 11, true};
inline constexpr FontDesign kSymbolFont{toolkit::Face::ArialBlack, 48, true};
inline constexpr FontDesign kBigSymbolFont{toolkit::Face::ArialBlack, 64, true};

enum class Kind { Button, Label, Picture };
enum class Align { Left, Centre };
enum class Look { Plain, SunkenBorder, Stretched };

// Steps, kTabOrder and the window's lookups find a widget by this name among the window's direct
// children, so every name they use must appear in kElements.
struct ElementDesign {
    const char* name;
    Kind kind;
    bool on; // shown, for labels and pictures; enabled, for buttons
    int left, top, width, height;
    // For pictures this is a Qt resource path, passed to the picture element as its resource.
    const char* content; // caption, text, or picture resource
    FontDesign font = kDefaultFont;
    Align align = Align::Left;
    Look look = Look::Plain;
};

// Spellings for the on field, so that a table row reads Shown or Disabled instead of true or
// false.
inline constexpr bool Shown = true, Hidden = false, Enabled = true, Disabled = false;

// Buttons keep the default font, alignment and look; only their place, enabled state and caption
// vary.
constexpr ElementDesign button(const char* name, bool enabled, int left, int top, int width, int height,
                               const char* caption)
{
    return {name, Kind::Button, enabled, left, top, width, height, caption};
}

constexpr ElementDesign picture(const char* name, bool shown, int left, int top, int width, int height,
                                const char* resource, Look look = Look::Plain)
{
    // Font and alignment are spelled out only to reach look, the last field.
    return {name, Kind::Picture, shown, left, top, width, height, resource, kDefaultFont, Align::Left, look};
}

constexpr ElementDesign label(const char* name, bool shown, int left, int top, int width, int height,
                              const char* text, FontDesign font, Align align)
{
    // The look field stays Plain for every label.
    return {name, Kind::Label, shown, left, top, width, height, text, font, align};
}

// In stacking order: each element lies in front of every element after it.
inline constexpr ElementDesign kElements[] = {
    button("cmdDone", Enabled, 2520, 2760, 1335, 375, "&Done"),
    button("cmdNext", Enabled, 4920, 2760, 1335, 375, "&Next >>"),
    button("cmdPrevious", Disabled, 120, 2760, 1335, 375, "<< &Previous"),
    picture("imgBix", Shown, 120, 120, 975, 1065, ":/pictures/imgBix.gif", Look::SunkenBorder),
    picture("imgGlumpkin", Hidden, 3960, 120, 2385, 2385, ":/pictures/imgGlumpkin.jpg", Look::SunkenBorder),
    label("lblPage5", Hidden, 0, 2160, 6375, 495,
          "Watch out for the Anti-Awesome! If you pick him three times, you are LOSAR.", kDefaultFont,
          Align::Centre),
    label("lblThree", Hidden, 2880, 480, 615, 1095, "3", kBigSymbolFont, Align::Centre),
    label("lblTimes", Hidden, 1680, 600, 615, 1095, "X", kSymbolFont, Align::Centre),
    picture("imgZorp", Hidden, 120, 120, 1440, 1920, ":/pictures/imgZorp.gif"),
    picture("imgLosar", Hidden, 4800, 120, 1440, 1920, ":/pictures/imgLosar.gif"),
    label("lblPage4", Hidden, 0, 2160, 6375, 495, "If they do NOT match, both cards are turned face down again.",
          kDefaultFont, Align::Centre),
    picture("imgCard04", Hidden, 2460, 120, 1440, 1920, ":/pictures/imgCard04.gif"),
    picture("imgFacedown_2", Hidden, 4800, 120, 1440, 1920, ":/pictures/imgFacedown.gif"),
    label("lblEquals", Hidden, 4020, 600, 615, 1095, "=", kSymbolFont, Align::Centre),
    label("lblPlus", Hidden, 1680, 600, 615, 1095, "+", kSymbolFont, Align::Centre),
    picture("imgEmpty", Hidden, 4800, 120, 1440, 1920, ":/pictures/imgEmpty.gif"),
    picture("imgCard07_2", Hidden, 2460, 120, 1440, 1920, ":/pictures/imgCard07.gif"),
    picture("imgCard07_1", Hidden, 120, 120, 1440, 1920, ":/pictures/imgCard07.gif"),
    label("lblPage3", Hidden, 0, 2160, 6375, 495,
          "Pick exactly two cards. If they match, those cards leave the board.", kDefaultFont, Align::Centre),
    label("lblPage2", Hidden, 0, 2160, 6375, 495,
          "The object of the game is to clear ALL CARDS on the game board by flipping them over.", kDefaultFont,
          Align::Centre),
    picture("imgArrow", Hidden, 2160, 720, 1920, 960, ":/pictures/imgArrow.gif", Look::Stretched),
    picture("imgWinnar", Hidden, 4800, 120, 1440, 1920, ":/pictures/imgWinnar.gif"),
    picture("imgFacedown_1", Hidden, 120, 120, 1440, 1920, ":/pictures/imgFacedown.gif"),
    label("lblPage1_2", Shown, 1200, 600, 5055, 1575, "I'll be your host, Snorkwell.", kDefaultFont, Align::Left),
    label("lblPage1_1", Shown, 1200, 240, 5055, 255, "Welcome to Gorvat's Zoodlewump (you buggers)!", kDefaultBold,
          Align::Left),
};

// Chained pairwise by setTabOrder: Previous, then Next, then Done.
inline constexpr const char* kTabOrder[] = {"cmdPrevious", "cmdNext", "cmdDone"};

// Texts the handlers give the labels. A line break is CR LF.
inline constexpr const char* kPage1Title = "Welcome to Gorvat's Zoodlewump (you buggers)!";
// Replaces lblPage1_2's one-line designed caption when the pager loads. kBackFrom6 puts it back
// after page 6 has rewritten that label.
inline constexpr const char* kPage1Text = "I'll be your host, Snorkwell."
                                          "\r\n\r\n"
                                          "What's that? You need HELP with this game? Impossible!"
                                          "\r\n\r\n"
                                          "Well, I'll see what I can do. Click Next to begin.";
// Page 6 reuses page 1's two labels and the host's picture instead of having elements of its own.
inline constexpr const char* kPage6Title = "Well, that's all you need!";
inline constexpr const char* kPage6Text = "Now get going, ye buggers."
                                          "\r\n\r\n"
                                          "Hurry up and play so you can get back to worshiping my good buddy, "
                                          "Captain Glumpkin."
                                          "\r\n\r\n"
                                          "He owns you, you know.";
// Appended to lblPage5's designed caption when the pager loads; the leading CR LF puts it on a
// line of its own.
inline constexpr const char* kPage5Appendix = "\r\n(In case you were wondering, you do not want to be LOSAR)";

inline constexpr int kPage1TextWidth = 5055; // 337 px, its width at creation
// lblPage1_2 starts at 1200 twips, so it now ends at 1200 + 2655 = 3855, left of imgGlumpkin's
// left edge at 3960. Turning back to page 1 gives it 5055 again.
inline constexpr int kPage6TextWidth = 2655; // 177 px, ending left of Captain Glumpkin

// perform looks each element up by name and applies the op; for SetText the element must be a
// label.
enum class Op { Enable, Disable, Show, Hide, SetWidth, SetText };

// The two ints side by side: no padding between the pointers.
struct Step {
    Op op;
    // Read only by SetWidth; the element keeps its height.
    int width = 0;                 // SetWidth, twips
    const char* element = nullptr;
    const char* text = nullptr;    // SetText
};

// Each helper fills only the fields its op reads; the others stay zero or null.
constexpr Step enable(const char* e) { return {.op = Op::Enable, .element = e}; }
// Before greying out a focused paging button, perform moves the focus to the other paging button.
constexpr Step disable(const char* e) { return {.op = Op::Disable, .element = e}; }
constexpr Step show(const char* e) { return {.op = Op::Show, .element = e}; }
constexpr Step hide(const char* e) { return {.op = Op::Hide, .element = e}; }
constexpr Step setWidth(const char* e, int twips) { return {.op = Op::SetWidth, .width = twips, .element = e}; }
// The text replaces the label's whole caption.
constexpr Step setText(const char* e, const char* text) { return {.op = Op::SetText, .element = e, .text = text}; }

// Forward turns hide the old page before showing the new one.
inline constexpr Step kForwardFrom1[] = {
    enable("cmdPrevious"), hide("imgBix"), hide("lblPage1_1"), hide("lblPage1_2"),
    show("lblPage2"), show("imgFacedown_1"), show("imgArrow"), show("imgWinnar"),
};
inline constexpr Step kForwardFrom2[] = {
    hide("lblPage2"), hide("imgFacedown_1"), hide("imgArrow"), hide("imgWinnar"),
    show("lblPage3"), show("imgCard07_1"), show("imgCard07_2"), show("imgEmpty"), show("lblPlus"), show("lblEquals"),
};
// imgCard07_1, lblPlus and lblEquals stay in view from page 3, so page 4's equation needs only
// these swaps.
inline constexpr Step kForwardFrom3[] = {
    hide("lblPage3"), hide("imgCard07_2"), hide("imgEmpty"),
    show("lblPage4"), show("imgCard04"), show("imgFacedown_2"),
};
// lblEquals stays in view for page 5's equation, which reads imgZorp, lblTimes, lblThree,
// lblEquals and then imgLosar from left to right.
inline constexpr Step kForwardFrom4[] = {
    hide("lblPage4"), hide("imgCard07_1"), hide("imgCard04"), hide("imgFacedown_2"), hide("lblPlus"),
    show("lblPage5"), show("imgZorp"), show("imgLosar"), show("lblTimes"), show("lblThree"),
};
// Page 6 takes over page 1's labels with a narrower width and new texts. Disabling cmdNext stops
// the forward turns at page 6.
inline constexpr Step kForwardFrom5[] = {
    hide("lblPage5"), hide("imgZorp"), hide("imgLosar"), hide("lblTimes"), hide("lblThree"), hide("lblEquals"),
    show("imgBix"), show("imgGlumpkin"), show("lblPage1_1"), show("lblPage1_2"),
    setWidth("lblPage1_2", kPage6TextWidth), setText("lblPage1_1", kPage6Title), setText("lblPage1_2", kPage6Text),
    disable("cmdNext"),
};

// Backward turns show the earlier page before hiding the current one.
inline constexpr Step kBackFrom2[] = {
    disable("cmdPrevious"), show("imgBix"), show("lblPage1_1"), show("lblPage1_2"),
    hide("lblPage2"), hide("imgFacedown_1"), hide("imgArrow"), hide("imgWinnar"),
};
// Each backward table reverses its forward table, apart from the show-before-hide order.
inline constexpr Step kBackFrom3[] = {
    show("lblPage2"), show("imgFacedown_1"), show("imgArrow"), show("imgWinnar"),
    hide("lblPage3"), hide("imgCard07_1"), hide("imgCard07_2"), hide("imgEmpty"), hide("lblPlus"), hide("lblEquals"),
};
inline constexpr Step kBackFrom4[] = {
    show("lblPage3"), show("imgCard07_2"), show("imgEmpty"),
    hide("lblPage4"), hide("imgCard04"), hide("imgFacedown_2"),
};
inline constexpr Step kBackFrom5[] = {
    show("lblPage4"), show("imgCard07_1"), show("imgCard04"), show("imgFacedown_2"), show("lblPlus"),
    hide("lblPage5"), hide("imgZorp"), hide("imgLosar"), hide("lblTimes"), hide("lblThree"),
};
// Undoes kForwardFrom5 step by step, restoring page 1's width and texts and re-enabling cmdNext.
inline constexpr Step kBackFrom6[] = {
    show("lblPage5"), show("imgZorp"), show("imgLosar"), show("lblTimes"), show("lblThree"), show("lblEquals"),
    hide("imgBix"), hide("imgGlumpkin"), hide("lblPage1_1"), hide("lblPage1_2"),
    setWidth("lblPage1_2", kPage1TextWidth), setText("lblPage1_1", kPage1Title), setText("lblPage1_2", kPage1Text),
    enable("cmdNext"),
};

// Links a starting page to the steps that leave it. cmdNext_Click and cmdPrevious_Click run every
// entry whose from equals intPage, then move intPage by one.
struct PageTurn {
    int16_t from; // intPage before the turn
    std::span<const Step> steps;
};

// No entry starts at page 6, and cmdNext is disabled there.
inline constexpr PageTurn kForward[] = {
    {1, kForwardFrom1}, {2, kForwardFrom2}, {3, kForwardFrom3}, {4, kForwardFrom4}, {5, kForwardFrom5},
};
// Starts at page 2: cmdPrevious is disabled on page 1, both in the designed table and again by
// kBackFrom2.
inline constexpr PageTurn kBackward[] = {
    {2, kBackFrom2}, {3, kBackFrom3}, {4, kBackFrom4}, {5, kBackFrom5}, {6, kBackFrom6},
};

}  // namespace windows::help
