#include "ConcentricFill.h"

#include "RadialGradientFill.h"
#include "Theme.h"

#include <QLineF>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

ConcentricFill::ConcentricFill(QPointF centre)
    : m_centre(centre)
{}

void ConcentricFill::addDisc(double radius, double opacity)
{
    if (radius > 0)
        m_bands.append({0, radius, opacity});
}

void ConcentricFill::addRing(double radius, double width, double opacity)
{
    if (width > 0)
        m_bands.append({std::max(radius - width / 2, 0.0), radius + width / 2, opacity});
}

namespace {

/// One device pixel in painter units, so edges stay as sharp on high-density screens.
double devicePixel(const QPainter &painter)
{
    return 1.0 / std::max(std::abs(painter.deviceTransform().m11()), 1e-6);
}

/// `value` rounded down or up to a multiple of `grid`.
int gridBelow(double value, int grid)
{
    return int(std::floor(value / grid)) * grid;
}
int gridAbove(double value, int grid)
{
    return int(std::ceil(value / grid)) * grid;
}

using Columns = std::pair<int, int>;

/// Where the ring between `inner` and `outer` about `centre` crosses the row of a `grid` at
/// `top`, as the columns of its squares: the outer circle's extent less the inner circle's, so
/// thin rings stay thin, and rings of one drawing share the grid so their squares merge.
void ringColumns(QPointF centre, double inner, double outer, int top, int grid,
                 QVarLengthArray<Columns, 64> &row)
{
    const double near = std::max({0.0, top - centre.y(), centre.y() - (top + grid)});
    const double far = std::max(std::abs(top - centre.y()), std::abs(top + grid - centre.y()));
    if (near >= outer)
        return;
    const double outerHalf = std::sqrt(outer * outer - near * near);
    const double innerHalf = far < inner ? std::sqrt(inner * inner - far * far) : 0;
    const int left = gridBelow(centre.x() - outerHalf, grid);
    const int right = gridAbove(centre.x() + outerHalf, grid);
    const int gapLeft = gridAbove(centre.x() - innerHalf, grid);
    const int gapRight = gridBelow(centre.x() + innerHalf, grid);
    if (gapRight <= gapLeft) {
        row.append({left, right});
        return;
    }
    row.append({left, gapLeft});
    row.append({gapRight, right});
}

/// The rings between the `inner` and `outer` radii of `spans` as the squares of a `grid` they
/// touch. Overlapping rings are merged first: the squares of the merged ring are those of its
/// parts, at a fraction of the work when many circles are nested. The squares are laid out row
/// by row from the top, each row's apart from one another: the order a region keeps its
/// rectangles in, so they are set at once rather than merged one by one.
QRegion ringsRegion(QPointF centre, QVarLengthArray<std::pair<double, double>, 32> spans, int grid)
{
    std::sort(spans.begin(), spans.end());
    QVarLengthArray<std::pair<double, double>, 32> rings;
    double outermost = 0;
    for (qsizetype i = 0; i < spans.size();) {
        auto [inner, outer] = spans[i];
        for (++i; i < spans.size() && spans[i].first <= outer; ++i)
            outer = std::max(outer, spans[i].second);
        rings.append({inner, outer});
        outermost = std::max(outermost, outer);
    }
    QVarLengthArray<QRect, 512> rects;
    QVarLengthArray<Columns, 64> row;
    for (int y = gridBelow(centre.y() - outermost, grid); y < centre.y() + outermost; y += grid) {
        row.clear();
        for (const auto &[inner, outer] : rings)
            ringColumns(centre, inner, outer, y, grid, row);
        std::sort(row.begin(), row.end());
        for (qsizetype i = 0; i < row.size();) {
            auto [left, right] = row[i];
            for (++i; i < row.size() && row[i].first <= right; ++i)
                right = std::max(right, row[i].second);
            if (right > left)
                rects.append(QRect(left, y, right - left, grid));
        }
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

} // namespace

QRectF ConcentricFill::bounds(double pixel) const
{
    double outer = 0;
    for (const Band &band : m_bands)
        outer = std::max(outer, band.outer + pixel / 2);
    if (outer <= 0)
        return {};
    return QRectF(m_centre.x() - outer, m_centre.y() - outer, 2 * outer, 2 * outer);
}

QRadialGradient ConcentricFill::gradient(const ThemeColor &color, double pixel, const RadialFade &veil,
                                         QPointF veilCentre) const
{
    const QColor base = color.resolve();
    const double half = pixel / 2;
    // Under a veil of the colour below, a pixel keeps 1 − veil of its own colour's share. A veil
    // about the same centre varies with the radius like the gradient; about another centre, it
    // is taken where the circles are, which these small circles barely outgrow.
    const bool veilConcentric = veilCentre == m_centre;
    const double veilHere = veil.opacityAt(QLineF(m_centre, veilCentre).length());
    const auto unveiled = [&](double d) { return 1 - (veilConcentric ? veil.opacityAt(d) : veilHere); };

    // The composite is piecewise linear between the edges' antialiasing ramps.
    QVarLengthArray<double, 64> stops{0.0};
    for (const Band &band : m_bands) {
        for (const double edge : {band.inner, band.outer}) {
            if (edge > 0) {
                stops.append(std::max(edge - half, 0.0));
                stops.append(edge + half);
            }
        }
    }
    std::sort(stops.begin(), stops.end());
    const double outerRadius = stops.back();
    // The veil's own corners, where it bends between straight stretches.
    if (veilConcentric && !veil.isClear()) {
        const double start = std::min(veil.startRadius, veil.endRadius);
        for (const double corner : {start, (start + veil.endRadius) / 2, veil.endRadius}) {
            if (corner > 0 && corner < outerRadius)
                stops.append(corner);
        }
        std::sort(stops.begin(), stops.end());
    }

    // A pixel centred at distance d covers [d − ½, d + ½] of the radius; a band's coverage is
    // the overlap, and layers of one colour composite to 1 − Π(1 − αᵢ·coverageᵢ).
    const auto alphaAt = [&](double d) {
        double transparency = 1;
        for (const Band &band : m_bands) {
            const double lower = band.inner > 0 ? band.inner : -half;
            const double overlap = std::min(d + half, band.outer) - std::max(d - half, lower);
            const double coverage = std::clamp(overlap / pixel, 0.0, 1.0);
            transparency *= 1 - base.alphaF() * band.opacity * coverage;
        }
        return (1 - transparency) * unveiled(d);
    };

    QRadialGradient circles(m_centre, outerRadius);
    double previous = -1;
    for (const double d : stops) {
        const double position = d / outerRadius;
        if (position - previous < 1e-9)
            continue;
        QColor stop = base;
        stop.setAlphaF(float(alphaAt(d)));
        circles.setColorAt(position, stop);
        previous = position;
    }
    return circles;
}

void ConcentricFill::paint(QPainter &painter, const ThemeColor &color) const
{
    if (m_bands.isEmpty())
        return;
    const double pixel = devicePixel(painter);
    painter.save();
    // The gradient draws the antialiased edges; the square itself needs none.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect square = bounds(pixel).toAlignedRect();
    RadialGradientFill::fillAreas(painter, square, square, gradient(color, pixel));
    painter.restore();
}

QRegion ConcentricFill::coverage(int grid) const
{
    // An edge antialiases over a pixel either side.
    constexpr double margin = 1;
    QVarLengthArray<std::pair<double, double>, 32> covered;
    for (const Band &band : m_bands)
        covered.append({std::max(band.inner - margin, 0.0), band.outer + margin});
    return ringsRegion(m_centre, covered, grid);
}

QRegion ConcentricFill::changedSince(const ConcentricFill &previous, int grid) const
{
    // Each edge antialiases over a pixel either side; two more cover rounding.
    constexpr double margin = 2;
    QVarLengthArray<std::pair<double, double>, 32> changed;
    const qsizetype count = std::max(m_bands.size(), previous.m_bands.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (i >= m_bands.size() || i >= previous.m_bands.size() || m_centre != previous.m_centre) {
            const QRectF hull = bounds(margin) | previous.bounds(margin);
            return QRegion(
                QRect(QPoint(gridBelow(hull.left(), grid), gridBelow(hull.top(), grid)),
                      QPoint(gridAbove(hull.right(), grid) - 1, gridAbove(hull.bottom(), grid) - 1)));
        }
        const Band &now = m_bands[i];
        const Band &before = previous.m_bands[i];
        if (now.inner == before.inner && now.outer == before.outer && now.opacity == before.opacity)
            continue;
        if (now.opacity != before.opacity) {
            // The whole band changes shade, where it was and where it is.
            for (const Band &band : {now, before})
                changed.append({std::max(band.inner - margin, 0.0), band.outer + margin});
            continue;
        }
        // Same shade: only what the edges swept.
        for (const auto &[from, to] :
             {std::pair{now.inner, before.inner}, std::pair{now.outer, before.outer}}) {
            if (from != to && std::max(from, to) > 0)
                changed.append({std::max(std::min(from, to) - margin, 0.0), std::max(from, to) + margin});
        }
    }
    return ringsRegion(m_centre, changed, grid);
}
