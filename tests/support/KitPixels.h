#pragma once

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

/// Pixel checks for painted widgets: colours compare channel by channel within a small tolerance
/// that absorbs 8-bit rounding of alpha blending.
namespace KitPixels {

inline bool near(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

inline QString describe(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

/// `top` blended over the opaque `bottom`.
inline QColor over(const QColor &top, const QColor &bottom)
{
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
                            top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a), 1);
}

/// The widget alone, painted on a transparent image at `scale` times its size (a larger scale
/// makes thin strokes cover whole pixels).
inline QImage render(QWidget &widget, qreal scale = 1)
{
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace KitPixels

#define KIT_COMPARE_COLOR(actual, expected)                                                                  \
    QVERIFY2(KitPixels::near((actual), (expected)),                                                          \
             qPrintable(KitPixels::describe(actual) + QStringLiteral(" is not ") +                           \
                        KitPixels::describe(expected)))
