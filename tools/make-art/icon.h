#pragma once

#include "output.h"

#include <QByteArray>
#include <QImage>
#include <vector>

enum class IconStyle {
    FullColour, // antialiased, soft alpha: the PNG sizes
    SixteenColours, // crisp, only the standard 16 colours
    TwoColours, // black and white, the shadow as a checkerboard
};

// The program's icon: a little white window seen at an angle, cyan title
// bar, black outline, grey shadow to the lower right.
QImage drawIcon(int size, IconStyle style);
QByteArray iconSvg();
std::vector<IcoImage> iconResourceImages();
