/*
 * Replaces the combo box's own drawing with a rounded field, the elided current text and a pair of
 * chevrons, while QComboBox still handles the items, input and list. The size hints keep the base
 * class's width but fix the height, matching the fixed vertical policy set in the constructor.
 */
#include "PopUpMenuButton.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal chevronHeight = 3;
constexpr qreal chevronGap = 3;
constexpr qreal chevronLineWidth = 1.4;
} // namespace

PopUpMenuButton::PopUpMenuButton(QWidget *parent)
    : QComboBox(parent)
{
    // Set on the widget so that the base class's width hints and the painting below measure the
    // same font.
    setFont(Theme::font(int(fontSize)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The layout gives the field its width. Measuring every item would open the Han face for
    // the language names alone in an English interface, long before the list is shown.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

QSize PopUpMenuButton::sizeHint() const
{
    return {QComboBox::sizeHint().width(), fieldHeight};
}

QSize PopUpMenuButton::minimumSizeHint() const
{
    return {QComboBox::minimumSizeHint().width(), fieldHeight};
}

void PopUpMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field = rect();
    KitPainting::fill(painter, field, cornerRadius, Theme::app.resolve());
    const QColor border = hasFocus() ? Theme::accent.resolve() : Theme::line.resolve();
    KitPainting::strokeInside(painter, field, cornerRadius, 1, border);

    // In a field 200 wide the chevrons start at 200 - 10 - 8 = 182. The text runs from 10 to 172,
    // which leaves one padding between it and the chevrons.
    const qreal chevronLeft = field.right() - horizontalPadding - chevronWidth;
    const QRectF textRect(field.left() + horizontalPadding, field.top(),
                          chevronLeft - field.left() - 2 * horizontalPadding, field.height());
    painter.setFont(font());
    painter.setPen(Theme::ink.resolve());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font()).elidedText(currentText(), Qt::ElideRight, textRect.width()));

    // One chevron pointing up over one pointing down: the list opens around the chosen item.
    const qreal centreX = chevronLeft + chevronWidth / 2;
    // At height 28 the centre is 14: the upper chevron has its base at 12.5 and its tip at 9.5,
    // the lower one its base at 15.5 and its tip at 18.5.
    const qreal centreY = field.center().y();
    QPainterPath chevrons;
    chevrons.moveTo(chevronLeft, centreY - chevronGap / 2);
    chevrons.lineTo(centreX, centreY - chevronGap / 2 - chevronHeight);
    chevrons.lineTo(chevronLeft + chevronWidth, centreY - chevronGap / 2);
    chevrons.moveTo(chevronLeft, centreY + chevronGap / 2);
    chevrons.lineTo(centreX, centreY + chevronGap / 2 + chevronHeight);
    chevrons.lineTo(chevronLeft + chevronWidth, centreY + chevronGap / 2);
    QPen pen(Theme::secondary.resolve(), chevronLineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(chevrons, pen);
}
