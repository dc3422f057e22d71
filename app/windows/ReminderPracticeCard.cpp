/*
 * Lays out and paints a card for one practice. The constructor looks up the translated title and
 * instructions and sets them beside an empty tile widget; painting draws the surface, the outline,
 * and then the tile and symbol where the layout put that widget. The card's height depends on its
 * width because the instructions wrap.
 */
#include "ReminderPracticeCard.h"

#include "KitPainting.h"
#include "Localization.h"
#include "Practice.h"
#include "Symbols.h"
#include "Theme.h"
#include "ThemedLabel.h"
#include "WidgetShadow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

ReminderPracticeCard::ReminderPracticeCard(const Practice &practice, AppLanguage language, QWidget *parent)
    : QWidget(parent)
    , m_practiceID(practice.id)
    , m_symbol(practice.symbol)
    , m_tile(new QWidget(this))
{
    // The id is part of the translation keys: an id of "x" reads practice.x.title and
    // practice.x.detail.
    const QString prefix = QStringLiteral("practice.") + practice.id;
    m_title = new ThemedLabel(Localization::text(QString(prefix + QStringLiteral(".title")), language),
                              Theme::font(15, QFont::Medium), Theme::ink, this);
    m_detail = new ThemedLabel(Localization::text(QString(prefix + QStringLiteral(".detail")), language),
                               Theme::font(13), Theme::secondary, this);
    m_detail->setWordWrap(true);
    m_detail->setLineSpacing(detailLineSpacing);

    // The tile is drawn by the card; the widget only holds its place in the row.
    m_tile->setFixedSize(tileSize, tileSize);
    m_tile->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 15, 20, 15);
    row->setSpacing(14);
    row->addWidget(m_tile, 0, Qt::AlignVCenter);
    // The texts stretch into what the tile leaves: at the full 460, less margins of 40, the tile's
    // 44 and the gap of 14, that is 362.
    row->addLayout(texts, 1);

    setMaximumWidth(maximumWidth);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the parent layout to ask for the height at the width it gives; a narrower card wraps
    // into more lines and needs more height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Has the same corner radius as the surface filled in paintEvent, so the shadow follows its
    // shape.
    new WidgetShadow(this, Theme::cardShadow,
                     {.cornerRadius = cornerRadius, .blurRadius = 12, .offset = QPointF(0, 4)});
}

QSize ReminderPracticeCard::sizeHint() const
{
    return {maximumWidth, heightForWidth(maximumWidth)};
}

QString ReminderPracticeCard::title() const
{
    return m_title->text();
}

QString ReminderPracticeCard::detail() const
{
    return m_detail->text();
}

void ReminderPracticeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow falls around the card from its ancestors.
    KitPainting::fill(painter, rect(), cornerRadius, Theme::app.resolve(surfaceOpacity));
    KitPainting::strokeInside(painter, rect(), cornerRadius, 1, Theme::line.resolve());
    // The geometry is in the card's own coordinates, so it can be painted with directly.
    const QRectF tile = m_tile->geometry();
    KitPainting::fill(painter, tile, tileCornerRadius, Theme::pale.resolve());
    Symbols::paint(painter, tile, m_symbol, Theme::accent.resolve(), symbolSize);
}
