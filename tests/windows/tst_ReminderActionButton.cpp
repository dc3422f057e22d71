/*
 * Renders the reminder's button without showing it and compares pixels with colours worked out
 * from the theme, then checks its size hint for a short and a long title. The looks table pairs
 * light and dark with primary and quiet, hovered and not, which makes eight rows. The dark setting
 * is shared by the whole theme, so it is set before the button is built and put back to light
 * afterwards.
 */
#include "Pixels.h"
#include "ReminderActionButton.h"
#include "Theme.h"

#include <QTest>

namespace {

// Starts the hover transition and moves it straight to its end, so a picture taken next shows the
// final colours without waiting for the animation.
void settleHover(ReminderActionButton &button, bool hovered)
{
    button.hover().setHovered(hovered);
    button.hover().transition().setCurrentTime(button.hover().transition().duration());
}

} // namespace

class tst_ReminderActionButton final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looks_data();
    void looks();
    void size_data();
    void size();
};

void tst_ReminderActionButton::looks_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");

    for (const bool dark : {false, true}) {
        const auto c = [dark](const ThemeColor &color, double opacity = 1.0) {
            return color.resolve(dark, opacity);
        };
        const char *appearance = dark ? "dark" : "light";
        QTest::addRow("%s primary, over it", appearance)
            << dark << true << true << c(Theme::app) << c(Theme::accent, 0.9) << c(Theme::accent, 0.9);
        QTest::addRow("%s primary, elsewhere", appearance)
            << dark << true << false << c(Theme::app) << c(Theme::accent) << c(Theme::accent);
        // The quiet outline is translucent, so the expected edge colour is the outline laid over
        // the fill. A primary button's outline has the colour of its fill.
        QTest::addRow("%s quiet, over it", appearance)
            << dark << false << true << c(Theme::ink) << c(Theme::soft)
            << Pixels::over(c(Theme::secondary, 0.35), c(Theme::soft));
        QTest::addRow("%s quiet, elsewhere", appearance)
            << dark << false << false << c(Theme::secondary) << c(Theme::app, 0.92)
            << Pixels::over(c(Theme::line), c(Theme::app, 0.92));
    }
}

void tst_ReminderActionButton::looks()
{
    QFETCH(bool, dark);
    QFETCH(bool, primary);
    QFETCH(bool, hovered);
    QFETCH(QColor, text);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);

    Theme::setDark(dark);
    ReminderActionButton button(QStringLiteral("Start break"), {.primary = primary});
    button.resize(button.sizeHint());
    settleHover(button, hovered);
    const QImage image = Pixels::render(button);
    const int middle = button.height() / 2;

    // The text colour comes from look(), because smoothed glyph edges would mix it with the fill
    // in a pixel.
    QCOMPARE(Pixels::describe(ReminderActionButton::look(primary, hovered ? 1 : 0).text),
             Pixels::describe(text));
    // Inside the left end of the capsule, clear of the text; and the top edge at the centre.
    const QColor inside = image.pixelColor(12, middle);
    COMPARE_COLOR(inside, fill, blended);
    const QColor edge = image.pixelColor(button.width() / 2, 0);
    COMPARE_COLOR(edge, outline, blended);
    // Later cases must not inherit the dark theme.
    Theme::setDark(false);
}

void tst_ReminderActionButton::size_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("atMinimumWidth");
    QTest::newRow("short title keeps the minimum") << QStringLiteral("Go") << true;
    QTest::newRow("long title grows") << QStringLiteral("Remind me in ten minutes, please, not now") << false;
}

void tst_ReminderActionButton::size()
{
    QFETCH(QString, title);
    QFETCH(bool, atMinimumWidth);
    ReminderActionButton button(title, {.primary = false});
    const QSize hint = button.sizeHint();
    QCOMPARE(hint.height(), int(ReminderActionButton::minimumHeight));
    if (atMinimumWidth) {
        QCOMPARE(hint.width(), int(ReminderActionButton::minimumWidth));
    } else {
        const qreal text = QFontMetricsF(button.font()).horizontalAdvance(title);
        // The title needs its own width plus the padding on both sides. The hint may be larger
        // through rounding, so this is a lower bound.
        QCOMPARE_GE(hint.width(), int(text + 2 * ReminderActionButton::horizontalPadding));
    }
}

QTEST_MAIN(tst_ReminderActionButton)
#include "tst_ReminderActionButton.moc"
