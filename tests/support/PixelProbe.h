#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

/// Drawing into transparent images and reading their colours back, for painter tests.
namespace PixelProbe {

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

/// The straight (not premultiplied) colour under a logical point.
inline QColor at(const QImage &image, QPointF point)
{
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(int(point.x() * scale), int(point.y() * scale));
}

/// `top` at its alpha composited over an opaque `bottom`.
inline QColor over(const QColor &top, const QColor &bottom)
{
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

/// Whether two colours agree within `tolerance` in every channel, alpha included.
inline bool near(const QColor &actual, const QColor &expected, int tolerance = 6)
{
    const auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(actual.red(), expected.red()) && close(actual.green(), expected.green())
           && close(actual.blue(), expected.blue()) && close(actual.alpha(), expected.alpha());
}

inline QString describe(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

} // namespace PixelProbe

/// Compares a pixel with a colour, naming both on failure.
#define QCOMPARE_COLOR(actual, expected)                                                                     \
    do {                                                                                                     \
        const QColor actualColor_ = (actual);                                                                \
        const QColor expectedColor_ = (expected);                                                            \
        QVERIFY2(PixelProbe::near(actualColor_, expectedColor_),                                             \
                 qPrintable(PixelProbe::describe(actualColor_) + QStringLiteral(" != ")                      \
                            + PixelProbe::describe(expectedColor_)));                                        \
    } while (false)
