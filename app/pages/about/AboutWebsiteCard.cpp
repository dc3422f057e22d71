/*
 * Draws a clickable card that hands its URL to the desktop's browser. Its labels and symbols sit
 * in an ordinary Qt layout and let mouse events through, so the card acts as a single button. One
 * helper derives the colours from a hover amount: painting passes the animated amount, while the
 * colour getters pass the settled 0 or 1. The title and description stay empty until `setTexts` is
 * called.
 */
#include "AboutWebsiteCard.h"

#include "KitPainting.h"
#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
struct CardLook
{
    QColor fill;
    QColor border;
};

// `hover` runs from 0 at rest to 1 under the pointer. The Theme colours are resolved on every
// call, so no colour is held here across a theme change.
CardLook look(qreal hover)
{
    return {KitPainting::mix(Theme::soft.resolve(), Theme::pale.resolve(), hover),
            KitPainting::mix(Theme::line.resolve(),
                             Theme::accent.resolve(AboutWebsiteCard::hoveredBorderOpacity), hover)};
}
} // namespace

AboutWebsiteCard::AboutWebsiteCard(const QUrl &url, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = hoverDurationMs}, parent)
    , m_url(url)
    , m_title(new ThemedLabel(QString(), Theme::font(titleSize, QFont::Medium), Theme::ink))
    , m_description(new ThemedLabel(QString(), Theme::font(descriptionSize), Theme::secondary))
{
    const QString address = url.toString(QUrl::FullyEncoded);
    setToolTip(address);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The description wraps, so a narrower card needs more height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_description->setWordWrap(true);

    auto *tile = new SymbolLabel(QStringLiteral("safari"), tileSymbolSize, Theme::accent);
    tile->setTile(Theme::pale, tileSide, tileRadius);
    auto *addressLabel = new ThemedLabel(address, Theme::mono(), Theme::accent);
    addressLabel->setObjectName(QStringLiteral("address"));
    auto *arrow = new SymbolLabel(QStringLiteral("arrow.up.right"), arrowSize, Theme::accent);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    texts->addWidget(m_title);
    texts->addWidget(m_description);
    texts->addWidget(addressLabel);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    row->addWidget(tile, 0, Qt::AlignVCenter);
    // As the only part with a stretch factor, the texts take the spare width and push the arrow to
    // the right edge.
    row->addLayout(texts, 1);
    // The texts take what they need; at least this much stays between them and the arrow.
    row->addSpacing(spacing + minimumGap);
    row->addWidget(arrow, 0, Qt::AlignVCenter);

    // The whole card is the link: its parts leave the pointer to it.
    for (QWidget *part : {static_cast<QWidget *>(tile), static_cast<QWidget *>(m_title),
                          static_cast<QWidget *>(m_description), static_cast<QWidget *>(addressLabel),
                          static_cast<QWidget *>(arrow)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(this, &QAbstractButton::clicked, this, [this] { QDesktopServices::openUrl(m_url); });
}

void AboutWebsiteCard::setTexts(const QString &title, const QString &description)
{
    m_title->setText(title);
    m_description->setText(description);
    // `paintButton` never draws the button's own text; it gives the card a name for assistive
    // technology, since the visible title belongs to a separate label.
    setText(title);
}

QColor AboutWebsiteCard::fill()
{
    // Reads the hover flag rather than the animated amount, so the result is the end colour even
    // in mid-transition.
    return look(hover().isHovered() ? 1 : 0).fill;
}

QColor AboutWebsiteCard::borderColor()
{
    return look(hover().isHovered() ? 1 : 0).border;
}

bool AboutWebsiteCard::hitButton(const QPoint &position) const
{
    // Clicks in the cut-off corners miss: with a radius of 13, the point (0, 0) is inside the
    // rectangle but outside the path.
    return KitPainting::roundedPath(rect(), cornerRadius).contains(position);
}

void AboutWebsiteCard::paintButton(QPainter &painter)
{
    const QRectF bounds = rect();
    const CardLook colours = look(hoverAmount());
    KitPainting::fill(painter, bounds, cornerRadius, colours.fill);
    KitPainting::strokeInside(painter, bounds, cornerRadius, 1, colours.border);
}
