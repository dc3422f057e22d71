#pragma once

#include <QRgb>

/// Arithmetic on premultiplied 32-bit pixels, rounded as Qt's raster engine rounds it, so what is
/// drawn here matches what Qt would have drawn.
namespace PremultipliedPixel {

/// `pixel` with each channel scaled by `coverage` / 255.
constexpr QRgb scaled(QRgb pixel, QRgb coverage)
{
    QRgb redBlue = (pixel & 0xff00ff) * coverage;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    QRgb alphaGreen = ((pixel >> 8) & 0xff00ff) * coverage;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

/// `source` composited over `destination`.
constexpr QRgb over(QRgb source, QRgb destination)
{
    return source + scaled(destination, 255 - (source >> 24));
}

} // namespace PremultipliedPixel
