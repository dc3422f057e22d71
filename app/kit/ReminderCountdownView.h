#pragma once

#include "Date.h"
#include "Theme.h"

#include <QTimer>
#include <QWidget>

class Clock;

/// The minutes and seconds left until `targetDate`, redrawn every second counted from the moment
/// the view was built, while it is on screen. The text keeps to one line and shrinks to 0.72 of
/// its font size before it is cut off.
class ReminderCountdownView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderCountdownView)

public:
    ReminderCountdownView(const Clock &clock, Date targetDate, const QFont &font, const ThemeColor &color,
                          QWidget *parent = nullptr);

    void setTargetDate(Date targetDate);
    void setColor(const ThemeColor &color, qreal opacity = 1.0);

    /// The instant the text shows: the latest whole second counted from the view's build time.
    Date entryDate() const;
    QString text() const;

    static constexpr qreal minimumScaleFactor = 0.72;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void scheduleNextEntry();

    const Clock &m_clock;
    const Date m_builtAt;
    Date m_targetDate;
    ThemeColor m_color;
    qreal m_opacity = 1.0;
    QTimer m_entryTimer;
    mutable qsizetype m_textLength = 0;
};
