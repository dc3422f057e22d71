/*
 * Paints two swatches with their labels in one row and reports the exact size of that row.
 * sizeHint adds up the same widths that paintEvent steps through, so the two must change together.
 * The public baseline() is where the labels are drawn, which lets a parent line the legend up with
 * other text.
 */
#include "ScheduleLegend.h"

#include "KitPainting.h"
#include "Localization.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

ScheduleLegend::ScheduleLegend(AppLanguage language, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
{
    // The font is set on the widget because measuring and painting both read it back through
    // font().
    setFont(Theme::font(textSize));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ScheduleLegend::setLanguage(AppLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    // The labels differ in width between languages, so the layout must ask for the size again; a
    // repaint alone could cut off the longer text.
    updateGeometry();
    update();
}

QString ScheduleLegend::focusText() const
{
    return Localization::text(u"schedule.focus", m_language);
}

QString ScheduleLegend::restText() const
{
    return Localization::text(u"schedule.rest", m_language);
}

qreal ScheduleLegend::contentHeight() const
{
    // The swatch sets the height when the font is lower than 10, so it is never clipped.
    return std::max(QFontMetricsF(font()).height(), focusSwatchSize);
}

qreal ScheduleLegend::baseline() const
{
    const QFontMetricsF metrics(font());
    // Centres the text line, then goes down by its ascent. With a text height of 8 and an ascent
    // of 6 the content is 10 high, and the baseline is at (10 - 8) / 2 + 6 = 7.
    return (contentHeight() - metrics.height()) / 2 + metrics.ascent();
}

QSize ScheduleLegend::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal width = focusSwatchSize + swatchSpacing + metrics.horizontalAdvance(focusText()) +
                        itemSpacing + restSwatchSize + swatchSpacing + metrics.horizontalAdvance(restText());
    return {int(std::ceil(width)), int(std::ceil(contentHeight()))};
}

void ScheduleLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const qreal middle = contentHeight() / 2;
    // The left edge of the next item; it moves on after each swatch and after the first label.
    qreal x = 0;

    const QRectF focus(x, middle - focusSwatchSize / 2, focusSwatchSize, focusSwatchSize);
    KitPainting::fill(painter, focus, focusSwatchRadius, Theme::pale.resolve());
    KitPainting::strokeInside(painter, focus, focusSwatchRadius, focusSwatchBorder, Theme::line.resolve());
    x += focusSwatchSize + swatchSpacing;
    painter.setPen(Theme::secondary.resolve());
    painter.drawText(QPointF(x, baseline()), focusText());
    x += metrics.horizontalAdvance(focusText()) + itemSpacing;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::accent.resolve());
    painter.drawEllipse(QRectF(x, middle - restSwatchSize / 2, restSwatchSize, restSwatchSize));
    x += restSwatchSize + swatchSpacing;
    // The dot was painted without a pen, and text needs one, so the pen is set again.
    painter.setPen(Theme::secondary.resolve());
    painter.drawText(QPointF(x, baseline()), restText());
}
