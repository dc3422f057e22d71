/*
 * Stacks two themed labels and passes their texts through. The labels themselves hold the strings,
 * so the getters read back what is displayed and no second copy needs to be kept in step.
 */
#include "StatBlock.h"

#include "PageFonts.h"
#include "ThemedLabel.h"

#include <QVBoxLayout>

StatBlock::StatBlock(Options options, QWidget *parent)
    : QWidget(parent)
    , m_value(new ThemedLabel(QString(), PageFonts::monospaced(valueSize, QFont::Light), Theme::ink))
    , m_label(new ThemedLabel(QString(), Theme::font(labelSize), Theme::secondary))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(options.leadingInset, 0, 0, 0);
    layout->setSpacing(spacing);
    // The labels were created without a parent; adding them to this layout makes them children of
    // the block, which then deletes them.
    layout->addWidget(m_value);
    layout->addWidget(m_label);
}

QString StatBlock::value() const
{
    return m_value->text();
}

void StatBlock::setValue(const QString &value)
{
    m_value->setText(value);
}

QString StatBlock::label() const
{
    return m_label->text();
}

void StatBlock::setLabel(const QString &label)
{
    m_label->setText(label);
}
