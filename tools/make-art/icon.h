#pragma once

#include "output.h"

#include <QByteArray>
#include <QImage>
#include <vector>

// The program's icon: a little white window seen at an angle, cyan title
// bar, black outline, grey shadow to the lower right. Antialiased with soft
// alpha, except at 16 pixels, which is drawn on its own pixel grid.
QImage drawIcon(int size);
QByteArray iconSvg();
// The .ico's images: the 32 and 16 pixel drawings brought down to its
// palettes and masks.
std::vector<IcoImage> iconResourceImages();
