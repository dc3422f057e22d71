#pragma once

#include "AppSettings.h"

#include <QWidget>
#include <optional>

/// The accent line across the day at the current time, with its dot and "Now" tag; drawn
/// over the timeline's markers and transparent to the pointer.
class ScheduleNowLine final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleNowLine)

public:
    static constexpr double lineThickness = 1.2;
    static constexpr double dotSize = 7;

    explicit ScheduleNowLine(AppLanguage language, QWidget *parent = nullptr);

    void setLanguage(AppLanguage language);
    /// Nothing hides the line.
    void setProgress(std::optional<double> progress);
    std::optional<double> progress() const { return m_progress; }
    /// Where the day is drawn, in this widget's coordinates.
    void setDayArea(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppLanguage m_language;
    std::optional<double> m_progress;
    QRect m_dayArea;
};
