/*
 * Builds the menu of timer and section commands and connects them to the AppModel. The actions are
 * created without text; refresh() supplies the titles and the enabled state, once at construction
 * and again at each AppModel::changed, so a new language relabels the existing actions.
 */
#include "CommandMenu.h"

#include "AppModel.h"
#include "Localization.h"

namespace {
QString commandKey(AppSection section)
{
    // The raw value is part of the localization key, so a section added to the menu needs a
    // "commands." text of its own.
    return QStringLiteral("commands.") + rawValue(section);
}
} // namespace

CommandMenu::CommandMenu(AppModel &model, QWidget *parent)
    : QMenu(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("commands.menu"));

    m_toggle = addAction(QString(), &m_model, &AppModel::toggleTimer);
    m_toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space));
    m_end = addAction(QString(), &m_model, &AppModel::endBreak);
    m_end->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addSeparator();
    addSectionItem(AppSection::today, QKeySequence(Qt::CTRL | Qt::Key_1));
    addSectionItem(AppSection::rest, QKeySequence(Qt::CTRL | Qt::Key_2));
    addSectionItem(AppSection::schedule, QKeySequence(Qt::CTRL | Qt::Key_3));
    addSectionItem(AppSection::practice, QKeySequence(Qt::CTRL | Qt::Key_4));
    addSectionItem(AppSection::settings, QKeySequence(Qt::CTRL | Qt::Key_Comma));

    connect(&m_model, &AppModel::changed, this, &CommandMenu::refresh);
    // Without this first call the items would stay blank until the model's next change.
    refresh();
}

QAction *CommandMenu::sectionAction(AppSection section) const
{
    for (const SectionItem &item : m_sections) {
        if (item.section == section)
            return item.action;
    }
    // Reached for a section the constructor did not add, so callers must expect null.
    return nullptr;
}

void CommandMenu::addSectionItem(AppSection section, const QKeySequence &shortcut)
{
    // Only the section changes: a closed window stays closed and shows it when it opens.
    QAction *action = addAction(QString(), this, [this, section] { m_model.setSection(section); });
    action->setShortcut(shortcut);
    // refresh() finds the items to label through this list; an action missing from it would keep
    // its empty text.
    m_sections.append({section, action});
}

void CommandMenu::refresh()
{
    const AppLanguage language = m_model.settings().language;
    setTitle(Localization::text(u"commands.menu", language));
    m_toggle->setText(m_model.timerActionText());
    m_end->setText(Localization::text(u"commands.end", language));
    // In the ready phase there is nothing to end. Disabling the action also turns off its Ctrl+W
    // shortcut.
    m_end->setEnabled(m_model.timer().state().phase != BreakTimer::Phase::ready);
    for (const SectionItem &item : std::as_const(m_sections))
        item.action->setText(Localization::text(commandKey(item.section), language));
}
