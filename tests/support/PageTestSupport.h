#pragma once

#include "Appearance.h"
#include "ModelHarness.h"
#include "Pixels.h"
#include "RequiredChild.h"
#include "Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

/// What the page tests share: finding the page's parts and looking at what they draw.
namespace PageTestSupport {

template <typename T> T *part(const QWidget &page, const char *name)
{
    return requiredChild<T>(page, QLatin1StringView(name));
}

/// How many pixels of what `widget` draws on a transparent ground have `color`, its alpha
/// included.
inline int pixelsOf(QWidget &widget, const QColor &color)
{
    const QImage image = Pixels::render(widget);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += Pixels::near(image.pixelColor(x, y), color, Pixels::blended) ? 1 : 0;
    }
    return count;
}

/// Whether `widget` would be on screen with its page (visible in every ancestor up to `page`).
inline bool shown(const QWidget &widget, const QWidget &page)
{
    return widget.isVisibleTo(&page);
}

/// Rows of window sizes for a page of the main window, and whether the page must scroll there.
inline void addScrollRows()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("room enough") << QSize(860, 700) << false;
    QTest::newRow("too low") << QSize(860, 480) << true;
    QTest::newRow("narrow and tall") << QSize(760, 760) << false;
}

/// Whether the page's content is taller than its frame, so that it scrolls.
inline bool scrolls(const QWidget &page)
{
    return page.findChild<QScrollArea *>()->verticalScrollBar()->maximum() > 0;
}

/// Saves `page` at its size into $OSTREL_SCREENSHOTS/<name>.png in light and dark; does nothing
/// unless that variable names a folder.
inline void saveScreenshots(QWidget &page, const QString &name)
{
    const QString folder = qEnvironmentVariable("OSTREL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    for (const bool dark : {false, true}) {
        Theme::setDark(dark);
        QApplication::setPalette(Appearance::palette(dark));
        QCoreApplication::sendPostedEvents();
        // The window's page area lies on the board colour.
        QImage image(page.size(), QImage::Format_ARGB32);
        image.fill(Theme::board.resolve());
        page.render(&image, {}, {}, QWidget::DrawChildren);
        image.save(QDir(folder).filePath(
            name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"))));
    }
    Theme::setDark(false);
    QApplication::setPalette(Appearance::palette(false));
}

/// Settings for the page tests: English and the harness defaults, changed by `edit`.
template <typename Edit> AppSettings settingsWith(Edit &&edit)
{
    AppSettings settings = ModelHarness::englishDefaults();
    edit(settings);
    return settings;
}

} // namespace PageTestSupport
