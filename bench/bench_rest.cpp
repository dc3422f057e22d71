// Frame cost of the full-screen rest window on a 1920x1080 screen, as the window paints it: the
// effect's frames and the break's ticks on a clock moved by hand, so every run draws the same
// frames. Prints milliseconds per frame; for instructions per frame, count only the measured ones:
//   valgrind --tool=callgrind --toggle-collect='*measuredFrames*' bench_rest [effect] [frames]
#include "AppModel.h"
#include "FullScreenRestWindow.h"
#include "ReminderEffectStage.h"
#include "WindowHarness.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <cstdio>

namespace {

constexpr int warmUpFrames = 30;
constexpr double frameSeconds = 1.0 / 30;
// The break's ticker runs five times a second: every sixth frame.
constexpr int framesPerTick = 6;

void frame(WindowHarness &harness, QTimer &frameTimer, int index)
{
    harness.fakes.clock.advance(frameSeconds);
    if (index % framesPerTick == 0)
        harness.fakes.fireTicker();
    QMetaObject::invokeMethod(&frameTimer, "timeout");
    QCoreApplication::sendPostedEvents();
}

/// Not inlined, so a profiler can count these frames alone.
[[gnu::noinline]] void measuredFrames(WindowHarness &harness, QTimer &frameTimer, int frames)
{
    for (int i = 0; i < frames; ++i)
        frame(harness, frameTimer, i);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "full-hd", "x": 0, "y": 0, "width": 1920, "height": 1080,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    ModelHarness::isolateStores();

    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sound-ripple");
    const std::optional<ReminderEffect> effect = fromRawValue<ReminderEffect>(name);
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    if (!effect || frames <= 0) {
        std::fprintf(stderr,
                     "usage: bench_rest [sound-ripple|pixel-pets|breathing-aura|fireflies] [frames]\n");
        return 1;
    }

    AppSettings settings = ModelHarness::englishDefaults();
    settings.reminderEffect = *effect;
    WindowHarness harness(settings);
    AppModel &model = harness.start();
    model.startBreak();
    harness.fakes.tick(83);
    model.enterFullScreenRest();
    QWidget *window = harness.rest->window();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    auto *stage = window->findChild<ReminderEffectStage *>();
    auto *frameTimer = stage ? stage->findChild<QTimer *>() : nullptr;
    if (!frameTimer)
        return 1;

    for (int i = 0; i < warmUpFrames; ++i)
        frame(harness, *frameTimer, i);
    QElapsedTimer timer;
    timer.start();
    measuredFrames(harness, *frameTimer, frames);
    std::printf("full-screen rest, 1920x1080, %s: %.3f ms/frame over %d frames\n", qPrintable(name),
                timer.nsecsElapsed() / 1e6 / frames, frames);
    return 0;
}
