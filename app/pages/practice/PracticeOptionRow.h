#pragma once

#include "AppSettings.h"
#include "EaseOutTransition.h"
#include "KitButton.h"
#include "Practice.h"

/// One practice in the Practice page's list: its symbol, title and guidance, the fixed length
/// and a check mark when it is the current practice. Disabled (and dimmed unless selected)
/// while the choice cannot change; hover shows only when it can.
class PracticeOptionRow final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticeOptionRow)

public:
    explicit PracticeOptionRow(const Practice &practice, QWidget *parent = nullptr);

    const Practice &practice() const { return m_practice; }
    void setLanguage(AppLanguage language);
    QString title() const { return m_title; }
    QString guidance() const { return m_guidance; }

    bool isSelected() const { return m_selection.isOn(); }
    void setSelected(bool selected);
    /// Whether the practice can be chosen now; the row is disabled otherwise.
    bool canChange() const { return isEnabled(); }
    void setCanChange(bool canChange) { setEnabled(canChange); }

    /// The fill, the border and the opacity the row settles on for its flags (the hover flag
    /// is read through the non-const HoverState).
    QColor background();
    QColor borderColor();
    qreal opacity() const;

    static constexpr qreal padding = 12;
    static constexpr qreal spacing = 12;
    static constexpr qreal minimumGap = 8;
    static constexpr qreal cornerRadius = 12;
    static constexpr qreal tileSide = 34;
    static constexpr qreal tileRadius = 9;
    static constexpr qreal tileSymbolSize = 16;
    static constexpr qreal selectedTileOpacity = 0.75;
    static constexpr int titleSize = 14;
    static constexpr int guidanceSize = 11;
    static constexpr qreal textSpacing = 2;
    static constexpr qreal markSize = 14;
    static constexpr qreal selectedBorderOpacity = 0.45;
    static constexpr qreal hoveredBorderOpacity = 0.35;
    static constexpr qreal lockedOpacity = 0.55;
    static constexpr int transitionMs = 140;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;
    bool hitButton(const QPoint &position) const override;
    qreal focusCornerRadius() const override { return cornerRadius; }

private:
    struct Look
    {
        QColor background;
        QColor border;
        QColor tile;
        QColor symbol;
        QColor mark;
    };
    /// The colours for a selection and a hover amount, each 0…1.
    static Look look(qreal selection, qreal hover);
    QFont titleFont() const;
    qreal contentHeight() const;

    Practice m_practice;
    QString m_title;
    QString m_guidance;
    EaseOutTransition m_selection;
};
