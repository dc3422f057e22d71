#pragma once

#include "AppSettings.h"
#include "ConcentricFill.h"
#include "PixelCoverage.h"
#include "RadialFade.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRegion>
#include <QSizeF>
#include <QTransform>
#include <array>
#include <optional>
#include <vector>

class QPainter;

/// The four animated reminder backdrops. Each frame is a pure function of the canvas size,
/// the time and the effect, so the stage, the tests and the benchmark draw the same thing.
namespace ReminderEffectPainter {

/// The drawings are laid out for a 560 × 340 area; they grow with larger canvases and never
/// shrink below 1.
double scale(QSizeF size);

/// One frame of an effect: its shapes, made once, then drawn into as many areas as need it.
class Frame final
{
public:
    /// `effect` on a transparent canvas of `size` at `t`, seconds since 2001-01-01 UTC. The
    /// effects laid out about the centre take `veil` about the canvas's centre, a veil of the
    /// colour the frame is drawn on, into the colours of their circles; the others leave it to
    /// be laid over them.
    Frame(QSizeF size, double t, ReminderEffect effect, const RadialFade &veil = {});

    /// Draws the shapes that reach into `areas`, each area clipped on its own; `pixel` is one
    /// device pixel in painter units.
    void paint(QPainter &painter, const QRegion &areas, double pixel) const;
    /// Where the frame leaves any colour: elsewhere it is clear.
    const QRegion &coverage() const { return m_coverage; }
    /// Where the frame leaves colour that the veil still has to be laid over.
    QRegion unveiledCoverage() const { return m_veil.isClear() ? m_coverage : QRegion(); }
    /// Where this frame looks different from `previous`: the areas to draw again, as squares of
    /// a grid. Each rectangle of a repaint costs every view under and over it a pass and the
    /// display a copy, so a few larger ones cost less than many that fit closely.
    QRegion changedSince(const Frame &previous) const;

    /// The side of the grid's squares.
    static constexpr int grid = 32;

private:
    struct Pet
    {
        std::vector<QRectF> body;
        std::vector<QRectF> eyes;
        QColor bodyColor;
        QRectF shadow;
        QRectF bounds;
    };

    /// A pet's shadow, body and eyes on the pixel grid of one device transform, in two colours
    /// read at paint time.
    struct PetLayers
    {
        QTransform device;
        QColor eyeColor;
        QColor shadowColor;
        std::array<PixelCoverage::PixelImage, 3> images;
    };

    void addPets(QSizeF size, double t, double s);
    const PetLayers &petLayers(std::size_t k, const QTransform &device, const QColor &eyeColor,
                               const QColor &shadowColor) const;
    QRectF groundBounds() const;

    QSizeF m_size;
    ReminderEffect m_effect;
    RadialFade m_veil;
    std::vector<ConcentricFill> m_fills;
    std::vector<Pet> m_pets;
    /// Worked out at a pet's first paint: the frame is painted again wherever a view above it
    /// repaints before the next frame.
    mutable std::vector<std::optional<PetLayers>> m_petLayers;
    QLineF m_ground;
    double m_groundWidth = 0;
    QRegion m_coverage;
};

/// Draws `effect` onto a transparent canvas of `size` under `veil`, as Frame does; `t` is
/// seconds since 2001-01-01 UTC.
void paint(QPainter &painter, QSizeF size, double t, ReminderEffect effect, const RadialFade &veil = {});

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
