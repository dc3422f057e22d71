#pragma once

#include "AppSection.h"

#include <QMenu>

class AppModel;

/// The "Break" menu of the main window's menu bar: start, pause, resume or again, end the
/// break, and the sections with their shortcuts. Texts follow the language of the settings.
class CommandMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandMenu)

public:
    explicit CommandMenu(AppModel &model, QWidget *parent = nullptr);

    QAction *toggleAction() const { return m_toggle; }
    QAction *endAction() const { return m_end; }
    /// The item that shows `section`; none for About, which has no item.
    QAction *sectionAction(AppSection section) const;

private:
    struct SectionItem
    {
        AppSection section;
        QAction *action;
    };

    void addSectionItem(AppSection section, const QKeySequence &shortcut);
    void refresh();

    AppModel &m_model;
    QAction *m_toggle = nullptr;
    QAction *m_end = nullptr;
    QList<SectionItem> m_sections;
};
