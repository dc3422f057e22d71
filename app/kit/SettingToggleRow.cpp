/*
 * Builds a row from two stacked labels and a switch, and mirrors the title and description into
 * the switch's accessible texts so that both stay the same. The switch's checked state is the only
 * copy of the value: isOn() reads it and setOn() writes it.
 */
#include "SettingToggleRow.h"

#include "Theme.h"
#include "ThemedLabel.h"
#include "ToggleSwitch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int verticalPadding = 10;
constexpr int spacing = 18;
constexpr int textSpacing = 4;
constexpr int minimumGap = 20;
} // namespace

SettingToggleRow::SettingToggleRow(const QString &title, const QString &description, Options options,
                                   QWidget *parent)
    : QWidget(parent)
    , m_title(new ThemedLabel(title, Theme::font(14, QFont::Medium), Theme::ink))
    , m_description(new ThemedLabel(description, Theme::font(12), Theme::secondary))
    , m_switch(new ToggleSwitch)
{
    m_description->setWordWrap(true);
    m_switch->setChecked(options.isOn);
    m_switch->setAccessibleName(title);
    m_switch->setAccessibleDescription(description);

    auto *text = new QVBoxLayout;
    text->setSpacing(textSpacing);
    text->addWidget(m_title);
    text->addWidget(m_description);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    row->setSpacing(spacing);
    // The text takes all the spare width; the switch, with stretch 0, keeps its own size.
    row->addLayout(text, 1);
    // Comes on top of the layout's own spacing.
    row->addSpacing(minimumGap);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);

    // The clicked signal carries the state after the flip. The button's own toggled signal would
    // fire for setChecked() too, and so report a setOn() as a user's change.
    connect(m_switch, &QAbstractButton::clicked, this, &SettingToggleRow::toggled);
}

void SettingToggleRow::setTitle(const QString &title)
{
    m_title->setText(title);
    m_switch->setAccessibleName(title);
}

void SettingToggleRow::setDescription(const QString &description)
{
    m_description->setText(description);
    m_switch->setAccessibleDescription(description);
}

bool SettingToggleRow::isOn() const
{
    return m_switch->isChecked();
}

void SettingToggleRow::setOn(bool on)
{
    // Only a click emits the row's toggled(); setting the state programmatically does not.
    m_switch->setChecked(on);
}
