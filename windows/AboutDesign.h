#pragma once

#include "toolkit/Fonts.h"

// The about box frmAbout as designed. Places and sizes in twips from the
// top-left corner of the client area.
namespace windows::about {

inline constexpr const char* kTitle = "For the n00b who needs about info... don't you feel special?";
inline constexpr int kClientWidth = 6450;  // 430 px
inline constexpr int kClientHeight = 5910; // 394 px

using toolkit::FontDesign;

// MS Sans Serif 8.25 pt regular is the window's default; 12 pt for the title.
inline constexpr FontDesign kRegular{toolkit::Face::MsSansSerif, 11, false};
inline constexpr FontDesign kBold{toolkit::Face::MsSansSerif, 11, true};
inline constexpr FontDesign kTitleFont{toolkit::Face::MsSansSerif, 16, true};

enum class TextColour { Black, ButtonText };

struct LabelDesign {
    const char* name;
    int left, top, width, height;
    const char* text;
    FontDesign font;
    TextColour colour = TextColour::Black;
    // The title's 16-px line is taller than its 16-px label: standing on the
    // label's bottom edge keeps its descenders and drops only blank leading.
    bool bottomAligned = false;
};

inline constexpr const char* kDisclaimer =
    "DISCLAIMER: No buckets were harmed in teh making of this gaem. Side effects may include lulz, "
    "rage and failure of vital orgrans. Not our fault lol ;[";

// Left-aligned, wrapping at blanks, cut at the bottom edge.
inline constexpr LabelDesign kLabels[] = {
    {"lblTitle", 1680, 240, 4485, 240, "Gorvat's Zoodlewump!!!1", kTitleFont, TextColour::Black, true},
    {"lblVersion", 1680, 720, 3885, 225, "Version 1.Hold-on-there's-the-doorbell", kBold, TextColour::ButtonText},
    {"Label1", 1680, 1080, 1845, 210, "Programming:", kBold},
    {"Label2", 1680, 1320, 1845, 450, "Snorkwell", kRegular},
    {"Label3", 3840, 1080, 1845, 210, "Art:", kBold},
    {"Label4", 3840, 1320, 1845, 450, "Snorkwell, Tobble, Dr. Quazzle", kRegular},
    {"Label5", 1680, 2160, 1845, 210, "Jokes/Inspiration:", kBold},
    {"Label6", 1680, 2400, 1845, 450, "Dr. Quazzle and the Gorvat Community", kRegular},
    {"Label7", 3840, 2160, 1845, 210, "Original Concept:", kBold},
    {"Label8", 3840, 2400, 1845, 450, "Dr. Quazzle", kRegular},
    {"Label9", 1680, 3240, 1845, 210, "Buckets:", kBold},
    {"Label10", 1680, 3480, 1845, 450, "= VERY YES", kRegular},
    {"Label11", 3840, 3240, 1845, 210, "YOUR MOM:", kBold},
    {"Label12", 3840, 3480, 1845, 450, "The best thing since sliced bread", kRegular},
    {"Label13", 1680, 4200, 4035, 210, "Gullibly falling into my evil trap of DOOM:", kBold},
    {"Label14", 1680, 4440, 4005, 330, "YOU! Prepare to die, bugger!", kRegular},
    {"lblDisclaimer", 255, 5025, 3990, 825, kDisclaimer, kRegular},
};

// The about picture, unscaled from the box's top-left corner and cut at its
// edges; no border, so 97 x 115 pixels of it show.
struct PictureBoxDesign {
    const char* name;
    int left, top, width, height;
    const char* resource;
};
inline constexpr PictureBoxDesign kPicIcon{"picIcon", 120, 120, 1455, 1725, ":/pictures/picIcon.jpg"};

struct ButtonDesign {
    const char* name;
    int left, top, width, height;
    const char* caption;
};
// Both the default and the cancel button.
inline constexpr ButtonDesign kCmdOK{"cmdOK", 4920, 5025, 1260, 345, "Whatever."};

struct LineDesign {
    const char* name;
    int x1, y, x2;   // twips; y is the pen's centre
    int penWidth;    // pixels
    int r, g, b;
};

// An etched rule, in drawing order: the grey line goes over the white one's
// upper row, so the grey row stays whole above the white.
inline constexpr LineDesign kLines[] = {
    {"Line1_0", 105, 4860, 6360, 2, 255, 255, 255},
    {"Line1_1", 90, 4845, 6360, 1, 128, 128, 128},
};

}  // namespace windows::about
