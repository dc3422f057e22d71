#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <vector>

/// Shapes worked out as images laid on the pixel grid, with the pixels Qt's antialiasing gives
/// them. Qt gives some shapes so many spans a row (a wide, flat ellipse's edge rows, the seams
/// of many squares) that it hands their fills to its helper threads, whose wake-ups cost far
/// more than the drawing; images are copied on the painting thread.
namespace PixelCoverage {

/// An image and where its top left corner goes, in device pixels.
struct PixelImage
{
    QImage image;
    QPoint origin;
};

/// Black at `alpha` over the ellipse in `rect`, in device pixels: each pixel takes its share of
/// the ellipse, summed over thin slices of its row.
PixelImage ellipse(const QRectF &rect, int alpha);

/// `squares` in device pixels filled with `color` as one path under the non-zero rule: each
/// pixel takes the sum of the squares' shares of it, their corners on Qt's grid of 1/64 pixel,
/// up to all of it.
PixelImage squares(const std::vector<QRectF> &squares, const QColor &color);

} // namespace PixelCoverage
