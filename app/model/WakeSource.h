#pragma once

#include <QObject>

/// Reports that the computer has woken from sleep.
class WakeSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WakeSource)

public:
    explicit WakeSource(QObject *parent = nullptr)
        : QObject(parent)
    {}

Q_SIGNALS:
    void didWake();
};
