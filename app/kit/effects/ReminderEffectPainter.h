#pragma once

#include "AppSettings.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

/// The four animated reminder backdrops. Each frame is a pure function of the canvas size,
/// the time and the effect, so the stage, the tests and the benchmark draw the same thing.
namespace ReminderEffectPainter {

/// The drawings are laid out for a 560 × 340 area; they grow with larger canvases and never
/// shrink below 1.
double scale(QSizeF size);

/// Draws `effect` onto a transparent canvas of `size`; `t` is seconds since 2001-01-01 UTC.
void paint(QPainter &painter, QSizeF size, double t, ReminderEffect effect);

inline constexpr int fireflyCount = 28;

struct Firefly
{
    QPointF centre;
    double radius; ///< of the core; the halo is four times as wide
    double glow;   ///< 0 … 1, drives radius and opacity
};

/// The deterministic hash that places the fireflies: frac(sin(12.9898 x) × 43758.5453).
double fireflyHash(double x);
/// Firefly `k` (0 … 27) at time `t`.
Firefly firefly(int k, QSizeF size, double t);

inline constexpr int petCount = 3;

struct PetPose
{
    double left;   ///< left edge of the sprite
    double top;    ///< top edge of the sprite, raised by the hop
    double pixel;  ///< side of one sprite pixel
    int rows;      ///< sprite height in pixels
    int columns;   ///< sprite width in pixels
    bool mirrored; ///< walking leftwards
    double hop;    ///< 0 on the ground … 1 at the top of a hop
};

/// The ground line the pets walk on.
double petGroundY(QSizeF size);
/// Pet `k` (0 … 2) of the pet table at time `t`.
PetPose petPose(int k, QSizeF size, double t);

} // namespace ReminderEffectPainter
