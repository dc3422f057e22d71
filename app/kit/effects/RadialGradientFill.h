#pragma once

#include <QRadialGradient>

class QPainter;
class QRect;
class QRegion;

/// Fills with a radial gradient about its own centre (the focal point on it, padded beyond the
/// radius) as Qt's raster engine draws one: the colours of Qt's table within a level, the entry
/// Qt takes for each pixel, Qt's source-over rounding. Qt works each pixel's distance out by
/// forward differences into a span buffer and blends the buffer in a second pass; a large
/// gradient takes most of an effect's frame there, and each new gradient's table costs as much as
/// a small one's fill. Here distance, lookup and blend run straight on the image in loops the
/// compiler vectorises. Painters it cannot serve get Qt's own fill.
namespace RadialGradientFill {

/// Whether fillAreas() draws `gradient` through `painter` itself: a painter on a 32-bit
/// premultiplied or opaque image, neither turned nor clipped, at full opacity, source over.
bool fillsItself(const QPainter &painter, const QRadialGradient &gradient);

/// Fills `rect` where it meets `areas`, in painter coordinates, with `gradient`.
void fillAreas(QPainter &painter, const QRect &rect, const QRegion &areas, const QRadialGradient &gradient);

} // namespace RadialGradientFill
