#pragma once

#include "AppSettings.h"
#include "QuietHours.h"

#include <QDateTime>
#include <QWidget>

class PlainSymbolButton;
class ThemedLabel;
class TimePicker;

/// One editable quiet period: its start and end in time pickers and a remove button.
class QuietHoursPeriodRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietHoursPeriodRow)

public:
    /// `now` is the current time in the user's time zone; the pickers show today's times.
    QuietHoursPeriodRow(const QuietHoursPeriod &period, AppLanguage language, const QDateTime &now,
                        QWidget *parent = nullptr);

    const QuietHoursPeriod &period() const { return m_period; }
    /// Shows `period`, which keeps the row's identifier.
    void setPeriod(const QuietHoursPeriod &period, const QDateTime &now);
    void setLanguage(AppLanguage language);

    TimePicker *startPicker() const { return m_start; }
    TimePicker *endPicker() const { return m_end; }
    PlainSymbolButton *removeButton() const { return m_remove; }

    /// Today's moment at minute `minute` of the day, in the zone of `now`. A wall-clock time
    /// that the day skips gives the first moment after the gap; one it repeats, the earlier
    /// moment; a day without such a time at all, `now`.
    static QDateTime date(qint64 minute, const QDateTime &now);
    /// The minute of the day of `time` (seconds dropped; an invalid time counts as 0).
    static qint64 minute(const QTime &time);

    static constexpr qreal cornerRadius = 10;
    static constexpr int horizontalPadding = 12;
    static constexpr int verticalPadding = 9;
    static constexpr int spacing = 10;
    static constexpr qreal removeSymbolSize = 17;

Q_SIGNALS:
    /// The user edited a time: the period with the changed minute, same identifier.
    void updated(const QuietHoursPeriod &period);
    void removeRequested(const QUuid &id);

private:
    void showTimes(const QDateTime &now);

    QuietHoursPeriod m_period;
    TimePicker *m_start;
    TimePicker *m_end;
    PlainSymbolButton *m_remove;
};
