#pragma once

// The house style every picture shares: its fonts, its round-ended pens and
// its bold condensed capitals.

#include "paint.h"

inline const QString Sans = QStringLiteral("DejaVu Sans");
inline const QString Script = QStringLiteral("Z003");
inline const QString Fraktur = QStringLiteral("DejaVu Math TeX Gyre");

inline QFont capsFont(int px) { return font(Sans, px, QFont::Bold, QFont::Condensed); }

inline QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline void caption(QPainter &p, const QRectF &area, const QStringList &lines, int px, const QColor &fill,
                    const QColor &outline = Qt::transparent, qreal outlineWidth = 0)
{
    Caption c;
    c.lines = lines;
    c.font = capsFont(px);
    c.fill = fill;
    c.outline = outline;
    c.outlineWidth = outlineWidth;
    drawCaption(p, area, c);
}
