#include "RadialGradientFill.h"

#include "KitPainting.h"
#include "PremultipliedPixel.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace RadialGradientFill {
namespace {

// The entries of the colour table Qt's raster engine draws gradients from.
constexpr int tableSize = 1024;

using ColourTable = std::array<QRgb, tableSize>;

/// A stop's colour, premultiplied, a channel a component from 0 to 255.
struct PremultipliedStop
{
    double position;
    std::array<float, 4> channels; // alpha, red, green, blue
};

/// The colour `along` the way from `from` to `to`.
QRgb mixed(const PremultipliedStop &from, const PremultipliedStop &to, float along)
{
    std::array<int, 4> channels;
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = int(from.channels[i] + (to.channels[i] - from.channels[i]) * along + 0.5f);
    return qRgba(channels[1], channels[2], channels[3], channels[0]);
}

/// The colours Qt's table holds for `stops`, each within a level of Qt's own: its first and last
/// entries are the end stops', and entry i between them takes the stops' colour at position
/// (i + ½) / tableSize, premultiplied colours mixed in a straight line; with only two stops,
/// the entries from the nearest ones to the stops mix from one to the other. Worked out from
/// the stops directly, the table costs a fraction of what Qt's own costs.
ColourTable colourTable(const QGradientStops &gradientStops)
{
    QVarLengthArray<PremultipliedStop, 64> stops;
    for (const auto &[position, color] : gradientStops) {
        const float alpha = color.alphaF();
        stops.append({position,
                      {255 * alpha, 255 * alpha * color.redF(), 255 * alpha * color.greenF(),
                       255 * alpha * color.blueF()}});
    }
    ColourTable table;
    const PremultipliedStop &first = stops.front();
    const PremultipliedStop &last = stops.back();
    if (stops.size() == 2) {
        const int from = qRound(first.position * (tableSize - 1));
        const int to = qRound(last.position * (tableSize - 1));
        for (int i = 0; i < tableSize; ++i)
            table[i] = mixed(first, last, i <= from ? 0 : i >= to ? 1 : float(i - from) / float(to - from));
        return table;
    }
    // The entries up to position p are those with i + ½ ≤ p · tableSize.
    const auto entriesUpTo = [](double position) {
        return std::clamp(int(std::floor(position * tableSize - 0.5)) + 1, 1, tableSize - 1);
    };
    table.front() = mixed(first, first, 0);
    int i = 1;
    for (const int end = entriesUpTo(first.position); i < end; ++i)
        table[i] = table.front();
    for (qsizetype above = 1; above < stops.size(); ++above) {
        const PremultipliedStop &from = stops[above - 1];
        const PremultipliedStop &to = stops[above];
        for (const int end = entriesUpTo(to.position); i < end; ++i)
            table[i] = mixed(from, to,
                             float(((i + 0.5) / tableSize - from.position) / (to.position - from.position)));
    }
    for (; i < tableSize; ++i)
        table[i] = mixed(last, last, 0);
    return table;
}

// Pixels worked out at a time: the three passes below vectorise on their own, one loop that
// looks up as it goes does not.
constexpr int chunk = 256;

#if defined(__x86_64__)
#define VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define VECTOR_CLONES
#endif

/// Blends the gradient over `count` pixels of one row: `firstDx` is the first pixel centre's
/// horizontal distance from the gradient's centre, `dySquared` the row's vertical distance
/// squared, both in device pixels; `indexPerPixel` turns a distance into a table position.
VECTOR_CLONES void blendRow(QRgb *__restrict pixels, int count, float firstDx, float dySquared,
                            float indexPerPixel, const QRgb *__restrict table)
{
    std::array<int, chunk> index;
    std::array<QRgb, chunk> source;
    for (int start = 0; start < count; start += chunk) {
        const int length = std::min(chunk, count - start);
        // Qt's rounding to the nearest entry, the last one beyond the radius.
        for (int i = 0; i < length; ++i) {
            const float dx = firstDx + float(start + i);
            index[i] =
                int(std::min(std::sqrt(dx * dx + dySquared) * indexPerPixel + 0.5f, float(tableSize - 1)));
        }
        for (int i = 0; i < length; ++i)
            source[i] = table[index[i]];
        QRgb *row = pixels + start;
        for (int i = 0; i < length; ++i)
            row[i] = PremultipliedPixel::over(source[i], row[i]);
    }
}

/// The device pixels Qt's raster engine fills for `rect` under a scaling `device` transform.
QRect devicePixels(const QRect &rect, const QTransform &device)
{
    const QRectF mapped = device.mapRect(QRectF(rect));
    return QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                 QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
}

QImage *targetImage(const QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QImage::Format format = image->format();
    const bool thirtyTwoBits =
        format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
    // A shared image would be copied on writing, away from the pixels the painter draws into.
    return thirtyTwoBits && image->isDetached() ? image : nullptr;
}

} // namespace

bool fillsItself(const QPainter &painter, const QRadialGradient &gradient)
{
    const QTransform device = painter.deviceTransform();
    return painter.isActive() && targetImage(painter) && !painter.hasClipping() && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.brushOrigin().isNull() && device.type() <= QTransform::TxScale &&
           device.m11() == device.m22() && device.m11() > 0 && gradient.radius() > 0 &&
           gradient.focalPoint() == gradient.center() && gradient.focalRadius() == 0 &&
           gradient.spread() == QGradient::PadSpread && gradient.coordinateMode() == QGradient::LogicalMode &&
           gradient.interpolationMode() == QGradient::ColorInterpolation;
}

void fillAreas(QPainter &painter, const QRect &rect, const QRegion &areas, const QRadialGradient &gradient)
{
    if (!fillsItself(painter, gradient)) {
        KitPainting::fillAreas(painter, rect, areas, gradient);
        return;
    }
    QImage &image = *targetImage(painter);
    const QTransform device = painter.deviceTransform();
    const QRegion filled = areas & rect;
    QRegion pixels;
    for (const QRect &area : filled)
        pixels += devicePixels(area, device);
    pixels &= image.rect();
    // While a widget paints, the engine's system clip is the part of the window being repainted.
    if (const QRegion repainted = painter.paintEngine()->systemClip(); !repainted.isEmpty())
        pixels &= repainted;
    if (pixels.isEmpty())
        return;

    const ColourTable table = colourTable(gradient.stops());
    const QPointF centre = device.map(gradient.center());
    const auto indexPerPixel = float((tableSize - 1) / (gradient.radius() * device.m11()));
    uchar *const bits = image.bits();
    for (const QRect &span : pixels) {
        const auto firstDx = float(span.left() + 0.5 - centre.x());
        for (int y = span.top(); y <= span.bottom(); ++y) {
            const double dy = y + 0.5 - centre.y();
            auto *row = reinterpret_cast<QRgb *>(bits + qsizetype(y) * image.bytesPerLine());
            blendRow(row + span.left(), span.width(), firstDx, float(dy * dy), indexPerPixel, table.data());
        }
    }
}

} // namespace RadialGradientFill
