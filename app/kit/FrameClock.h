#pragma once

#include <QList>
#include <QObject>

/// The frames of the animation on screen. An animated backdrop drives it while it draws a frame
/// after frame; the views in front of it then redraw at those frames instead of on timers of
/// their own, so a single repaint and a single copy to the display carry every change of a
/// frame, and the model's ticks that fall due join the frames too.
class FrameClock final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameClock)

public:
    static FrameClock &instance();

    /// Whether `driver` draws frames from now on; a driver that is destroyed stops.
    void drive(const QObject &driver, bool driving);
    /// Whether any driver draws frames.
    bool isRunning() const { return !m_drivers.isEmpty(); }
    /// Called by a driver when it has drawn a frame.
    void frameDrawn();

Q_SIGNALS:
    /// A frame was drawn: changes due by now join it.
    void frame();
    /// The clock started or stopped.
    void runningChanged();

private:
    FrameClock() = default;

    QList<const QObject *> m_drivers;
};
