/*
 * Turns the time left into clock text and works out how that text is drawn and which pixels change
 * as it ticks. text() counts down to a deadline past the entry's date, or else formats the
 * snapshot's seconds at that date. Drawing and change detection share text(), style() and frame(),
 * so they agree on the layout.
 */
#include "WidgetCountdown.h"

#include "Saturating.h"

#include <algorithm>

QString WidgetCountdown::format(std::optional<qint64> seconds)
{
    if (!seconds)
        return QStringLiteral("--:--");
    const qint64 value = std::max<qint64>(*seconds, 0);
    // Written digit by digit: the countdown formats its text several times a second.
    QString text = value > 3599 ? QString::number(value / 3600) + u':' : QString();
    text.reserve(text.size() + 5);
    const auto twoDigits = [&text](qint64 number) {
        text += QChar(char16_t(u'0' + number / 10));
        text += QChar(char16_t(u'0' + number % 10));
    };
    // For 3725 the hour part is "1:", 62 minutes wrap to 02 and the seconds are 05, giving
    // "1:02:05"; 3599 has no hour part and gives "59:59".
    twoDigits(value / 60 % 60);
    text += u':';
    twoDigits(value % 60);
    return text;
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
    // The max() keeps a moment before the entry's date from showing more time than the entry began
    // with. Rounding up holds 00:00 back until the deadline: 0.4 seconds left reads 00:01.
    if (const std::optional<Date> deadline = liveDeadline(snapshot, date))
        return format(Saturating::ceiling(*deadline - std::max(now, date)));
    return format(snapshot.countdownSeconds(date));
}

bool WidgetCountdown::usesLongFont() const
{
    // Judged at the entry's date and not at now, so the font does not jump when the timer falls
    // from 1:00:00 to 59:59 within an entry.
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
    WidgetText::draw(painter, frame(rect), text(), style(), color(), textAlignment(), minimumScale);
}

QRegion WidgetCountdown::changesBy(Date later, const QRectF &rect, const QPaintDevice &device) const
{
    WidgetCountdown next = *this;
    next.now = later;
    const QString before = text();
    const QString after = next.text();
    if (before == after)
        return {};
    const QRectF line = frame(rect);
    const QList<QRectF> was =
        WidgetText::characterInk(device, line, before, style(), textAlignment(), minimumScale);
    const QList<QRectF> becomes =
        WidgetText::characterInk(device, line, after, style(), textAlignment(), minimumScale);
    // Antialiasing reaches a pixel past a glyph's outline.
    const auto covering = [](const QRectF &ink) { return ink.toAlignedRect().adjusted(-1, -1, 1, 1); };
    // A new length, as from 1:00:00 to 59:59, cannot be compared character by character, so the
    // whole area counts as changed.
    if (was.isEmpty() || was.size() != becomes.size())
        return covering(rect);
    QRegion changed;
    for (qsizetype i = 0; i < was.size(); ++i) {
        // An unchanged character still counts when its ink moved; old and new ink are joined so
        // the old glyph is covered too.
        if (before[i] != after[i] || was[i] != becomes[i])
            changed |= covering(was[i]).united(covering(becomes[i]));
    }
    return changed;
}

std::optional<WidgetText::ClockPlaces> WidgetCountdown::places(const QRectF &rect,
                                                               const QPaintDevice &device) const
{
    return WidgetText::clockPlaces(device, frame(rect), text(), style(), textAlignment(), minimumScale);
}

QRectF WidgetCountdown::frame(const QRectF &rect) const
{
    // With a cap of 142, a centred 200-wide area starting at 0 puts the line at 100 - 71 = 29; a
    // 125-wide area is used whole.
    const qreal width = std::min(rect.width(), maxWidth);
    const qreal left = alignment == Alignment::center ? rect.center().x() - width / 2 : rect.left();
    return {left, rect.top(), width, rect.height()};
}

Qt::Alignment WidgetCountdown::textAlignment() const
{
    return (alignment == Alignment::center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}
