/*
 * Shows a practice's symbol and localized title on a capsule whose size follows its content.
 * setPractice() stores what is shown and asks for a new layout and a repaint; sizeHint() and
 * paintEvent() then both work from those stored values, with the same font and padding.
 */
#include "PracticeChip.h"

#include "KitPainting.h"
#include "Localization.h"
#include "Practice.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

PracticeChip::PracticeChip(Look look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
{
    setFont(Theme::font(titleSize, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PracticeChip::setPractice(const Practice &practice, AppLanguage language)
{
    const QString title = Localization::text(
        QString(QStringLiteral("practice.") + practice.id + QStringLiteral(".title")), language);
    // The title is compared as well as the id, so the same practice in another language still gets
    // through.
    if (practice.id == m_practiceID && title == m_title)
        return;
    m_practiceID = practice.id;
    m_symbol = practice.symbol;
    m_title = title;
    // The size policy is fixed, so a title of another length changes the chip's width only once
    // the layout asks for the hint again.
    updateGeometry();
    update();
}

QSize PracticeChip::sizeHint() const
{
    const QSizeF content = KitPainting::labelSize(font(), m_title, sideSymbol());
    // Rounded up so the label is never given less than it measured: a content width of 60.2 on a
    // pale chip makes 82.2, hence 83.
    return {int(std::ceil(content.width() + 2 * horizontalPadding(m_look))),
            int(std::ceil(content.height() + 2 * verticalPadding))};
}

KitPainting::SideSymbol PracticeChip::sideSymbol() const
{
    return {m_symbol, symbolSize, spacing};
}

void PracticeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (m_look == Look::pale) {
        KitPainting::fill(painter, bounds, -1, Theme::pale.resolve());
    } else {
        KitPainting::fill(painter, bounds, -1, Theme::app.resolve(frostedOpacity));
        KitPainting::strokeInside(painter, bounds, -1, 1, Theme::line.resolve());
    }
    const qreal padding = horizontalPadding(m_look);
    KitPainting::label(painter, bounds.adjusted(padding, verticalPadding, -padding, -verticalPadding), font(),
                       m_title, sideSymbol(), Theme::accent.resolve());
}
