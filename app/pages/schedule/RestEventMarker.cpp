/*
 * Draws one break of the timeline and keeps the widget just wide enough for what is drawn. Dot
 * size, tick opacity and pill all follow hoverAmount(), and each step of the hover transition
 * resizes the marker. sizeHint and paintButton add up the same widths from left to right, dot,
 * tick, gap and pill, so a change to one must be made in the other or the pill is cut off.
 */
#include "RestEventMarker.h"

#include "KitPainting.h"
#include "Localization.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr qreal pillGap = 4;
constexpr qreal pillSpacing = 5;
constexpr qreal pillPaddingH = 7;
constexpr qreal pillPaddingV = 2;
constexpr qreal pillBorderOpacity = 0.3;

// Used to measure the tag in pillSize and to draw it in paintButton, so both agree on its width.
QFont tagFont()
{
    return Theme::font(10, QFont::Medium);
}
} // namespace

RestEventMarker::RestEventMarker(const ScheduleTimeline::RestEvent &event, AppLanguage language,
                                 QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs}, parent)
    , m_event(event)
    , m_language(language)
{
    setLanguage(language);
    // The pill and the larger dot change the marker's width as the hover eases.
    connect(&hover().transition(), &QVariantAnimation::valueChanged, this,
            [this] { resize(sizeHint().width(), markerHeight); });
    resize(sizeHint().width(), markerHeight);
}

// The tag's width depends on the language, so a marker with a pill needs a new size as well as a
// repaint.
void RestEventMarker::setLanguage(AppLanguage language)
{
    m_language = language;
    setToolTip(Localization::text(u"schedule.help", language).arg(QLatin1StringView(m_event.time)));
    resize(sizeHint().width(), markerHeight);
    update();
}

QString RestEventMarker::nextTag() const
{
    return Localization::text(u"schedule.nextShort", m_language);
}

// Moves in a straight line between the two sizes: half way through the hover it gives 9 + (11 - 9)
// * 0.5 = 10.
qreal RestEventMarker::currentDotSize() const
{
    return dotSize + (hoveredDotSize - dotSize) * hoverAmount();
}

// The pill holds the time and, on the next marker, the tag after it. Widths add up, while the
// height is that of the taller font; padding then counts twice each way.
QSizeF RestEventMarker::pillSize() const
{
    const QFontMetricsF time(Theme::monoSmall());
    qreal width = time.horizontalAdvance(QString::fromLatin1(m_event.time));
    qreal height = time.height();
    if (m_event.isNext) {
        const QFontMetricsF tag(tagFont());
        width += pillSpacing + tag.horizontalAdvance(nextTag());
        height = std::max(height, tag.height());
    }
    return {width + 2 * pillPaddingH, height + 2 * pillPaddingV};
}

QSize RestEventMarker::sizeHint() const
{
    qreal width = currentDotSize() + tickWidth;
    if (showsTimePill())
        width += pillGap + pillSize().width();
    // At rest and without a pill this is 9 + 24 = 33. Rounding up keeps the last fraction of a
    // pixel inside the widget.
    return {int(std::ceil(width)), markerHeight};
}

void RestEventMarker::paintButton(QPainter &painter)
{
    const qreal amount = hoverAmount();
    const qreal middle = markerHeight / 2.0;
    const qreal dot = currentDotSize();

    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::accent.resolve());
    painter.drawEllipse(QRectF(0, middle - dot / 2, dot, dot));
    const qreal tickOpacityNow = tickOpacity + (hoveredTickOpacity - tickOpacity) * amount;
    painter.fillRect(QRectF(dot, middle - 0.5, tickWidth, 1), Theme::accent.resolve(tickOpacityNow));

    if (!showsTimePill())
        return;
    // The opacity applies to all that is painted after it, so the dot and the tick must come
    // first. The pill fades with the hover, but stays solid on the next marker.
    painter.setOpacity(m_event.isNext ? 1.0 : amount);
    const QSizeF size = pillSize();
    const QRectF pill(QPointF(dot + tickWidth + pillGap, middle - size.height() / 2), size);
    KitPainting::fill(painter, pill, -1, Theme::app.resolve());
    KitPainting::strokeInside(painter, pill, -1, 1, Theme::accent.resolve(pillBorderOpacity));

    const QColor accent = Theme::accent.resolve();
    painter.setPen(accent);
    const QString time = QString::fromLatin1(m_event.time);
    painter.setFont(Theme::monoSmall());
    // Measured with the same font as in pillSize, so the tag starts right after the time plus
    // pillSpacing and ends inside the padding.
    const qreal timeWidth = QFontMetricsF(Theme::monoSmall()).horizontalAdvance(time);
    const QRectF content = pill.adjusted(pillPaddingH, 0, -pillPaddingH, 0);
    painter.drawText(QRectF(content.left(), content.top(), timeWidth, content.height()), Qt::AlignVCenter,
                     time);
    if (m_event.isNext) {
        painter.setFont(tagFont());
        painter.drawText(content.adjusted(timeWidth + pillSpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         nextTag());
    }
}
