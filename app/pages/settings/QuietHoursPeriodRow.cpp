/*
 * Shows one quiet period as two time pickers and a remove button, and turns the user's actions
 * into signals. Stored minutes of the day become clock times through date() on the way to the
 * pickers, and picked times become minutes again through minute(). The row doesn't change its own
 * period on an edit: it emits an edited copy, and the new values arrive through setPeriod().
 */
#include "QuietHoursPeriodRow.h"

#include "Localization.h"
#include "PlainSymbolButton.h"
#include "SoftPanel.h"
#include "Theme.h"
#include "ThemedLabel.h"
#include "TimePicker.h"

#include <QHBoxLayout>
#include <QTimeZone>
#include <algorithm>
#include <optional>

QuietHoursPeriodRow::QuietHoursPeriodRow(const QuietHoursPeriod &period, AppLanguage language,
                                         const QDateTime &now, QWidget *parent)
    : QWidget(parent)
    , m_period(period)
    , m_start(new TimePicker)
    , m_end(new TimePicker)
    , m_remove(new PlainSymbolButton(QStringLiteral("minus.circle.fill"), removeSymbolSize))
{
    m_start->setObjectName(QStringLiteral("quietStartPicker"));
    m_end->setObjectName(QStringLiteral("quietEndPicker"));
    m_remove->setObjectName(QStringLiteral("quietRemoveButton"));

    auto *panel = new SoftPanel(cornerRadius);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    row->addWidget(m_start, 1);
    row->addWidget(new ThemedLabel(QStringLiteral("\u2014"), font(), Theme::secondary));
    row->addWidget(m_end, 1);
    row->addStretch(1);
    row->addWidget(m_remove);

    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(panel);

    setLanguage(language);
    showTimes(now);

    // Only the start minute of the copy differs, so the identifier and the end travel along
    // unchanged. m_period keeps the old value until setPeriod() replaces it.
    connect(m_start, &TimePicker::picked, this, [this](const QTime &time) {
        QuietHoursPeriod edited = m_period;
        edited.startMinute = minute(time);
        Q_EMIT updated(edited);
    });
    connect(m_end, &TimePicker::picked, this, [this](const QTime &time) {
        QuietHoursPeriod edited = m_period;
        edited.endMinute = minute(time);
        Q_EMIT updated(edited);
    });
    connect(m_remove, &QAbstractButton::clicked, this, [this] { Q_EMIT removeRequested(m_period.id); });
}

void QuietHoursPeriodRow::setPeriod(const QuietHoursPeriod &period, const QDateTime &now)
{
    // Stored first, because showTimes() reads the minutes from m_period.
    m_period = period;
    showTimes(now);
}

void QuietHoursPeriodRow::setLanguage(AppLanguage language)
{
    // The pickers' labels are not drawn; they name the fields for assistive technology.
    m_start->setAccessibleName(Localization::text(u"settings.quietStart", language));
    m_end->setAccessibleName(Localization::text(u"settings.quietEnd", language));
    m_remove->setToolTip(Localization::text(u"settings.quietRemove", language));
    m_remove->setAccessibleName(m_remove->toolTip());
}

void QuietHoursPeriodRow::showTimes(const QDateTime &now)
{
    // The stored minutes stay as they are; only what the pickers show follows today's clock.
    m_start->showTime(date(m_period.startMinute, now).time());
    m_end->showTime(date(m_period.endMinute, now).time());
}

QDateTime QuietHoursPeriodRow::date(qint64 minute, const QDateTime &now)
{
    const QTimeZone zone = now.timeZone();
    // Keeps hour and minute in range for QTime; minute 1350, for example, gives 22:30.
    const qint64 clamped = std::clamp<qint64>(minute, 0, QuietHoursPeriod::lastMinute);
    // The wall-clock time read as if it were UTC; subtracting an offset in force gives a moment.
    const QDateTime wall(now.date(), QTime(int(clamped / 60), int(clamped % 60)), QTimeZone::utc());
    if (!wall.isValid())
        return now;
    if (!zone.isValid())
        return wall;

    constexpr qint64 dayMs = 24 * 3600 * 1000;
    // Offsets a day to either side catch both sides of a clock change near this time.
    const int offsetBefore = zone.offsetFromUtc(wall.addMSecs(-dayMs));
    const int offsetAfter = zone.offsetFromUtc(wall.addMSecs(dayMs));
    std::optional<QDateTime> earliest;
    for (const int offset : {offsetBefore, zone.offsetFromUtc(wall), offsetAfter}) {
        const QDateTime moment = wall.addSecs(-offset);
        // A reading counts only if its offset is in force at the moment it gives. When clocks go
        // back from +2 to +1 at 01:00 UTC, 02:30 fits both 00:30 and 01:30 UTC, and the earlier is
        // kept.
        if (zone.offsetFromUtc(moment) == offset && (!earliest || moment < *earliest))
            earliest = moment;
    }
    if (earliest)
        return earliest->toTimeZone(zone);

    // In a gap: the clocks jump at a transition lying between the two readings of the time.
    const QDateTime latestReading = wall.addSecs(-offsetAfter);
    // nextTransition() looks strictly after its argument, so one millisecond less includes a jump
    // at the reading itself. With +1 changing to +2 at 01:00 UTC, 02:30 reads as 00:30 or 01:30
    // UTC; the jump lies between, giving 03:00 local.
    const QTimeZone::OffsetData jump = zone.nextTransition(latestReading.addMSecs(-1));
    if (jump.atUtc.isValid() && jump.atUtc <= wall.addSecs(-offsetBefore))
        return jump.atUtc.toTimeZone(zone);
    return now;
}

qint64 QuietHoursPeriodRow::minute(const QTime &time)
{
    if (!time.isValid())
        return 0;
    // 22:30:45 gives 22 * 60 + 30 = 1350.
    return time.hour() * 60 + time.minute();
}
