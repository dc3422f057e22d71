/*
 * Turns one timeline entry into pixels, on a caller's painter or in a fresh image. The choice
 * between a message and a layout falls in message(), and paint() takes an empty result from it as
 * proof that the entry has a snapshot. render() goes through the same paint(), so an image gets
 * the same drawing as a painter passed in.
 */
#include "OstrelWidgetEntryView.h"

#include "LargeWidgetView.h"
#include "MediumWidgetView.h"
#include "ScriptFonts.h"
#include "SmallWidgetView.h"
#include "WidgetStateView.h"
#include "WidgetStrings.h"

#include <QLinearGradient>
#include <cmath>

std::optional<QString> OstrelWidgetEntryView::message() const
{
    // Without a snapshot no application setting is known, so the system's language speaks.
    if (!entry.snapshot)
        return WidgetStrings::text(u"openApp", WidgetStrings::systemLanguage());
    if (!entry.snapshot->desktopWidgetEnabled)
        return WidgetStrings::text(u"widgetOff", entry.snapshot->language);
    return std::nullopt;
}

void OstrelWidgetEntryView::paint(QPainter &painter, const QRectF &rect) const
{
    // Han text takes the forms of the language it is shown in.
    ScriptFonts::apply(entry.snapshot ? entry.snapshot->language : WidgetStrings::systemLanguage());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    QLinearGradient background(rect.topLeft(), rect.bottomLeft());
    background.setColorAt(0, theme.surfaceTop());
    background.setColorAt(1, theme.surfaceBottom());
    painter.fillRect(rect, background);

    if (const std::optional<QString> text = message()) {
        WidgetStateView{*text, theme}.paint(painter, rect);
    } else {
        // Dereferenced without a check because message() returns text whenever the snapshot is
        // absent.
        const WidgetSnapshot &snapshot = *entry.snapshot;
        switch (family) {
        case WidgetFamily::systemSmall:
            SmallWidgetView{snapshot, entry.date, now, theme, liveCountdown}.paint(painter, rect);
            break;
        case WidgetFamily::systemMedium:
            MediumWidgetView{snapshot, entry.date, now, theme, liveCountdown}.paint(painter, rect);
            break;
        case WidgetFamily::systemLarge:
            LargeWidgetView{snapshot, entry.date, now, theme, liveCountdown}.paint(painter, rect);
            break;
        }
    }
    painter.restore();
}

QImage OstrelWidgetEntryView::render(const OstrelEntry &entry, WidgetFamily family,
                                     WidgetTheme::ColorScheme colorScheme, qreal scale)
{
    const QSizeF size = widgetFamilySize(family);
    // Rounded up so a fractional scale does not cut the last row or column: a side of 101 at scale
    // 1.25 is 126.25, which takes 127 pixels.
    QImage image(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The entry's date doubles as the current moment, and no live countdown is passed, so the time
    // left is drawn into the image as it stands at that date.
    OstrelWidgetEntryView{entry, family, WidgetTheme(colorScheme), entry.date}.paint(painter,
                                                                                     QRectF(QPointF(), size));
    painter.end();
    return image;
}
