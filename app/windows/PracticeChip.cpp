/*
 * Draws one practice as its symbol beside its translated title. Setting a practice stores both,
 * then asks for a new layout and a repaint. The size hint and the painting use the same font,
 * title, symbol and padding, so the label fits the widget it is drawn in.
 */
#include "PracticeChip.h"

#include "KitPainting.h"
#include "Localization.h"
#include "Practice.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

PracticeChip::PracticeChip(QWidget *parent)
    : QWidget(parent)
{
    setFont(Theme::font(titleSize, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PracticeChip::setPractice(const Practice &practice, AppLanguage language)
{
    const QString title = Localization::text(
        QString(QStringLiteral("practice.") + practice.id + QStringLiteral(".title")), language);
    // The title is compared too, since a change of language gives the same practice another title.
    if (practice.id == m_practiceID && title == m_title)
        return;
    m_practiceID = practice.id;
    m_symbol = practice.symbol;
    m_title = title;
    // The size policy is fixed, so the widget takes its new width only when the layout reads the
    // hint again.
    updateGeometry();
    update();
}

QSize PracticeChip::sizeHint() const
{
    const QSizeF content = KitPainting::labelSize(font(), m_title, symbol());
    return {int(std::ceil(content.width() + 2 * horizontalPadding)),
            int(std::ceil(content.height() + 2 * verticalPadding))};
}

KitPainting::SideSymbol PracticeChip::symbol() const
{
    return {m_symbol, symbolSize, spacing};
}

void PracticeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    KitPainting::fill(painter, bounds, -1, Theme::app.resolve(surfaceOpacity));
    KitPainting::strokeInside(painter, bounds, -1, 1, Theme::line.resolve());
    KitPainting::label(
        painter, bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding),
        font(), m_title, symbol(), Theme::accent.resolve());
}
