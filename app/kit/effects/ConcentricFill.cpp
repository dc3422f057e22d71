#include "ConcentricFill.h"

#include "Theme.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

ConcentricFill::ConcentricFill(QPointF centre)
    : m_centre(centre)
{
}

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

void ConcentricFill::paint(QPainter &painter, const ThemeColor &color) const
{
    if (m_bands.isEmpty())
        return;
    const QColor base = color.resolve();
    // One device pixel in painter units, so edges stay as sharp on high-density screens.
    const double pixel = 1.0 / std::max(std::abs(painter.deviceTransform().m11()), 1e-6);
    const double half = pixel / 2;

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
        return 1 - transparency;
    };

    QRadialGradient gradient(m_centre, outerRadius);
    double previous = -1;
    for (const double d : stops) {
        const double position = d / outerRadius;
        if (position - previous < 1e-9)
            continue;
        QColor stop = base;
        stop.setAlphaF(float(alphaAt(d)));
        gradient.setColorAt(position, stop);
        previous = position;
    }

    painter.save();
    // The gradient draws the antialiased edges; the square itself needs none.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF square(m_centre.x() - outerRadius, m_centre.y() - outerRadius, 2 * outerRadius,
                        2 * outerRadius);
    painter.fillRect(square.toAlignedRect(), gradient);
    painter.restore();
}
