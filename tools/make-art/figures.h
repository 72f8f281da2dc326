#pragma once

// Figures that turn up in more than one picture: the pail on the card back,
// the pail creature of card 1 and the about box, and the masked knight of
// card 11 and the help window.

#include <QPainter>
#include <QPointF>
#include <QRectF>

// A galvanised pail seen a little from above. box is the whole pail, rim
// ellipse included; the handle lies down across its front.
void metalBucket(QPainter &p, const QRectF &box, bool water, bool dark = false);

// The upturned brick-red pail creature: the pail's bottom is its head, the
// open rim is on the ground.
struct CreatureLook {
    bool holes = false;
    bool goggles = false;
    bool panic = true; // pupils darting, brows up
};
void pailCreature(QPainter &p, const QRectF &box, const CreatureLook &look);

// A burst of many-coloured rays from centre over a dark ground.
void lightBurst(QPainter &p, const QRectF &area, QPointF centre, int rays, quint32 seed);
void redScrawl(QPainter &p, QPointF at, qreal size, qreal width);

struct KnightLook {
    bool pailHelmet = false;
    bool holdsPail = false;
};
// A round masked knight: a steel ball of a body with a cape, a black mask
// with glowing yellow eyes and stubby limbs. Returns where its chest is.
QPointF knight(QPainter &p, QPointF c, qreal r, const KnightLook &look);
// A sword hilt with flames for a blade, tilted, its guard at guard.
void fireHilt(QPainter &p, QPointF guard, qreal s);
