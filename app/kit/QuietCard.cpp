/*
 * Paints a rounded panel behind a padded column of content. The constructor sets up the shadow and
 * the layout, and paintEvent() hands the card's own rectangle to paintSurface(), which is static
 * so that other painting code can draw the same surface without a card.
 */
#include "QuietCard.h"

#include "KitPainting.h"
#include "Theme.h"
#include "WidgetShadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr qreal highlightInset = 0.75;
constexpr qreal highlightWidth = 0.75;
} // namespace

QuietCard::QuietCard(Options options, QWidget *parent)
    : QWidget(parent)
    , m_cornerRadius(options.cornerRadius)
    , m_layout(new QVBoxLayout(this))
{
    // Shares the card's corner radius, so the shadow keeps to the outline that paintSurface()
    // draws.
    new WidgetShadow(
        this, Theme::cardShadow,
        {.cornerRadius = m_cornerRadius, .blurRadius = shadowBlur, .offset = QPointF(0, shadowOffset)});
    // Layout margins are whole pixels, so a fractional padding is rounded: 17.5 becomes 18.
    const int margin = int(std::lround(options.padding));
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(0);
}

QuietCard *QuietCard::wrap(QWidget *content, Options options, QWidget *parent)
{
    auto *card = new QuietCard(options, parent);
    card->contentLayout()->addWidget(content);
    return card;
}

void QuietCard::paintSurface(QPainter &painter, const QRectF &rect, qreal cornerRadius)
{
    // The order matters: the border goes over the fill, and the rim is laid just inside it last.
    KitPainting::fill(painter, rect, cornerRadius, Theme::app.resolve());
    KitPainting::strokeInside(painter, rect, cornerRadius, 1, Theme::line.resolve());

    // The rim fades out by the vertical centre, so only the upper half of the outline catches light.
    const QRectF rim = rect.adjusted(highlightInset, highlightInset, -highlightInset, -highlightInset);
    // Both points share an x, so the gradient runs straight down; below the centre Qt carries on
    // the last colour, which is clear.
    QLinearGradient gradient(rim.topLeft(), QPointF(rim.left(), rim.center().y()));
    const QColor highlight = Theme::cardHighlight.resolve();
    // Fading to the same colour at zero alpha keeps its hue on the way out.
    QColor clear = highlight;
    clear.setAlphaF(0);
    gradient.setColorAt(0, highlight);
    gradient.setColorAt(1, clear);
    // Set in by 0.75, the rim needs a radius smaller by as much to run parallel to the border: 18
    // becomes 17.25. A square card stays at 0 instead of going negative.
    KitPainting::strokeInside(painter, rim, std::max(cornerRadius - highlightInset, 0.0), highlightWidth,
                              gradient);
}

void QuietCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter, rect(), m_cornerRadius);
}
