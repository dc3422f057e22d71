#pragma once

#include <QWidget>

class ThemedLabel;
class ToggleSwitch;

/// A labelled switch: title and wrapping description on the left, the switch on the right.
/// The row shows the value it is given; flipping the switch emits toggled() with the new value
/// and the caller decides what happens (it sets the stored value back with setOn()).
class SettingToggleRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingToggleRow)

public:
    struct Options
    {
        bool isOn = false;
    };
    SettingToggleRow(const QString &title, const QString &description, Options options,
                     QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setDescription(const QString &description);
    bool isOn() const;
    /// Shows `on` without emitting toggled().
    void setOn(bool on);
    ToggleSwitch *toggleSwitch() const { return m_switch; }

Q_SIGNALS:
    /// The user flipped the switch.
    void toggled(bool on);

private:
    ThemedLabel *m_title;
    ThemedLabel *m_description;
    ToggleSwitch *m_switch;
};
