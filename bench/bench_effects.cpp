// Frame cost of each reminder effect on a full-HD canvas, in milliseconds per frame.
#include "ReminderEffectPainter.h"
#include "Theme.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int warmUpFrames = 30;
constexpr int measuredFrames = 600;
constexpr double frameStep = 1.0 / 30;
// A realistic clock: seconds since 2001 in the mid-2020s.
constexpr double startTime = 7.6e8;

double millisecondsPerFrame(QImage &canvas, ReminderEffect effect)
{
    const QSizeF size(canvas.size());
    const QColor backdrop = Theme::board.resolve();
    qint64 elapsed = 0;
    for (int frame = 0; frame < warmUpFrames + measuredFrames; ++frame) {
        canvas.fill(backdrop);
        QPainter painter(&canvas);
        QElapsedTimer timer;
        timer.start();
        ReminderEffectPainter::paint(painter, size, startTime + frame * frameStep, effect);
        painter.end();
        if (frame >= warmUpFrames)
            elapsed += timer.nsecsElapsed();
    }
    return elapsed / 1e6 / measuredFrames;
}

} // namespace

int main()
{
    // The window's backing store format, so the figures match what the stage pays on screen.
    QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::printf("reminder effects, 1920x1080, %d frames each\n", measuredFrames);
    for (const bool dark : {false, true}) {
        Theme::setDark(dark);
        for (const ReminderEffect effect : allCases<ReminderEffect>()) {
            std::printf("  %-5s %-15s %7.3f ms/frame\n", dark ? "dark" : "light",
                        qPrintable(rawValue(effect)), millisecondsPerFrame(canvas, effect));
        }
    }
    return 0;
}
