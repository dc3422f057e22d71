#include "ReminderEffectPainter.h"

#include "ConcentricFill.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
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
constexpr std::array<std::string_view, 9> roundEarsRows{
    ".XX......XX.", "XXXXXXXXXXXX", "XOXXXXXXXXOX", "XXXXXXXXXXXX", "XXX......XXX",
    ".XXXXXXXXXX.", "..XXXXXXXX..", "..XX....XX..", "..XX....XX..",
};
constexpr std::array<std::string_view, 10> longEarsRows{
    "..X......X..", "..XX....XX..", "..XX....XX..", "..XXXXXXXX..", "XXXXXXXXXXXX",
    "XOXXXXXXXXOX", "XXXXXXXXXXXX", ".XXXXXXXXXX.", "..XXXXXXXX..", "..XX....XX..",
};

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

void drawSoundRipple(QPainter &painter, QSizeF size, double t, double s)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    ConcentricFill ripples(centre);
    for (int i = 0; i < 5; ++i) {
        const double p = fractional(0.24 * t + i / 5.0);
        ripples.addRing(s * (100 + 65 * p), 1.2 * s, (1 - p) * 0.22);
    }
    ripples.paint(painter, Theme::accent);

    struct Dot
    {
        double angularSpeed;
        double phase;
        double radius;
    };
    constexpr std::array<Dot, 3> dots{{{0.35, 0, 132}, {0.43, 2.1, 150}, {0.51, 4.2, 168}}};
    for (const Dot &dot : dots) {
        const double theta = dot.angularSpeed * t + dot.phase;
        ConcentricFill circle(centre +
                              QPointF(dot.radius * s * std::cos(theta), dot.radius * s * std::sin(theta)));
        circle.addDisc(2 * s, 0.45);
        circle.paint(painter, Theme::accent);
    }
}

void drawBreathingAura(QPainter &painter, QSizeF size, double t, double s)
{
    const double b = (std::sin(1.25 * t) + 1) / 2;
    ConcentricFill aura(QPointF(size.width() / 2, size.height() / 2));
    for (int i = 0; i < 12; ++i)
        aura.addDisc(s * (8 * b + 4 * i + 100), (1 - i / 12.0) * 0.018 + 0.012);
    aura.addRing(s * (8 * b + 136), 1.4 * s, 0.12 * b + 0.18);
    aura.paint(painter, Theme::accent);
}

void drawFireflies(QPainter &painter, QSizeF size, double t)
{
    for (int k = 0; k < fireflyCount; ++k) {
        const Firefly fly = firefly(k, size, t);
        ConcentricFill halo(fly.centre);
        halo.addDisc(4 * fly.radius, 0.035 * fly.glow + 0.025);
        halo.addDisc(fly.radius, 0.55 * fly.glow + 0.25);
        halo.paint(painter, Theme::accent);
    }
}

void drawPixelPets(QPainter &painter, QSizeF size, double t, double s)
{
    const double groundY = petGroundY(size);
    painter.setPen(QPen(Theme::line.resolve(0.8), s));
    painter.drawLine(QPointF(40 * s, groundY), QPointF(size.width() - 40 * s, groundY));

    painter.setPen(Qt::NoPen);
    const QColor eyeColor = Theme::board.resolve();
    for (int k = 0; k < petCount; ++k) {
        const PetPose pose = petPose(k, size, t);
        const double px = pose.pixel;
        painter.setBrush(petShadow.resolve(0.08));
        painter.drawEllipse(
            QRectF(pose.left - 4 * px, pose.top + pose.rows * px + 3 * px, (pose.columns + 8) * px, 6 * px));

        // Each colour is one path under the non-zero rule, so the squares' overlaps are covered
        // once: separate translucent squares would show a grid of seams.
        QPainterPath body;
        QPainterPath eyes;
        body.setFillRule(Qt::WindingFill);
        eyes.setFillRule(Qt::WindingFill);
        const std::span<const std::string_view> sprite = rows(pets[k].kind);
        for (int i = 0; i < int(sprite.size()); ++i) {
            const std::string_view row = sprite[i];
            for (int j = 0; j < int(row.size()); ++j) {
                if (row[j] == '.')
                    continue;
                const int column = pose.mirrored ? int(row.size()) - 1 - j : j;
                // 2 % larger than the pitch, so no hairline gap opens between neighbours.
                const QRectF square(pose.left + column * px, pose.top + i * px, 1.02 * px, 1.02 * px);
                (row[j] == 'O' ? eyes : body).addRect(square);
            }
        }
        painter.fillPath(body, bodyColor(pets[k].kind));
        painter.fillPath(eyes, eyeColor);
    }
}

} // namespace

double scale(QSizeF size)
{
    return std::max(std::min(size.width() / layoutWidth, size.height() / layoutHeight), 1.0);
}

double fireflyHash(double x)
{
    const double v = std::sin(12.9898 * x) * 43758.5453;
    return v - std::floor(v);
}

Firefly firefly(int k, QSizeF size, double t)
{
    const double s = scale(size);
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
    const double travel = size.width() + 140 * s;
    double x = std::fmod(s * pet.offset + s * t * pet.speed, travel);
    if (x < 0)
        x += travel;
    const double hop = std::max(std::sin(2.1 * t + 1.7 * k), 0.0);
    const double px = s * pet.pixel;
    const int rowCount = int(sprite.size());
    const int columns = sprite.empty() ? 0 : int(sprite.front().size());
    const double top = petGroundY(size) - px * rowCount - 9 * s * hop;
    return {x - 70 * s, top, px, rowCount, columns, pet.speed < 0, hop};
}

void paint(QPainter &painter, QSizeF size, double t, ReminderEffect effect)
{
    const double s = scale(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (effect) {
    case ReminderEffect::soundRipple:
        drawSoundRipple(painter, size, t, s);
        break;
    case ReminderEffect::pixelPets:
        drawPixelPets(painter, size, t, s);
        break;
    case ReminderEffect::breathingAura:
        drawBreathingAura(painter, size, t, s);
        break;
    case ReminderEffect::fireflies:
        drawFireflies(painter, size, t);
        break;
    }
    painter.restore();
}

} // namespace ReminderEffectPainter
