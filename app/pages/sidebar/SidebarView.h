#pragma once

#include "AppSection.h"

#include <QList>
#include <QWidget>

class AppModel;
class SidebarNavRow;
class SidebarPromise;
class SidebarTodayCard;
class ThemedLabel;

/// The main window's sidebar, 224 points wide: the brand, one row per section, today's card
/// and the promise. Follows the model on every change; writes only the section.
class SidebarView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarView)

public:
    static constexpr int sidebarWidth = 224;

    explicit SidebarView(AppModel &model, QWidget *parent = nullptr);

    /// The rows in section order.
    const QList<SidebarNavRow *> &rows() const { return m_rows; }
    SidebarNavRow *row(AppSection section) const;
    ThemedLabel &tagline() const { return *m_tagline; }
    SidebarTodayCard &todayCard() const { return *m_todayCard; }
    SidebarPromise &promise() const { return *m_promise; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildBrand();
    void refresh();

    AppModel &m_model;
    ThemedLabel *m_tagline = nullptr;
    QList<SidebarNavRow *> m_rows;
    SidebarTodayCard *m_todayCard = nullptr;
    SidebarPromise *m_promise = nullptr;
};
