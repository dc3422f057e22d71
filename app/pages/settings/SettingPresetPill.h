#pragma once

#include "EaseOutTransition.h"
#include "KitButton.h"

/// A capsule choice of the settings page: soft at rest, brighter under the pointer, filled with
/// the accent while it is the current choice.
class SettingPresetPill final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingPresetPill)

public:
    /// `monospaced` sets the title in the monospaced face, for times.
    struct Options
    {
        bool monospaced = false;
    };
    SettingPresetPill(const QString &title, Options options, QWidget *parent = nullptr);

    bool isSelected() const { return m_selection.isOn(); }
    /// Eases to the new look while on screen; before that it takes it at once.
    void setSelected(bool selected);
    EaseOutTransition &selection() { return m_selection; }

    static constexpr qreal fontSize = 12;
    static constexpr qreal horizontalPadding = 13;
    static constexpr qreal verticalPadding = 8;
    static constexpr int hoverDurationMs = 120;
    static constexpr int selectionDurationMs = 140;

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;

private:
    EaseOutTransition m_selection;
};
