#include "MenuBarContent.h"

#include "AppModel.h"
#include "Localization.h"
#include "QuietDial.h"

namespace {
/// A plain line of text: shown, never chosen.
QAction *addTextLine(QMenu &menu)
{
    QAction *line = menu.addAction(QString());
    line->setEnabled(false);
    return line;
}
} // namespace

MenuBarContent::MenuBarContent(AppModel &model, QWidget *parent)
    : QMenu(parent)
    , m_model(model)
{
    m_status = addTextLine(*this);
    m_remaining = addTextLine(*this);
    addSeparator();
    m_reset = addAction(QString(), &m_model, &AppModel::resetReminderCountdown);
    m_toggle = addAction(QString(), &m_model, &AppModel::toggleTimer);
    m_end = addAction(QString(), &m_model, &AppModel::endBreak);
    addSeparator();
    m_open = addAction(QString(), this, &MenuBarContent::openRequested);
    addSeparator();
    m_quit = addAction(QString(), this, &MenuBarContent::quitRequested);

    connect(&m_model, &AppModel::changed, this, &MenuBarContent::refresh);
    refresh();
}

QString MenuBarContent::reminderCountdown(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
}

void MenuBarContent::refresh()
{
    const AppLanguage language = m_model.settings().language;
    const auto text = [language](QStringView key) { return Localization::text(key, language); };
    const BreakTimer &timer = m_model.timer();
    const bool active = timer.state().phase != BreakTimer::Phase::ready;
    const bool remindersOn = m_model.settings().remindersEnabled;

    if (active) {
        m_status->setText(text(u"menu.restStatus").arg(m_model.timerStatusText()));
        m_remaining->setText(
            text(u"menu.remaining").arg(QuietDial::spokenTime(timer.remainingSeconds(), language)));
    } else if (remindersOn) {
        m_status->setText(
            text(u"menu.reminderRemaining").arg(reminderCountdown(m_model.reminderRemainingSeconds())));
    } else {
        m_status->setText(text(u"menu.reminderOff"));
    }
    m_remaining->setVisible(active);

    m_reset->setText(text(u"today.resetCountdown"));
    m_reset->setEnabled(remindersOn && !active);
    m_toggle->setText(active ? m_model.timerActionText() : text(u"menu.startFive"));
    m_end->setText(text(u"menu.end"));
    m_end->setVisible(active);
    m_open->setText(text(u"menu.open"));
    m_quit->setText(text(u"menu.quit"));
}
