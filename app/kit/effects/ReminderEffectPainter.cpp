/*
 * Turns a canvas size, a time and an effect into plain shape lists, then paints those lists as
 * often as needed. The Frame constructor fills the lists through the add… helpers, which take
 * positions from firefly() and petPose(), and then derives the coverage region from the finished
 * shapes. Frame::paint() draws concentric fills as radial gradients, then the ground line, then
 * the pets, whose device-pixel images petLayers() keeps between paints of the same frame.
 * changedSince() pairs the shapes of two frames by index, so the helpers must add them in a stable
 * order. The free paint() builds a frame for a single use.
 */
#include "ReminderEffectPainter.h"

#include "ConcentricFill.h"
#include "KitPainting.h"
#include "RadialGradientFill.h"
#include "Theme.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>

namespace ReminderEffectPainter {
namespace {

constexpr double layoutWidth = 560;
constexpr double layoutHeight = 340;

// The pets' shadow is black in either appearance.
constexpr ThemeColor petShadow{0x000000, 0x000000};

enum class PixelPetKind { pointedEars, roundEars, longEars };

// Top row first; "X" body, "O" eye, "." transparent.
constexpr std::array<std::string_view, 9> pointedEarsRows{
    "X..........X", "XX........XX", "XXXXXXXXXXXX", "XOXXXXXXXXOX", "XXXXXXXXXXXX",
    ".XXXXXXXXXX.", "..XXXXXXXX..", "..XX....XX..", "..XX....XX..",
};
// Rows of a sprite must be equally long: petPose() takes the width from the first row, while
// addPets() mirrors a row by its own length.
constexpr std::array<std::string_view, 9> roundEarsRows{
    ".XX......XX.", "XXXXXXXXXXXX", "XOXXXXXXXXOX", "XXXXXXXXXXXX", "XXX......XXX",
    ".XXXXXXXXXX.", "..XXXXXXXX..", "..XX....XX..", "..XX....XX..",
};
constexpr std::array<std::string_view, 10> longEarsRows{
    "..X......X..", "..XX....XX..", "..XX....XX..", "..XXXXXXXX..", "XXXXXXXXXXXX",
    "XOXXXXXXXXOX", "XXXXXXXXXXXX", ".XXXXXXXXXX.", "..XXXXXXXX..", "..XX....XX..",
};

// The spans view constexpr arrays at namespace scope, so they stay valid for the whole run.
// Sprites differ in height (nine or ten rows), so callers take the row count from the span.
std::span<const std::string_view> rows(PixelPetKind kind)
{
    switch (kind) {
    case PixelPetKind::pointedEars:
        return pointedEarsRows;
    case PixelPetKind::roundEars:
        return roundEarsRows;
    case PixelPetKind::longEars:
        return longEarsRows;
    }
    return {};
}

QColor bodyColor(PixelPetKind kind)
{
    switch (kind) {
    case PixelPetKind::pointedEars:
        return Theme::accent.resolve(0.82);
    case PixelPetKind::roundEars:
        return Theme::secondary.resolve(0.78);
    case PixelPetKind::longEars:
        return Theme::accent.resolve(0.62);
    }
    return {};
}

// An entry of the fixed pet table. Inside Frame's members the name Pet means Frame::Pet, the
// shapes made from such an entry.
struct Pet
{
    PixelPetKind kind;
    double speed;  // points per second at scale 1; negative walks leftwards
    double offset; // points at scale 1
    double pixel;  // side of one sprite pixel at scale 1
};

constexpr std::array<Pet, petCount> pets{{
    {PixelPetKind::pointedEars, 26, 40, 5.2},
    {PixelPetKind::roundEars, -20, 330, 5.6},
    {PixelPetKind::longEars, 17, 190, 4.8},
}};

// The fractional part; the wall-clock times here are positive.
double fractional(double value)
{
    return std::fmod(value, 1.0);
}

void addSoundRipple(std::vector<ConcentricFill> &fills, QSizeF size, double t, double s)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    ConcentricFill ripples(centre);
    // Five rings run a fifth of a cycle apart, and a cycle lasts 1 / 0.24 ≈ 4.2 s. At scale 1, p =
    // 0.5 gives radius 132.5 and opacity 0.11; the opacity falls to zero as p nears 1, so a ring
    // has faded out when it jumps back to radius 100.
    for (int i = 0; i < 5; ++i) {
        const double p = fractional(0.24 * t + i / 5.0);
        ripples.addRing(s * (100 + 65 * p), 1.2 * s, (1 - p) * 0.22);
    }
    fills.push_back(ripples);

    struct Dot
    {
        double angularSpeed;
        double phase;
        double radius;
    };
    // Angular speeds are in radians per second and radii in points at scale 1. The first dot takes
    // 2π / 0.35 ≈ 18 s for a turn.
    constexpr std::array<Dot, 3> dots{{{0.35, 0, 132}, {0.43, 2.1, 150}, {0.51, 4.2, 168}}};
    for (const Dot &dot : dots) {
        const double theta = dot.angularSpeed * t + dot.phase;
        ConcentricFill circle(centre +
                              QPointF(dot.radius * s * std::cos(theta), dot.radius * s * std::sin(theta)));
        circle.addDisc(2 * s, 0.45);
        fills.push_back(circle);
    }
}

void addBreathingAura(std::vector<ConcentricFill> &fills, QSizeF size, double t, double s)
{
    // `b` swings between 0 and 1 about every 5 s. At scale 1 it moves the discs' radii from 100 …
    // 144 to 108 … 152 and the ring's from 136 to 144, while the ring's opacity goes from 0.18 to
    // 0.30.
    const double b = (std::sin(1.25 * t) + 1) / 2;
    ConcentricFill aura(QPointF(size.width() / 2, size.height() / 2));
    for (int i = 0; i < 12; ++i)
        aura.addDisc(s * (8 * b + 4 * i + 100), (1 - i / 12.0) * 0.018 + 0.012);
    aura.addRing(s * (8 * b + 136), 1.4 * s, 0.12 * b + 0.18);
    fills.push_back(aura);
}

void addFireflies(std::vector<ConcentricFill> &fills, QSizeF size, double t)
{
    for (int k = 0; k < fireflyCount; ++k) {
        const Firefly fly = firefly(k, size, t);
        ConcentricFill halo(fly.centre);
        halo.addDisc(4 * fly.radius, 0.035 * fly.glow + 0.025);
        halo.addDisc(fly.radius, 0.55 * fly.glow + 0.25);
        fills.push_back(halo);
    }
}

// Fine enough to leave out most of the clear space between ripples, coarse enough to be cheap.
constexpr int coverageGrid = 8;

/// The squares of a `grid` that `rect` touches, with a pixel more for the antialiased edges.
QRect coveringSquares(const QRectF &rect, int grid)
{
    // With a grid of 8, a rect from x = 10 to 21 grows to 9 … 22 and gives pixels 8 … 23.
    // Flooring, not truncating, keeps negative positions right: -3 belongs to the square starting
    // at -8. The -1 is there because QRect's corners are inclusive. An empty rect at the origin
    // still yields squares, so callers leave out absent shapes themselves.
    const QRectF grown = rect.adjusted(-1, -1, 1, 1);
    const auto below = [grid](double value) { return int(std::floor(value / grid)) * grid; };
    return QRect(QPoint(below(grown.left()), below(grown.top())),
                 QPoint(below(grown.right()) + grid - 1, below(grown.bottom()) + grid - 1));
}

} // namespace

// The veil is kept just for the two effects centred on the canvas. The others store a default
// RadialFade, whose zero end radius makes isClear() true, so unveiledCoverage() reports their
// whole coverage.
Frame::Frame(QSizeF size, double t, ReminderEffect effect, const RadialFade &veil)
    : m_size(size)
    , m_effect(effect)
    , m_veil(effect == ReminderEffect::soundRipple || effect == ReminderEffect::breathingAura ? veil
                                                                                              : RadialFade())
{
    const double s = scale(size);
    switch (effect) {
    case ReminderEffect::soundRipple:
        addSoundRipple(m_fills, size, t, s);
        break;
    case ReminderEffect::breathingAura:
        addBreathingAura(m_fills, size, t, s);
        break;
    case ReminderEffect::fireflies:
        addFireflies(m_fills, size, t);
        break;
    case ReminderEffect::pixelPets:
        addPets(size, t, s);
        break;
    }
    // This has to follow the switch, since it reads the shapes made there. paint() fills circles
    // only inside this region, so a shape missing from it would be cut off.
    for (const ConcentricFill &fill : m_fills)
        m_coverage += fill.coverage(coverageGrid);
    for (const Pet &pet : m_pets)
        m_coverage += coveringSquares(pet.bounds, coverageGrid);
    if (m_groundWidth > 0)
        m_coverage += coveringSquares(groundBounds(), coverageGrid);
}

void Frame::addPets(QSizeF size, double t, double s)
{
    const double groundY = petGroundY(size);
    m_ground = QLineF(QPointF(40 * s, groundY), QPointF(size.width() - 40 * s, groundY));
    // A width above zero also tells the constructor and paint() that the frame has a ground line.
    m_groundWidth = s;
    for (int k = 0; k < petCount; ++k) {
        const PetPose pose = petPose(k, size, t);
        const double px = pose.pixel;
        Pet pet;
        pet.bodyColor = bodyColor(pets[k].kind);
        // The shadow reaches four sprite pixels past either side and starts three below the feet.
        // For 12 columns at 5.2 it measures 104 × 31.2. Being placed from pose.top, it rises with
        // the hop.
        pet.shadow =
            QRectF(pose.left - 4 * px, pose.top + pose.rows * px + 3 * px, (pose.columns + 8) * px, 6 * px);
        const std::span<const std::string_view> sprite = rows(pets[k].kind);
        for (int i = 0; i < int(sprite.size()); ++i) {
            const std::string_view row = sprite[i];
            for (int j = 0; j < int(row.size()); ++j) {
                if (row[j] == '.')
                    continue;
                // In a mirrored row of 12, character 0 lands in column 11.
                const int column = pose.mirrored ? int(row.size()) - 1 - j : j;
                // 2 % larger than the pitch, so no hairline gap opens between neighbours.
                const QRectF square(pose.left + column * px, pose.top + i * px, 1.02 * px, 1.02 * px);
                (row[j] == 'O' ? pet.eyes : pet.body).push_back(square);
                pet.bounds |= square;
            }
        }
        // The bounds must take in the shadow, because paint() and changedSince() limit their work
        // to them.
        pet.bounds |= pet.shadow;
        m_pets.push_back(pet);
    }
}

namespace {
/// The squares that reach into `strip`, as one path under the non-zero rule, so the squares'
/// overlaps are covered once: separate translucent squares would show a grid of seams. Squares
/// outside the strip change none of its pixels.
QPainterPath squaresIn(const std::vector<QRectF> &squares, const QRect &strip)
{
    QPainterPath path;
    // QPainterPath's default odd-even rule would leave the overlaps of neighbouring squares empty,
    // as they are covered twice.
    path.setFillRule(Qt::WindingFill);
    const QRectF reach(strip);
    for (const QRectF &square : squares) {
        if (square.intersects(reach))
            path.addRect(square);
    }
    return path;
}
} // namespace

void Frame::paint(QPainter &painter, const QRegion &areas, double pixel) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws the whole shape once per strip. setClipRect() replaces the previous strip's clip, so
    // strips don't narrow one another, and the final restore() brings back the caller's clip.
    const auto eachArea = [&](const QRectF &bounds, auto &&draw) {
        KitPainting::forEachStrip(areas & bounds.toAlignedRect(), [&](const QRect &strip) {
            painter.setClipRect(strip);
            draw();
        });
    };

    const QPointF centre(m_size.width() / 2, m_size.height() / 2);
    // The circles come before any strip clip is set: RadialGradientFill::fillsItself() turns down
    // a clipped painter, which would send them all through the slower fill.
    for (const ConcentricFill &fill : m_fills) {
        const QRectF bounds = fill.bounds(pixel);
        if (bounds.isEmpty())
            continue;
        const QRect square = bounds.toAlignedRect();
        // The gradient draws the antialiased edges; the square itself needs none.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A gradient keeps its place whatever part of the square is filled, so no clip is needed;
        // the square between thin rings is clear and needs no filling either.
        RadialGradientFill::fillAreas(painter, square, areas & m_coverage,
                                      fill.gradient(Theme::accent, pixel, m_veil, centre));
    }

    if (m_groundWidth > 0) {
        // Antialiasing was switched off for the gradients. The pets drawn as paths below need it
        // too, and addPets() makes them together with the ground.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::line.resolve(0.8), m_groundWidth));
        eachArea(groundBounds(), [&] { painter.drawLine(m_ground); });
    }
    painter.setPen(Qt::NoPen);
    const QColor eyeColor = Theme::board.resolve();
    const QColor shadowColor = petShadow.resolve(0.08);
    const QTransform device = painter.deviceTransform();
    // The images are made for upright, evenly scaled squares, so a rotated, sheared or unevenly
    // scaled painter takes the path drawing further down.
    const bool onPixelGrid = device.type() <= QTransform::TxScale && device.m11() == device.m22();
    for (std::size_t k = 0; k < m_pets.size(); ++k) {
        const Pet &pet = m_pets[k];
        // Leaving untouched pets out here also avoids building their images.
        const QRegion petAreas = areas & pet.bounds.toAlignedRect();
        if (petAreas.isEmpty())
            continue;
        if (onPixelGrid) {
            const PetLayers &layers = petLayers(k, device, eyeColor, shadowColor);
            painter.save();
            // Device pixels: undo the screen's scale too, which stays below any transform set.
            painter.resetTransform();
            // After the reset, deviceTransform() holds only the screen's scale; at a scale of 2
            // the world transform becomes 0.5 and one unit is one device pixel. `device` was read
            // before the reset, so it still maps the areas, and the clip is set afterwards, in
            // device pixels.
            painter.setWorldTransform(painter.deviceTransform().inverted());
            KitPainting::forEachStrip(device.map(petAreas), [&](const QRect &strip) {
                painter.setClipRect(strip);
                for (const PixelCoverage::PixelImage &layer : layers.images)
                    painter.drawImage(layer.origin, layer.image);
            });
            painter.restore();
            continue;
        }
        KitPainting::forEachStrip(petAreas, [&](const QRect &strip) {
            painter.setClipRect(strip);
            painter.setBrush(shadowColor);
            painter.drawEllipse(pet.shadow);
            painter.fillPath(squaresIn(pet.body, strip), pet.bodyColor);
            painter.fillPath(squaresIn(pet.eyes, strip), eyeColor);
        });
    }
    painter.restore();
}

// Gives pet `k`'s images, remade when the transform or either paint-time colour differs from the
// stored ones. The body colour is not compared, as it is fixed when the frame is made. The
// reference holds until the same pet's images are remade. This writes to a mutable member from a
// const method without a lock, so one frame must not be painted on two threads at once.
const Frame::PetLayers &Frame::petLayers(std::size_t k, const QTransform &device, const QColor &eyeColor,
                                         const QColor &shadowColor) const
{
    m_petLayers.resize(m_pets.size());
    std::optional<PetLayers> &layers = m_petLayers[k];
    if (layers && layers->device == device && layers->eyeColor == eyeColor &&
        layers->shadowColor == shadowColor)
        return *layers;
    const Pet &pet = m_pets[k];
    const auto onDevice = [&](const std::vector<QRectF> &squares) {
        std::vector<QRectF> mapped;
        mapped.reserve(squares.size());
        for (const QRectF &square : squares)
            mapped.push_back(device.mapRect(square));
        return mapped;
    };
    layers = PetLayers{device,
                       eyeColor,
                       shadowColor,
                       {PixelCoverage::ellipse(device.mapRect(pet.shadow), shadowColor.alpha()),
                        PixelCoverage::squares(onDevice(pet.body), pet.bodyColor),
                        PixelCoverage::squares(onDevice(pet.eyes), eyeColor)}};
    return *layers;
}

// The ground is horizontal, so its plain rectangle has no height; the margin gives it some and
// covers the pen. normalized() handles canvases narrower than the two 40-point insets together,
// where the ends swap sides.
QRectF Frame::groundBounds() const
{
    return QRectF(m_ground.p1(), m_ground.p2())
        .normalized()
        .adjusted(-m_groundWidth, -m_groundWidth, m_groundWidth, m_groundWidth);
}

QRegion Frame::changedSince(const Frame &previous) const
{
    // Without matching lists the shapes can't be paired, so the whole canvas counts as changed.
    // The ground needs no check of its own below: it depends only on effect and size, which are
    // equal from here on.
    if (previous.m_effect != m_effect || previous.m_size != m_size || previous.m_veil != m_veil ||
        previous.m_fills.size() != m_fills.size() || previous.m_pets.size() != m_pets.size())
        return QRegion(QRect(QPoint(), m_size.toSize()));
    QRegion changed;
    for (std::size_t i = 0; i < m_fills.size(); ++i)
        changed += m_fills[i].changedSince(previous.m_fills[i], grid);
    // The union covers the old place, to clear it, and the new one. When a pet wraps from one side
    // to the other, it spans nearly the whole width for that frame.
    for (std::size_t k = 0; k < m_pets.size(); ++k)
        changed += coveringSquares(m_pets[k].bounds | previous.m_pets[k].bounds, grid);
    return changed;
}

double scale(QSizeF size)
{
    // A canvas of 1120 × 510 gives min(2, 1.5) = 1.5, so the drawing fits both ways; 280 × 170
    // gives 0.5, raised to 1.
    return std::max(std::min(size.width() / layoutWidth, size.height() / layoutHeight), 1.0);
}

double fireflyHash(double x)
{
    const double v = std::sin(12.9898 * x) * 43758.5453;
    // Subtracting the floor keeps the result in 0 … 1 for a negative sine too, where fmod() would
    // return a negative number.
    return v - std::floor(v);
}

Firefly firefly(int k, QSizeF size, double t)
{
    const double s = scale(size);
    // Three hash inputs per firefly, so none is shared: firefly 1 uses 3, 4 and 5 for x, y and
    // phase. The phase shifts drift and glow alike. The drift can carry a centre slightly past the
    // canvas edge.
    const double n = 3.0 * k;
    const double ph = 2 * std::numbers::pi * fireflyHash(n + 2);
    const double x = size.width() * fireflyHash(n) + 20 * s * std::sin(0.32 * t + ph);
    const double y = size.height() * fireflyHash(n + 1) + 15 * s * std::cos(0.26 * t + ph);
    const double g = (std::sin(1.4 * t + ph) + 1) / 2;
    return {QPointF(x, y), s * (1.8 * g + 1.2), g};
}

double petGroundY(QSizeF size)
{
    return 0.84 * size.height();
}

PetPose petPose(int k, QSizeF size, double t)
{
    const double s = scale(size);
    const Pet &pet = pets[k];
    const std::span<const std::string_view> sprite = rows(pet.kind);
    // The left edge runs from -70 to width + 70 at scale 1. The widest sprite is 12 × 5.6 = 67.2,
    // so it is wholly outside the canvas when it wraps.
    const double travel = size.width() + 140 * s;
    double x = std::fmod(s * pet.offset + s * t * pet.speed, travel);
    // fmod() keeps the sign, so leftward walks need this. On a 560-wide canvas at t = 20 the
    // second pet has 330 - 400 = -70, which becomes 630 and a left edge of 560.
    if (x < 0)
        x += travel;
    // The negative half of the sine is cut off, so a pet stays on the ground half the time; 1.7 ·
    // k keeps the pets out of step.
    const double hop = std::max(std::sin(2.1 * t + 1.7 * k), 0.0);
    const double px = s * pet.pixel;
    const int rowCount = int(sprite.size());
    const int columns = sprite.empty() ? 0 : int(sprite.front().size());
    // On a 340-high canvas the ground is at 285.6, so the first pet stands with its top at 285.6 -
    // 9 × 5.2 = 238.8, and at most 9 points higher in a hop.
    const double top = petGroundY(size) - px * rowCount - 9 * s * hop;
    return {x - 70 * s, top, px, rowCount, columns, pet.speed < 0, hop};
}

void paint(QPainter &painter, QSizeF size, double t, ReminderEffect effect, const RadialFade &veil)
{
    // A painter scaled by 2 gives 0.5. The lower limit prevents a division by zero when m11 is 0,
    // as under a quarter turn.
    const double pixel = 1.0 / std::max(std::abs(painter.deviceTransform().m11()), 1e-6);
    Frame(size, t, effect, veil)
        .paint(painter, QRegion(QRect(QPoint(), size.toSize()).adjusted(-1, -1, 1, 1)), pixel);
}

} // namespace ReminderEffectPainter
