#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

/// Drawing into transparent images and reading their colours back, for painter and widget tests.
namespace Pixels {

/// How far each channel of a pixel, alpha included, may stray from the colour expected.
enum Tolerance : int {
    /// An opaque colour the code sets, read where it alone covers the pixel: nothing rounds it.
    /// Also the bar for two colours that must differ at all.
    exact = 0,
    /// Drawn on 16 bits a channel: even stacks of faint fills stay within a step once read as 8.
    deep = 1,
    /// A translucent colour, one drawn over another, or an edge pixel read back straight: 8-bit
    /// channels round at each blend and again in premultiplied storage, by up to 255 / (2 × alpha)
    /// steps (two at alpha 80).
    blended = 3,
    /// For a colour that must be plainly another, not the same one a little lighter or fainter.
    unlike = 40,
};

/// Whether `actual` is `expected` within `tolerance`; a fully transparent pixel has no colour,
/// so against a transparent `expected` only the alpha counts.
inline bool near(const QColor &actual, const QColor &expected, Tolerance tolerance)
{
    const auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (!close(actual.alpha(), expected.alpha()))
        return false;
    return expected.alpha() == 0 ||
           (close(actual.red(), expected.red()) && close(actual.green(), expected.green()) &&
            close(actual.blue(), expected.blue()));
}

/// Whether two premultiplied pixels, as a 32-bit image stores them, are within `tolerance` in
/// every channel. Where a pixel is nearly clear its straight colour is too coarse to compare:
/// a step of its stored value moves it by many.
inline bool nearPremultiplied(QRgb actual, QRgb expected, Tolerance tolerance)
{
    const auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(qAlpha(actual), qAlpha(expected)) && close(qRed(actual), qRed(expected)) &&
           close(qGreen(actual), qGreen(expected)) && close(qBlue(actual), qBlue(expected));
}

inline QString describe(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

/// `top` composited over `bottom` (source over).
inline QColor over(const QColor &top, const QColor &bottom)
{
    const qreal alpha = top.alphaF() + bottom.alphaF() * (1 - top.alphaF());
    const auto channel = [&](qreal a, qreal b) {
        return (a * top.alphaF() + b * bottom.alphaF() * (1 - top.alphaF())) / alpha;
    };
    return QColor::fromRgbF(float(channel(top.redF(), bottom.redF())),
                            float(channel(top.greenF(), bottom.greenF())),
                            float(channel(top.blueF(), bottom.blueF())), float(alpha));
}

/// A transparent image of `size` logical pixels at `scale` device pixels each, painted by `paint`.
inline QImage draw(QSizeF size, qreal scale, const std::function<void(QPainter &)> &paint)
{
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

/// An opaque image of `size` logical pixels at `scale` in every hue and lightness, as a window's
/// backing store is opaque: antialiased edges and text blend against what lies under them, and
/// text may be antialiased by subpixels.
inline QImage backdrop(QSize size, qreal scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x * 7) % 360, 40 + (y * 5) % 200, 30 + (x + y) % 220));
    }
    return image;
}

/// The largest difference of any channel, alpha included, between two images of one size.
inline int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

/// The widget alone, painted on a transparent image at `scale` times its size (a larger scale
/// makes thin strokes cover whole pixels). A template, so that tests of programs without
/// QtWidgets include this header too.
template <typename Widget> QImage render(Widget &widget, qreal scale = 1)
{
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), Widget::DrawChildren);
    return image;
}

/// The straight (not premultiplied) colour under a logical point.
inline QColor at(const QImage &image, QPointF point)
{
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(int(point.x() * scale), int(point.y() * scale));
}

} // namespace Pixels

/// Compares a pixel with a colour within a `Pixels::Tolerance`, naming both on failure.
#define COMPARE_COLOR(actual, expected, tolerance)                                                           \
    do {                                                                                                     \
        const QColor actualColor_ = (actual);                                                                \
        const QColor expectedColor_ = (expected);                                                            \
        QVERIFY2(Pixels::near(actualColor_, expectedColor_, Pixels::tolerance),                              \
                 qPrintable(Pixels::describe(actualColor_) + QStringLiteral(" is not ") +                    \
                            Pixels::describe(expectedColor_)));                                              \
    } while (false)
