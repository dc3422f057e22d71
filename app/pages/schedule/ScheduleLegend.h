#pragma once

#include "AppSettings.h"

#include <QWidget>

/// The key of the timeline: a pale square for focus, an accent dot for rest.
class ScheduleLegend final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleLegend)

public:
    explicit ScheduleLegend(AppLanguage language, QWidget *parent = nullptr);

    void setLanguage(AppLanguage language);
    /// The distance from the top to the baseline of the texts.
    qreal baseline() const;

    static constexpr qreal focusSwatchSize = 10;
    static constexpr qreal focusSwatchRadius = 2.5;
    static constexpr qreal focusSwatchBorder = 0.75;
    static constexpr qreal restSwatchSize = 8;
    static constexpr qreal itemSpacing = 12;
    static constexpr qreal swatchSpacing = 5;
    static constexpr int textSize = 11;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString focusText() const;
    QString restText() const;
    qreal contentHeight() const;

    AppLanguage m_language;
};
