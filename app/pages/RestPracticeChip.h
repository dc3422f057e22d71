#pragma once

#include "AppSettings.h"

#include <QWidget>

struct Practice;

/// The capsule under the Rest page's guidance naming the break's practice: its symbol and its
/// title in the accent on the pale colour.
class RestPracticeChip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RestPracticeChip)

public:
    explicit RestPracticeChip(QWidget *parent = nullptr);

    void setPractice(const Practice &practice, AppLanguage language);
    QString symbol() const { return m_symbol; }
    QString title() const { return m_title; }

    static constexpr qreal symbolSize = 11;
    static constexpr int titleSize = 12;
    static constexpr qreal spacing = 6;
    static constexpr qreal horizontalPadding = 11;
    static constexpr qreal verticalPadding = 5;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QString m_title;
};
