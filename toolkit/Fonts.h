#pragma once

#include <QFont>

// The windows name Arial, Arial Black and MS Sans Serif. Where those are not
// installed, Liberation Sans stands in: it has Arial's metrics, so every label
// lays out the same on every machine. It comes from the system
// (fonts-liberation2); a build for machines without it can carry a copy
// (ZOODLEWUMP_BUNDLED_FONTS). Sizes are given in pixels at
// 96 dots per inch (the point sizes of the designs times 96/72) so that the
// layout does not depend on the display's reported resolution.
namespace toolkit {

// Adds the built-in Liberation Sans, if any, where the system has none.
void registerBundledFonts();

enum class Face { Arial, ArialBlack, MsSansSerif };

QFont designFont(Face face, int pixelSize, bool bold);

// A font as a window's design names it.
struct FontDesign {
    Face face;
    int pixelSize; // at 96 dpi
    bool bold;
};

inline QFont designFont(const FontDesign& font)
{
    return designFont(font.face, font.pixelSize, font.bold);
}

}  // namespace toolkit
