#pragma once

#include <QWidget>

/// The sidebar's small card of today's rest: a dot (accent once a break was completed today),
/// the caption and the figures "N times · M min".
class SidebarTodayCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarTodayCard)

public:
    explicit SidebarTodayCard(QWidget *parent = nullptr);

    void setContent(const QString &caption, const QString &figures, bool restedToday);
    QString caption() const { return m_caption; }
    QString figures() const { return m_figures; }
    bool restedToday() const { return m_restedToday; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QString m_figures;
    bool m_restedToday = false;
};
