#pragma once

#include "AppSettings.h"
#include "KitPainting.h"

#include <QWidget>

struct Practice;

/// A small accent capsule naming a practice: its symbol and its title.
class PracticeChip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticeChip)

public:
    /// `pale` sits on a card (the Rest page); `frosted` over an animated backdrop, on a
    /// translucent surface with a hairline border (the full-screen rest).
    enum class Look { pale, frosted };

    explicit PracticeChip(Look look, QWidget *parent = nullptr);

    void setPractice(const Practice &practice, AppLanguage language);
    QString practiceID() const { return m_practiceID; }
    QString symbol() const { return m_symbol; }
    QString title() const { return m_title; }

    static constexpr qreal symbolSize = 11;
    static constexpr int titleSize = 12;
    static constexpr qreal spacing = 6;
    static constexpr qreal verticalPadding = 5;
    static constexpr qreal frostedOpacity = 0.78;
    static constexpr qreal horizontalPadding(Look look) { return look == Look::pale ? 11 : 12; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KitPainting::SideSymbol sideSymbol() const;

    Look m_look;
    QString m_practiceID;
    QString m_symbol;
    QString m_title;
};
