#pragma once

#include <QImage>

// The card-sized pictures: 96 x 128, corners already cut (alpha 0 there).
QImage drawFacedown();
QImage drawCard01();
QImage drawCard02();
QImage drawCard03();
QImage drawCard04();
QImage drawCard05();
QImage drawCard06();
QImage drawCard07();
QImage drawCard08();
QImage drawCard09();
QImage drawCard10();
QImage drawCard11();
QImage drawCard12();
QImage drawZorp();
QImage drawEmpty();
QImage drawLosar();
QImage drawWinnar();

// The help window's and the about box's own pictures.
QImage drawBix();      // 61 x 67, transparent around the head
QImage drawArrow();    // 64 x 32, transparent around the arrow
QImage drawGlumpkin(); // 155 x 155
QImage drawAboutPicture(); // 150 x 119

// Makes every pixel either fully transparent or opaque, blending the half
// covered edge pixels onto the colour they will most likely sit on.
QImage matte(const QImage &img, const QColor &background);
