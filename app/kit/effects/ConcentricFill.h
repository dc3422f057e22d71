#pragma once

#include "RadialFade.h"

#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QVarLengthArray>

class QPainter;
class QRegion;
class ThemeColor;

/// Concentric circles of one colour, filled or stroked, drawn together as one radial gradient
/// over their bounding square. Qt's raster engine pays per span for translucent antialiased
/// fills, which makes large translucent circles slow; one gradient fill costs a fraction.
/// Shapes of one colour composite the same in any order, so the gradient carries the exact
/// result, with each edge antialiased over one device pixel.
class ConcentricFill final
{
public:
    explicit ConcentricFill(QPointF centre);

    /// The circle of `radius`, filled at `opacity`.
    void addDisc(double radius, double opacity);
    /// The circle of `radius` stroked with a line of `width` centred on it, at `opacity`.
    void addRing(double radius, double width, double opacity);

    void paint(QPainter &painter, const ThemeColor &color) const;

    /// The gradient that draws the circles when it fills bounds(), with edges antialiased over
    /// `pixel` (one device pixel in painter units), under `veil` about `veilCentre`: a veil of the
    /// colour the circles are drawn on, as if laid over them.
    QRadialGradient gradient(const ThemeColor &color, double pixel, const RadialFade &veil = {},
                             QPointF veilCentre = {}) const;
    /// The square the circles' antialiased edges stay within; empty without circles.
    QRectF bounds(double pixel) const;
    /// Where the circles leave any colour, as the squares of a `grid` they touch.
    QRegion coverage(int grid) const;
    /// Where this drawing differs from `previous`, whose circles are the same ones at other radii
    /// or opacities: the squares of a `grid` that the moved edges swept.
    QRegion changedSince(const ConcentricFill &previous, int grid) const;

private:
    struct Band
    {
        double inner;
        double outer;
        double opacity;
    };

    QPointF m_centre;
    QVarLengthArray<Band, 16> m_bands;
};
