// Frame cost of each reminder effect on a full-HD canvas, in milliseconds per frame: the whole
// drawing, and what a frame repaints on screen (the area that changed since the previous one).
#include "ReminderEffectPainter.h"
#include "Theme.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>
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

struct Repaint
{
    double milliseconds;
    double pixels;
    double pieces;
};

/// Each frame drawn where it changed since the one before, as the stage repaints it.
Repaint changedPerFrame(QImage &canvas, ReminderEffect effect)
{
    const QSizeF size(canvas.size());
    qint64 elapsed = 0;
    double pixels = 0;
    double pieces = 0;
    ReminderEffectPainter::Frame previous(size, startTime, effect);
    for (int frame = 1; frame <= warmUpFrames + measuredFrames; ++frame) {
        QPainter painter(&canvas);
        QElapsedTimer timer;
        timer.start();
        ReminderEffectPainter::Frame next(size, startTime + frame * frameStep, effect);
        const QRegion changed = next.changedSince(previous);
        next.paint(painter, changed, 1);
        painter.end();
        if (frame > warmUpFrames) {
            elapsed += timer.nsecsElapsed();
            pieces += changed.rectCount();
            for (const QRect &rect : changed)
                pixels += double(rect.width()) * rect.height();
        }
        previous = next;
    }
    return {elapsed / 1e6 / measuredFrames, pixels / measuredFrames, pieces / measuredFrames};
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
            const double whole = millisecondsPerFrame(canvas, effect);
            const Repaint changed = changedPerFrame(canvas, effect);
            std::printf("  %-5s %-15s whole %7.3f ms/frame; changed part %7.3f ms/frame, %8.0f pixels in "
                        "%4.0f pieces\n",
                        dark ? "dark" : "light", qPrintable(rawValue(effect)), whole, changed.milliseconds,
                        changed.pixels, changed.pieces);
        }
    }
    return 0;
}
