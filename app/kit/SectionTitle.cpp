/*
 * Stacks a title label over a subtitle label in a column without margins, and forwards new texts
 * to them.
 */
#include "SectionTitle.h"

#include "ThemedLabel.h"

#include <QVBoxLayout>

SectionTitle::SectionTitle(const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
    , m_title(new ThemedLabel(title, Theme::font(13, QFont::DemiBold), Theme::ink))
    , m_subtitle(new ThemedLabel(subtitle, Theme::font(12), Theme::secondary))
{
    m_subtitle->setWordWrap(true);
    m_subtitle->setVisible(!subtitle.isEmpty());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
}

void SectionTitle::setTitle(const QString &title)
{
    m_title->setText(title);
}

void SectionTitle::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    // A box layout leaves out a hidden widget together with its spacing, so an empty subtitle
    // leaves no gap under the title.
    m_subtitle->setVisible(!subtitle.isEmpty());
}
