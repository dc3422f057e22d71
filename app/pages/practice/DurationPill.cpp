/*
 * Paints a text, fixed at construction, on a rounded background. Measuring and painting both use
 * the widget's own font, so the size hint matches what is drawn.
 */
#include "DurationPill.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

DurationPill::DurationPill(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setFont(Theme::mono());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DurationPill::sizeHint() const
{
    // Rounded up to leave room for the whole text: a width of 30.4 plus 22 of padding gives 53.
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(m_text) + 2 * horizontalPadding)),
            int(std::ceil(metrics.height() + 2 * verticalPadding))};
}

void DurationPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    KitPainting::fill(painter, rect(), -1, Theme::pale.resolve());
    painter.setFont(font());
    painter.setPen(Theme::accent.resolve());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
