#pragma once

#include "BreakReminderWindowController.h"
#include "FullScreenRestWindowController.h"
#include "ModelHarness.h"
#include "ReminderEffectPainter.h"
#include "ReminderEffectStage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

/// The model of the state tests, on the same fakes, but with the real overlay and rest window
/// controllers, on an offscreen platform of two screens: "left" 1440 × 900 at the origin (the
/// primary one) and "right" 1280 × 720 beside it.
class WindowHarness final
{
public:
    static constexpr QRect left{0, 0, 1440, 900};
    static constexpr QRect right{1440, 0, 1280, 720};

    /// Call before the application object exists.
    static void useTwoScreens()
    {
        if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
            return;
        const QByteArray config = qgetenv("OSTREL_TEST_DATA") + "/two-screens.json";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    }

    static QScreen *screenAt(const QRect &frame)
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens) {
            if (screen->geometry() == frame)
                return screen;
        }
        return nullptr;
    }

    explicit WindowHarness(const AppSettings &settings = ModelHarness::englishDefaults())
        : fakes(settings)
    {}

    /// Builds the model with the real controllers and lets its start-up task run.
    AppModel &start()
    {
        auto overlay = std::make_unique<BreakReminderWindowController>(fakes.clock);
        reminder = overlay.get();
        auto restWindow = std::make_unique<FullScreenRestWindowController>(fakes.clock);
        rest = restWindow.get();
        return fakes.start(std::move(overlay), std::move(restWindow));
    }

    AppModel &model() { return *fakes.model; }

    /// Delivers what the window system reported, such as the activation of a window just shown.
    static void settle() { QCoreApplication::processEvents(); }

    /// Shows `view` at `size` with its layouts settled; false when it never reached the screen.
    static bool showAt(QWidget &view, QSize size)
    {
        view.resize(size);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return true;
    }

    /// Where `widget` lies in `view`.
    static QRect frameIn(const QWidget &view, const QWidget *widget)
    {
        return {widget->mapTo(&view, QPoint()), widget->size()};
    }

    /// Deletes the windows that were closed.
    static void collectClosedWindows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The visible top-level windows of type `Window`.
    template <typename Window> static QList<Window *> visibleWindows()
    {
        QList<Window *> found;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
                found.append(window);
        }
        return found;
    }

    /// Whether the animated backdrop of `window` draws `effect` at the fake clock's time.
    bool backdropShows(QWidget *window, ReminderEffect effect) const
    {
        auto *stage = window ? window->findChild<ReminderEffectStage *>() : nullptr;
        if (!stage)
            return false;
        QImage drawn(stage->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        stage->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        QImage expected(stage->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        ReminderEffectPainter::paint(painter, QSizeF(stage->size()),
                                     fakes.clock.now().secondsSinceReferenceDate(), effect, stage->veil());
        painter.end();
        return drawn == expected;
    }

    ModelHarness fakes;
    BreakReminderWindowController *reminder = nullptr;
    FullScreenRestWindowController *rest = nullptr;
};

/// QTEST_MAIN on the two-screen offscreen platform.
#define OSTREL_WINDOWS_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        WindowHarness::useTwoScreens();                                                                      \
        QApplication app(argc, argv);                                                                        \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
