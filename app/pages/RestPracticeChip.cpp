/*
 * Shows a practice's symbol and localized title side by side. setPractice() stores both,
 * sizeHint() computes the room they need and paintEvent() places them with the same paddings and
 * spacing, so a change to one of these two methods must be matched in the other. The fixed size
 * policy holds the chip at its hint.
 */
#include "RestPracticeChip.h"

#include "KitPainting.h"
#include "Localization.h"
#include "Practice.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

RestPracticeChip::RestPracticeChip(QWidget *parent)
    : QWidget(parent)
{
    setFont(Theme::font(titleSize, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RestPracticeChip::setPractice(const Practice &practice, AppLanguage language)
{
    const QString title =
        Localization::text(QStringLiteral("practice.") + practice.id + QStringLiteral(".title"), language);
    // The translated title is compared, not the language, so a language change updates the chip
    // only if the wording differs.
    if (practice.symbol == m_symbol && title == m_title)
        return;
    m_symbol = practice.symbol;
    m_title = title;
    updateGeometry();
    update();
}

QSize RestPracticeChip::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Everything but the title takes 2 * 11 + 11 + 6 = 39, so a title 60 wide gives a chip 99
    // wide.
    const qreal width = 2 * horizontalPadding + symbolSize + spacing + metrics.horizontalAdvance(m_title);
    const qreal height = 2 * verticalPadding + std::max(metrics.height(), symbolSize);
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void RestPracticeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    KitPainting::fill(painter, bounds, -1, Theme::pale.resolve());

    const QColor color = Theme::accent.resolve();
    const QRectF content =
        bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    Symbols::paint(painter, QRectF(content.left(), content.top(), symbolSize, content.height()), m_symbol,
                   color, symbolSize);
    painter.setFont(font());
    painter.setPen(color);
    // The title starts 11 + 6 = 17 after the content's left edge, clear of the symbol.
    painter.drawText(content.adjusted(symbolSize + spacing, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
}
