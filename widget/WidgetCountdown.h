#pragma once

#include "WidgetSnapshot.h"
#include "WidgetText.h"
#include "WidgetTheme.h"

#include <QRegion>

/// The big time left: a live timer while a deadline lies ahead, otherwise the seconds at the
/// entry's date.
struct WidgetCountdown final
{
    enum class Alignment { leading, center };

    WidgetSnapshot snapshot;
    /// The entry's date: everything but the live timer is taken at it.
    Date date;
    /// The moment being drawn, which moves the live timer between entries.
    Date now;
    qreal shortFontSize = 31;
    qreal longFontSize = 25;
    qreal maxWidth = 142;
    Alignment alignment = Alignment::leading;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr qreal minimumScale = 0.55;

    /// "--:--" for nothing, "H:MM:SS" from an hour on, else "MM:SS" (negatives as 00:00).
    static QString format(std::optional<qint64> seconds);

    /// The deadline a live timer counts down to: one later than the entry's date.
    static std::optional<Date> liveDeadline(const WidgetSnapshot &snapshot, Date date);

    /// Whether the text counts down by itself to a deadline after the entry's date.
    bool showsLiveTimer() const { return liveDeadline(snapshot, date).has_value(); }
    QString text() const;
    /// The long size class, fixed for the whole entry: an hour or more at the entry's date.
    bool usesLongFont() const;
    WidgetText::Style style() const;
    QColor color() const;

    QSizeF size(const QPaintDevice &device) const;
    void paint(QPainter &painter, const QRectF &rect) const;
    /// The pixels in which paint() at `later` differs from paint() now: the characters that
    /// change, or all of `rect` when the line is laid out anew.
    QRegion changesBy(Date later, const QRectF &rect, const QPaintDevice &device) const;
    /// Where paint() in `rect` places each character, the same for every text of this length.
    std::optional<WidgetText::ClockPlaces> places(const QRectF &rect, const QPaintDevice &device) const;

private:
    /// Where the line goes in `rect`, and how it sits there.
    QRectF frame(const QRectF &rect) const;
    Qt::Alignment textAlignment() const;
};
