/*
 * Pairs a wrapping label with a ring that the row itself paints beside it, in the space the
 * layout's left margin keeps free.
 */
#include "TipRow.h"

#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

TipRow::TipRow(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(new ThemedLabel(text, Theme::font(13), Theme::secondary))
{
    m_text->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    // The ring is painted in the left margin, centred on the row.
    layout->setContentsMargins(int(std::ceil(ringSize)) + spacing, 0, 0, 0);
    layout->addWidget(m_text);
}

void TipRow::setText(const QString &text)
{
    m_text->setText(text);
}

void TipRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::accent.resolve(), ringWidth));
    painter.setBrush(Qt::NoBrush);
    // In a row 41 high the ring spans 17 to 24, so it stays in the middle however many lines the
    // text takes.
    painter.drawEllipse(QRectF(0, height() / 2.0 - ringSize / 2, ringSize, ringSize));
}
