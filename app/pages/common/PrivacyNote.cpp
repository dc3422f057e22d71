/*
 * Sets a small lock symbol before a label. The text starts empty and is held only by that label,
 * so `text` and `setText` go straight to it.
 */
#include "PrivacyNote.h"

#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>

PrivacyNote::PrivacyNote(QWidget *parent)
    : QWidget(parent)
    , m_text(new ThemedLabel(QString(), Theme::font(textSize), Theme::secondary))
{
    m_text->setObjectName(QStringLiteral("privacyText"));
    auto *layout = new QHBoxLayout(this);
    // Padding only at the sides: the contents alone set the height.
    layout->setContentsMargins(padding, 0, padding, 0);
    layout->setSpacing(spacing);
    layout->addWidget(new SymbolLabel(QStringLiteral("lock.shield"), symbolSize, Theme::secondary), 0,
                      Qt::AlignVCenter);
    layout->addWidget(m_text, 0, Qt::AlignVCenter);
}

QString PrivacyNote::text() const
{
    return m_text->text();
}

void PrivacyNote::setText(const QString &text)
{
    m_text->setText(text);
}
