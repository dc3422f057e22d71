#pragma once

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

/// How well a tray icon reads on a panel, by the contrast ratio of its pixels against the panel's
/// colour (relative luminance, as the web's accessibility guidelines define it).
namespace PanelContrast {

/// The ratio that graphics need to be told apart from what is around them.
inline constexpr double readable = 3.0;

inline double luminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// `icon` drawn over a panel of `panel`.
inline QImage onPanel(const QImage &icon, const QColor &panel)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter(&shown).drawImage(0, 0, icon);
    return shown;
}

struct Reading
{
    /// The pixels where the mark changes the panel at all, and their bounds.
    qsizetype markPixels = 0;
    QRect markBounds;
    /// Those that stand out from the panel by at least `readable`, and their bounds.
    qsizetype readablePixels = 0;
    QRect readableBounds;

    /// Enough of the mark stands out, and what stands out spans the whole mark (an outline or a
    /// fill, not a few specks), within `slack` pixels on every side.
    bool reads(int slack) const
    {
        const QRect grown = readableBounds.adjusted(-slack, -slack, slack, slack);
        return markPixels > 0 && readablePixels * 4 >= markPixels && grown.contains(markBounds);
    }

    QString describe() const
    {
        return QStringLiteral("%1 of %2 pixels stand out, in %3 of %4")
            .arg(readablePixels)
            .arg(markPixels)
            .arg(QDebug::toString(readableBounds), QDebug::toString(markBounds));
    }
};

inline Reading read(const QImage &shown, const QColor &panel)
{
    Reading reading;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (ratio(pixel, panel) < 1.05)
                continue;
            ++reading.markPixels;
            reading.markBounds |= QRect(x, y, 1, 1);
            if (ratio(pixel, panel) >= readable) {
                ++reading.readablePixels;
                reading.readableBounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return reading;
}

} // namespace PanelContrast
