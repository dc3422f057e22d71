#pragma once

#include "AppSettings.h"
#include "Date.h"

#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <optional>

class Clock;

/// The round countdown instrument of a break: a face, sixty ticks that fill with the accent as
/// the break advances, an arc with a knob on the inner ring, and the remaining time over a
/// status line. While running with a deadline and on screen it redraws itself from that
/// deadline whenever what it shows moves: the text, a tick, or the knob by half a device pixel;
/// otherwise it draws only when its values change. While an animation draws frames
/// (FrameClock), its redraws join the first frame at or after they are due.
class QuietDial final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietDial)

public:
    explicit QuietDial(const Clock &clock, QWidget *parent = nullptr);
    ~QuietDial() override;

    /// Remaining time as the caller knows it, used when not running or without a deadline.
    void setRemaining(double seconds);
    /// The instant the running break ends, when known.
    void setDeadline(std::optional<Date> deadline);
    /// The full length of the break.
    void setDuration(double seconds);
    void setStatus(const QString &status);
    /// The side of the square the dial occupies.
    void setDialSize(qreal size);
    void setRunning(bool running);
    /// The language of the accessibility label.
    void setLanguage(AppLanguage language);

    bool isRunning() const { return m_running; }
    /// Whether a redraw is due by itself: only while running with a deadline and on screen.
    bool isAnimating() const { return m_redrawTimer.isActive() || m_redrawDue.has_value(); }

    /// The sizes of the drawing for a canvas.
    struct Geometry
    {
        QPointF centre;
        qreal outerRadius;
        qreal majorTickLength;
        qreal minorTickLength;
        qreal ringRadius;
        qreal timeFontSize;
        qreal statusFontSize;
    };
    static Geometry geometry(const QSizeF &canvas);

    /// What one instant shows: the remaining seconds, the progress 0…1 and the completed ticks.
    struct Reading
    {
        double remaining;
        double progress;
        int completedTicks;
    };
    static Reading reading(double remaining, std::optional<Date> deadline, double duration, bool running,
                           Date now);
    Reading currentReading() const;
    /// While running with `deadline`, the first moment after `now` at which a dial whose ring
    /// spans `ringPixels` device pixels shows something new; none once the break is over.
    static std::optional<Date> nextChange(double duration, Date deadline, Date now, qreal ringPixels);

    /// Draws the dial for one instant into the square `frame`, within `areas` (all of it when
    /// empty); holds no state, so it can draw into any device.
    static void paint(QPainter &painter, const QRectF &frame, const Reading &reading, const QString &status,
                      const QRegion &areas = {});

    /// Minutes and seconds, "%02d:%02d", seconds rounded up; minutes are never folded into hours.
    static QString timeString(double seconds);
    /// The spelled-out time in `language`, for example "4 min 59 sec".
    static QString spokenTime(qint64 seconds, AppLanguage language);
    QString accessibilityLabel() const;

    static constexpr int tickCount = 60;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// What a drawing shows, to tell whether a new one would look different and where.
    struct Shown
    {
        QString time;
        int ticks;
        double progress;
        QString status;
        qreal size;
        double remaining;
        bool looksLike(const Shown &other, qreal ringPixels) const;
        Reading reading() const { return {remaining, progress, ticks}; }
    };
    Shown shown() const;
    QRectF dialFrame() const;
    /// Asks for a repaint of where the drawing of now differs from the one on screen.
    void repaintWhatMoved();
    /// Where a drawing of `after` differs from one of `before`.
    QRegion movedBetween(const Shown &before, const Shown &after) const;
    qreal ringPixels() const;
    void changed();
    void updateSchedule();
    void scheduleRedraw();
    void redraw();
    void updateAccessibleName();

    const Clock &m_clock;
    double m_remaining = 0;
    std::optional<Date> m_deadline;
    double m_duration = 300;
    QString m_status;
    qreal m_size = 286;
    bool m_running = false;
    AppLanguage m_language = AppLanguage::simplifiedChinese;
    QTimer m_redrawTimer;
    /// When the next redraw is due, while it waits for a frame of the FrameClock.
    std::optional<Date> m_redrawDue;
    /// What the dial shows, or is about to once its repaint comes. Every paint draws it, so a
    /// repaint may cover only what moved and parts repainted for the views below match the rest.
    std::optional<Shown> m_onScreen;
    /// Whether something it shows changed while it was off screen.
    bool m_changedOffScreen = false;
};
