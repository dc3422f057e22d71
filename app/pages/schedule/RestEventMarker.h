#pragma once

#include "AppSettings.h"
#include "KitButton.h"
#include "ScheduleTimeline.h"

/// One break marker of the timeline: an accent dot and tick, with a time pill while hovered
/// (always on the next marker); a click asks for a break.
class RestEventMarker final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RestEventMarker)

public:
    static constexpr int markerHeight = 18;
    static constexpr qreal dotSize = 9;
    static constexpr qreal hoveredDotSize = 11;
    static constexpr qreal tickWidth = 24;
    static constexpr qreal tickOpacity = 0.55;
    static constexpr qreal hoveredTickOpacity = 0.9;
    static constexpr int hoverDurationMs = 140;

    explicit RestEventMarker(const ScheduleTimeline::RestEvent &event, AppLanguage language,
                             QWidget *parent = nullptr);

    const ScheduleTimeline::RestEvent &event() const { return m_event; }
    void setLanguage(AppLanguage language);
    /// Whether the time pill is drawn: always on the next marker, else while hovered (and
    /// while it fades out).
    bool showsTimePill() const { return m_event.isNext || hoverAmount() > 0; }

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;

private:
    qreal currentDotSize() const;
    QSizeF pillSize() const;
    QString nextTag() const;

    ScheduleTimeline::RestEvent m_event;
    AppLanguage m_language;
};
