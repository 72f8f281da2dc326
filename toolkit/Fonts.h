#pragma once

#include <QFont>

// The windows name Arial, Arial Black and MS Sans Serif. Where those are not
// installed, Liberation Sans stands in: it has Arial's metrics, so every label
// lays out the same on every machine. A copy is bundled for machines that do
// not have it installed. Sizes are given in pixels at
// 96 dots per inch (the point sizes of the designs times 96/72) so that the
// layout does not depend on the display's reported resolution.
namespace toolkit {

// Adds the bundled Liberation Sans where the system has none.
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
