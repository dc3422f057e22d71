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

    // The two lines count down every second; while the menu is closed nobody reads them, and
    // each new text would go out to the tray host over the bus. So a closed menu follows only
    // what changes its other texts, and the lines catch up as it opens.
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_shown = true;
        refresh();
    });
    connect(this, &QMenu::aboutToHide, this, [this] { m_shown = false; });
    connect(&m_model, &AppModel::changed, this, [this] {
        if (m_shown || m_refreshedFor != inputs())
            refresh();
    });
    refresh();
}

MenuBarContent::Inputs MenuBarContent::inputs() const
{
    return {m_model.settings().language, m_model.timer().state().phase, m_model.settings().remindersEnabled};
}

QString MenuBarContent::reminderCountdown(qint64 seconds)
{
    // "%02lld:%02lld" put together by hand: the tray's label asks for it every second, and
    // printf-style formatting would be the costliest step of that second's work.
    const auto appendTwoDigits = [](QString &text, qint64 value) {
        if (value >= 0 && value < 10)
            text += u'0';
        text += QString::number(value);
    };
    QString text;
    appendTwoDigits(text, seconds / 60);
    text += u':';
    appendTwoDigits(text, seconds % 60);
    return text;
}

void MenuBarContent::refresh()
{
    m_refreshedFor = inputs();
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
