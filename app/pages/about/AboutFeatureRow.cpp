/*
 * Lines up a symbol tile with a title and a description stacked beside it. The labels start empty
 * and setTexts() fills them; the getters read the labels back, so no second copy of the texts can
 * drift from what is shown.
 */
#include "AboutFeatureRow.h"

#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

AboutFeatureRow::AboutFeatureRow(const QString &symbol, QWidget *parent)
    : QWidget(parent)
    , m_title(new ThemedLabel(QString(), Theme::font(titleSize, QFont::Medium), Theme::ink))
    , m_description(new ThemedLabel(QString(), Theme::font(descriptionSize), Theme::secondary))
{
    m_description->setWordWrap(true);
    auto *tile = new SymbolLabel(symbol, symbolSize, Theme::accent);
    tile->setTile(Theme::pale, tileSide, tileRadius);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    texts->addWidget(m_title);
    texts->addWidget(m_description);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // Top alignment keeps the tile level with the title when the description wraps to several
    // lines.
    row->addWidget(tile, 0, Qt::AlignTop);
    // The stretch gives the texts all the width left by the tile, which is the width the
    // description wraps in.
    row->addLayout(texts, 1);
    row->setAlignment(texts, Qt::AlignTop);
}

void AboutFeatureRow::setTexts(const QString &title, const QString &description)
{
    m_title->setText(title);
    m_description->setText(description);
}

QString AboutFeatureRow::title() const
{
    return m_title->text();
}

QString AboutFeatureRow::description() const
{
    return m_description->text();
}
