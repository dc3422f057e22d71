/*
 * Renders a card at four times its size and samples single points for the surface, border, rim and
 * corner in both appearances, then checks the padding around wrapped content through its geometry.
 */
#include "Pixels.h"
#include "QuietCard.h"
#include "Theme.h"

#include <QTest>
#include <QVBoxLayout>

class tst_QuietCard final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The appearance is shared by the whole process, and cleanup() runs after a failed check too,
    // so a dark row cannot colour the next test.
    void cleanup() { Theme::setDark(false); }

    void surfaceBorderAndUpperRim_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void surfaceBorderAndUpperRim()
    {
        QFETCH(bool, dark);
        Theme::setDark(dark);
        QuietCard card({.padding = 20, .cornerRadius = 18});
        card.resize(300, 200);
        constexpr qreal scale = 4;
        const QImage image = Pixels::render(card, scale);
        // Takes card coordinates and rounds to the nearest rendered pixel: 1.1 × 4 = 4.4 gives
        // pixel 4, the first one past the outermost point.
        const auto at = [&](qreal x, qreal y) {
            return image.pixelColor(QPointF(x * scale, y * scale).toPoint());
        };
        const QColor app = Theme::app.resolve();

        COMPARE_COLOR(at(150, 100), app, exact);
        COMPARE_COLOR(at(150, 199.5), Theme::line.resolve(), exact);
        COMPARE_COLOR(at(0.5, 100), Theme::line.resolve(), exact);
        // The rim, 0.75 inside the outline: full highlight at the top, none below the middle.
        COMPARE_COLOR(at(150, 1.1), Pixels::over(Theme::cardHighlight.resolve(), app), blended);
        // About as deep inside the edge as the rim sample above, but below the middle, so only the
        // bare surface shows.
        COMPARE_COLOR(at(150, 198.8), app, exact);
        COMPARE_COLOR(at(1.1, 150), app, exact);
        // Rounded corners of radius 18 leave the very corner empty.
        QCOMPARE(at(1, 1).alpha(), 0);
    }

    void contentIsPaddedOnEverySide()
    {
        auto *content = new QWidget;
        content->setFixedHeight(40);
        QuietCard *card = QuietCard::wrap(content, {.padding = 22, .cornerRadius = 18});
        card->resize(300, card->sizeHint().height());
        card->show();
        // 300 - 2 × 22 leaves 256 for the content.
        QCOMPARE(content->geometry(), QRect(22, 22, 256, 40));
        QCOMPARE(card->height(), 40 + 44);
        delete card;
    }
};

QTEST_MAIN(tst_QuietCard)
#include "tst_QuietCard.moc"
