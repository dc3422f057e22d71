// Frame cost of the countdown dial at the Rest page's size: prints milliseconds per frame.
// Run a release build: bench_dial [frames]
#include "QuietDial.h"
#include "Theme.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr qreal dialSize = 286;
constexpr int rounds = 5;

double millisecondsPerFrame(int frames, qreal devicePixelRatio)
{
    QImage canvas((QSizeF(dialSize, dialSize) * devicePixelRatio).toSize(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    qint64 nanoseconds = 0;
    QElapsedTimer timer;
    for (int frame = 0; frame < frames; ++frame) {
        // A running break: the remaining time moves by one frame's worth each time.
        const double remaining = 300.0 - frame * (300.0 / frames);
        // Clearing the canvas stands for the window's own background and is not counted.
        canvas.fill(Qt::transparent);
        timer.start();
        {
            QPainter painter(&canvas);
            QuietDial::paint(painter, QRectF(0, 0, dialSize, dialSize),
                             QuietDial::reading(remaining, std::nullopt, 300, false, Date()),
                             QStringLiteral("These 5 minutes"));
        }
        nanoseconds += timer.nsecsElapsed();
    }
    return double(nanoseconds) / 1e6 / frames;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;

    millisecondsPerFrame(50, 1); // warm the glyph and font caches
    for (const bool dark : {false, true}) {
        Theme::setDark(dark);
        for (const qreal ratio : {1.0, 2.0}) {
            // Several rounds: the median is the figure, the best shows the cost without other load.
            std::array<double, rounds> results{};
            for (double &result : results)
                result = millisecondsPerFrame(frames, ratio);
            std::sort(results.begin(), results.end());
            std::printf(
                "QuietDial %g pt, %s, device pixel ratio %g: %.3f ms per frame (median of %d rounds of "
                "%d frames, best %.3f)\n",
                dialSize, dark ? "dark" : "light", ratio, results[rounds / 2], rounds, frames, results[0]);
        }
    }
    return 0;
}
