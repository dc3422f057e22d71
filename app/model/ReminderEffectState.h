#pragma once

#include "AppSettings.h"

#include <QObject>

/// The effect the reminder overlay and the full-screen rest show; kept equal to the setting.
class ReminderEffectState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderEffectState)

public:
    explicit ReminderEffectState(ReminderEffect effect, QObject *parent = nullptr)
        : QObject(parent)
        , m_effect(effect)
    {}

    ReminderEffect effect() const { return m_effect; }
    void setEffect(ReminderEffect effect)
    {
        m_effect = effect;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    ReminderEffect m_effect;
};
