// Renders the overlay and the full-screen rest window to PNG files, for looking at them:
//   windows_screenshots <folder>
// Under X11 the files show the whole screen as the X server has it; elsewhere the windows
// are rendered on their own.
#include "Appearance.h"
#include "WindowHarness.h"

#include <QDir>
#include <QTest>

namespace {

const QList<AppLanguage> languages{AppLanguage::english, AppLanguage::simplifiedChinese,
                                   AppLanguage::japanese};

// A null window, or one that does not become exposed in time, gives false and leaves no file. The
// exposure wait has to come first, because a grab taken earlier could catch a window that has not
// painted yet.
bool save(QWidget *window, const QString &path)
{
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    // Let the first frames of the backdrop and the dial reach the screen.
    QTest::qWait(200);
    const QPixmap shot = QGuiApplication::platformName() == QLatin1StringView("xcb")
                             ? window->screen()->grabWindow(0)
                             : window->grab();
    return shot.save(path);
}

AppSettings settingsFor(AppLanguage language, ReminderEffect effect)
{
    AppSettings settings = AppSettings::defaults();
    settings.language = language;
    settings.reminderEffect = effect;
    return settings;
}

bool shootReminder(const QString &path, AppLanguage language, ReminderEffect effect)
{
    // The harness lives for one shot, so no state carries over to the next. It owns the scope in
    // which the window is used, so saving must happen before this function returns.
    WindowHarness harness(settingsFor(language, effect));
    harness.start().previewBreakReminder();
    return save(harness.reminder->window(), path);
}

enum class RestMoment { running, paused, completed };

bool shootRest(const QString &path, AppLanguage language, ReminderEffect effect, RestMoment moment)
{
    WindowHarness harness(settingsFor(language, effect));
    AppModel &model = harness.start();
    model.startBreak();
    // The clock is moved before any pause, so the paused picture shows the same elapsed 83 as the
    // running one. For the completed moment the whole break duration passes instead.
    harness.fakes.tick(moment == RestMoment::completed ? AppModel::breakDuration : 83);
    if (moment == RestMoment::paused)
        model.toggleTimer();
    model.enterFullScreenRest();
    return save(harness.rest->window(), path);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    ModelHarness::isolateStores();
    Appearance appearance;
    bool ok = true;
    // The detail is a language or an effect in the same position, as in "rest-paused-<theme>.png".
    // Two equal details under one prefix would overwrite each other's file. The folder is not
    // created here, so a missing one makes the saves fail.
    const auto name = [&](const char *what, const QString &detail, ThemePreference theme) {
        return folder.filePath(
            QStringLiteral("%1-%2-%3.png").arg(QLatin1StringView(what), detail, rawValue(theme)));
    };
    for (const ThemePreference theme : {ThemePreference::light, ThemePreference::dark}) {
        appearance.apply(theme);
        for (const AppLanguage language : languages) {
            // The &= operator does not short-circuit as && would: after a failed shot the
            // remaining ones are still taken, and the exit code ends up as 1.
            ok &= shootReminder(name("reminder", rawValue(language), theme), language,
                                ReminderEffect::soundRipple);
            ok &= shootRest(name("rest", rawValue(language), theme), language, ReminderEffect::breathingAura,
                            RestMoment::running);
        }
        for (const ReminderEffect effect : allCases<ReminderEffect>()) {
            ok &= shootReminder(name("reminder", rawValue(effect), theme), AppLanguage::english, effect);
            ok &= shootRest(name("rest", rawValue(effect), theme), AppLanguage::english, effect,
                            RestMoment::running);
        }
        ok &= shootRest(name("rest", QStringLiteral("paused"), theme), AppLanguage::english,
                        ReminderEffect::fireflies, RestMoment::paused);
        ok &= shootRest(name("rest", QStringLiteral("completed"), theme), AppLanguage::english,
                        ReminderEffect::pixelPets, RestMoment::completed);
    }
    return ok ? 0 : 1;
}
