#pragma once

#include "AppSection.h"

#include <QWidget>

class AppModel;
class QStackedWidget;
class SidebarView;

/// The whole content of the main window: the sidebar, a one-point rule and the page of the
/// current section, which is built afresh whenever the section changes.
class RootView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RootView)

public:
    static constexpr QSize minimumContentSize{980, 680};

    explicit RootView(AppModel &model, QWidget *parent = nullptr);

    SidebarView &sidebar() const { return *m_sidebar; }
    /// The page on show, for the section shownSection().
    QWidget *page() const;
    AppSection shownSection() const { return m_shownSection; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showSection(AppSection section);

    AppModel &m_model;
    SidebarView *m_sidebar = nullptr;
    QWidget *m_rule = nullptr;
    QStackedWidget *m_pages = nullptr;
    AppSection m_shownSection = AppSection::today;
};
