#pragma once

#include <QEvent>
#include <QObject>

/// Installed as an event filter, counts the paint events the watched object receives and lets
/// each through.
class PaintCounter final : public QObject
{
    Q_DISABLE_COPY_MOVE(PaintCounter)

public:
    PaintCounter() = default;

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
