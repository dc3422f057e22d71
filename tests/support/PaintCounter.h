#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

/// Installed as an event filter, counts the paint events the watched object receives, and the
/// area they repaint, and lets each through.
class PaintCounter final : public QObject
{
    Q_DISABLE_COPY_MOVE(PaintCounter)

public:
    PaintCounter() = default;

    int count = 0;
    QRegion repainted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            repainted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};
