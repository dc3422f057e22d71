#pragma once

#include "AppSection.h"
#include "BreakTimer.h"
#include "EaseOutTransition.h"

#include <QAbstractButton>
#include <optional>

class HoverState;

/// One navigation row of the sidebar: the section's symbol and title, an accent background
/// when selected, a soft one under the pointer and, on the Rest row, the break's phase marker.
class SidebarNavRow final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarNavRow)

public:
    static constexpr int hoverDurationMs = 140;
    static constexpr int selectionDurationMs = 160;
    static constexpr qreal cornerRadius = 10;

    explicit SidebarNavRow(AppSection section, QWidget *parent = nullptr);

    /// The symbol name of each section's row.
    static QString symbolName(AppSection section);

    AppSection section() const { return m_section; }
    QString title() const { return text(); }
    void setTitle(const QString &title);
    bool isSelected() const { return m_selection.isOn(); }
    void setSelected(bool selected);
    /// Set only on the Rest row; none elsewhere.
    const std::optional<BreakTimer::Phase> &restPhase() const { return m_restPhase; }
    void setRestPhase(std::optional<BreakTimer::Phase> phase);

    /// What the marker draws for a phase: running a dot, paused a ring, otherwise nothing.
    enum class Marker { none, dot, ring };
    Marker marker() const;

    HoverState &hover() const { return *m_hover; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QFont titleFont() const;

    AppSection m_section;
    std::optional<BreakTimer::Phase> m_restPhase;
    HoverState *m_hover = nullptr;
    EaseOutTransition m_selection;
};
