/*
 * Arranges a stretching column of three labels beside a slot for one replaceable widget. The
 * labels live as long as the header and the setters only change their text; an empty eyebrow or
 * subtitle is hidden, so the layout closes up over it. The slot's widget belongs to the header
 * once handed over.
 */
#include "PageHeader.h"

#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int spacing = 16;
constexpr int textSpacing = 6;
constexpr int minimumGap = 16;

QFont titleFont()
{
    QFont font = Theme::font(int(PageHeader::titleSize), QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, PageHeader::titleLetterSpacing);
    return font;
}
} // namespace

PageHeader::PageHeader(const QString &eyebrow, const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
    , m_eyebrow(new ThemedLabel(eyebrow, Theme::mono(), Theme::secondary))
    , m_title(new ThemedLabel(title, titleFont(), Theme::ink))
    , m_subtitle(new ThemedLabel(subtitle, Theme::font(13), Theme::secondary))
    , m_trailingSlot(new QVBoxLayout)
{
    m_eyebrow->setVisible(!eyebrow.isEmpty());
    m_subtitle->setVisible(!subtitle.isEmpty());
    // A long title (French, at the window's smallest width) takes a second line instead of
    // pushing the page past the window's edge.
    m_title->setWordWrap(true);
    m_subtitle->setWordWrap(true);

    auto *text = new QVBoxLayout;
    text->setSpacing(textSpacing);
    text->addWidget(m_eyebrow);
    text->addWidget(m_title);
    text->addWidget(m_subtitle);

    m_trailingSlot->setContentsMargins(0, trailingTopPadding, 0, 0);
    // The stretch stays last in the slot, because setTrailing() inserts at index 0, and so keeps
    // the widget at the top.
    m_trailingSlot->addStretch();

    // The labels were made without a parent; adding their layout to this row, which is installed
    // on the header, makes them its children.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addLayout(text, 1);
    row->addSpacing(minimumGap);
    row->addLayout(m_trailingSlot);
    row->setAlignment(text, Qt::AlignTop);
    row->setAlignment(m_trailingSlot, Qt::AlignTop);
}

void PageHeader::setEyebrow(const QString &eyebrow)
{
    m_eyebrow->setText(eyebrow);
    m_eyebrow->setVisible(!eyebrow.isEmpty());
}

void PageHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

void PageHeader::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void PageHeader::setTrailing(QWidget *trailing)
{
    // Handing over the current widget again must stop here, or the delete below would destroy the
    // very widget about to be inserted.
    if (trailing == m_trailing)
        return;
    // Deleting the widget also takes it out of the layout, and on the first call the pointer is
    // null, which delete accepts.
    delete m_trailing;
    m_trailing = trailing;
    if (trailing)
        m_trailingSlot->insertWidget(0, trailing);
}
