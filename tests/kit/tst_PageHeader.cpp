/*
 * Checks where a PageHeader puts its eyebrow, title, subtitle and trailing view by reading their
 * geometry once it is shown. shownLabels() finds the labels by type and sorts them from top to
 * bottom, so the tests can refer to them by position. The header first gets the height it asks
 * for, so the gaps measured are its own and not spare room.
 */
#include "PageHeader.h"
#include "StatusPill.h"
#include "ThemedLabel.h"

#include <QTest>

namespace {
QList<ThemedLabel *> shownLabels(const QWidget &header)
{
    // isVisibleTo() tells whether a label would show along with the header, so a hidden label is
    // left out whether or not the header itself is on screen.
    QList<ThemedLabel *> shown;
    for (ThemedLabel *label : header.findChildren<ThemedLabel *>())
        if (label->isVisibleTo(&header))
            shown.append(label);
    // findChildren() follows the object tree, which need not match the order on screen.
    std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
    return shown;
}
} // namespace

class tst_PageHeader final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleAloneWithTrailingFourPointsLower()
    {
        PageHeader header({}, QStringLiteral("Settings"), {});
        auto *pill = new StatusPill(QStringLiteral("Ready"), {.active = false});
        header.setTrailing(pill);
        header.resize(800, header.sizeHint().height());
        header.show();
        const QList<ThemedLabel *> shown = shownLabels(header);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("Settings"));
        QCOMPARE(shown.first()->y(), 0);
        QCOMPARE(pill->y(), 4);
        // QRect::right() is left + width - 1, so a pill flush with the edge of an 800 wide header
        // reads 799.
        QCOMPARE(pill->geometry().right(), 799);
    }

    void eyebrowTitleAndSubtitleSixPointsApart()
    {
        PageHeader header(QStringLiteral("MONDAY"), QStringLiteral("Today"), QStringLiteral("A quiet day."));
        header.resize(800, header.sizeHint().height());
        header.show();
        const QList<ThemedLabel *> shown = shownLabels(header);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0]->text(), QStringLiteral("MONDAY"));
        QCOMPARE(shown[1]->text(), QStringLiteral("Today"));
        QCOMPARE(shown[2]->text(), QStringLiteral("A quiet day."));
        // bottom() is the last row inside the label: 1 more is the first free row, and the gap of
        // 6 follows.
        QCOMPARE(shown[1]->y(), shown[0]->geometry().bottom() + 1 + 6);
        QCOMPARE(shown[2]->y(), shown[1]->geometry().bottom() + 1 + 6);
        QCOMPARE(shown[1]->font().pixelSize(), 30);
        // Letter spacing is kept in 64ths of a point.
        QVERIFY(qAbs(shown[1]->font().letterSpacing() + 0.7) < 1.0 / 64);

        // Emptied texts must hide their labels, or they would still take up a gap; the title is
        // left alone.
        header.setSubtitle({});
        header.setEyebrow({});
        QCOMPARE(shownLabels(header).size(), 1);
    }

    void aLongTitleWrapsInsteadOfWideningTheHeader()
    {
        PageHeader header({}, QStringLiteral("Maintenant, faites seulement cette chose."), {});
        auto *pill = new StatusPill(QStringLiteral("En cours"), {.active = true});
        header.setTrailing(pill);
        constexpr int width = 480;
        // The minimum width must not follow the unbroken title, or a long translation would force
        // the window wider.
        QCOMPARE_LE(header.minimumSizeHint().width(), width);
        QVERIFY(header.hasHeightForWidth());
        // The width is settled first, because the number of lines and with it the height depend on
        // it.
        header.resize(width, header.heightForWidth(width));
        header.show();

        const ThemedLabel *title = shownLabels(header).first();
        QCOMPARE(pill->geometry().right(), width - 1);
        QCOMPARE_LT(title->geometry().right(), pill->x());
        // Two lines, all of them shown.
        const int line = QFontMetrics(title->font()).height();
        QCOMPARE_GE(title->height(), 2 * line);
        QCOMPARE_LE(title->geometry().bottom(), header.height() - 1);
    }

    void replacingTheTrailingViewDeletesTheOldOne()
    {
        PageHeader header({}, QStringLiteral("Rest"), {});
        // A QPointer turns null when its object is destroyed. No events are processed before it is
        // checked, so the old pill must be gone by the time setTrailing() returns.
        QPointer<StatusPill> first = new StatusPill(QStringLiteral("Ready"), {.active = false});
        header.setTrailing(first);
        header.setTrailing(new StatusPill(QStringLiteral("Running"), {.active = true}));
        QVERIFY(first.isNull());
        // Null empties the place and deletes the last pill as well.
        header.setTrailing(nullptr);
        QVERIFY(header.findChildren<StatusPill *>().isEmpty());
    }
};

QTEST_MAIN(tst_PageHeader)
#include "tst_PageHeader.moc"
