#include "WidgetCountdown.h"

#include "Saturating.h"

#include <algorithm>

QString WidgetCountdown::format(std::optional<qint64> seconds)
{
    if (!seconds)
        return QStringLiteral("--:--");
    const qint64 value = std::max<qint64>(*seconds, 0);
    const auto twoDigits = [](qint64 number) {
        return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    };
    if (value > 3599)
        return QStringLiteral("%1:%2:%3")
            .arg(value / 3600)
            .arg(twoDigits(value / 60 % 60), twoDigits(value % 60));
    return QStringLiteral("%1:%2").arg(twoDigits(value / 60), twoDigits(value % 60));
}

std::optional<Date> WidgetCountdown::liveDeadline(const WidgetSnapshot &snapshot, Date date)
{
    const std::optional<Date> deadline = snapshot.countdownDeadline(date);
    if (deadline && *deadline > date)
        return deadline;
    return std::nullopt;
}

QString WidgetCountdown::text() const
{
    if (const std::optional<Date> deadline = liveDeadline(snapshot, date))
        return format(Saturating::ceiling(*deadline - std::max(now, date)));
    return format(snapshot.countdownSeconds(date));
}

bool WidgetCountdown::usesLongFont() const
{
    const std::optional<qint64> seconds = snapshot.countdownSeconds(date);
    return seconds && *seconds >= 3600;
}

WidgetText::Style WidgetCountdown::style() const
{
    if (usesLongFont())
        return {longFontSize, QFont::Light, true, -0.7};
    return {shortFontSize, QFont::Light, true, -0.5};
}

QColor WidgetCountdown::color() const
{
    return snapshot.breakPhase || snapshot.remindersEnabled ? theme.ink() : theme.tertiary();
}

QSizeF WidgetCountdown::size(const QPaintDevice &device) const
{
    return {maxWidth, WidgetText::size(text(), style(), device).height()};
}

void WidgetCountdown::paint(QPainter &painter, const QRectF &rect) const
{
    const qreal width = std::min(rect.width(), maxWidth);
    const bool centred = alignment == Alignment::center;
    const qreal left = centred ? rect.center().x() - width / 2 : rect.left();
    const QRectF frame(left, rect.top(), width, rect.height());
    const Qt::Alignment align = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    WidgetText::draw(painter, frame, text(), style(), color(), align | Qt::AlignVCenter, minimumScale);
}
