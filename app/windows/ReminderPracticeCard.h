#pragma once

#include "AppSettings.h"

#include <QWidget>

struct Practice;
class ThemedLabel;

/// The overlay's card of the practice the break will follow: its symbol on a pale tile, its
/// title and its wrapping instructions, on a translucent raised surface.
class ReminderPracticeCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderPracticeCard)

public:
    ReminderPracticeCard(const Practice &practice, AppLanguage language, QWidget *parent = nullptr);

    QString practiceID() const { return m_practiceID; }
    QString title() const;
    QString detail() const;

    static constexpr int maximumWidth = 460;
    static constexpr qreal cornerRadius = 16;
    static constexpr qreal surfaceOpacity = 0.92;
    static constexpr int tileSize = 44;
    static constexpr qreal tileCornerRadius = 12;
    static constexpr qreal symbolSize = 22;
    static constexpr qreal detailLineSpacing = 4;

    /// As wide as it may grow; the column narrows it where it has less room.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_practiceID;
    QString m_symbol;
    QWidget *m_tile;
    ThemedLabel *m_title;
    ThemedLabel *m_detail;
};
