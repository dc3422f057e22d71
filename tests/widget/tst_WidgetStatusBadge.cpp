/*
 * Checks the status badge's label, colours, size and painted capsule for each break phase. The
 * colour and label tests read the badge's answers directly, while capsule() also paints it and
 * samples pixels. Badges are built from a snapshot, a flag for the capsule and a theme, so each
 * test varies one of these and keeps the others fixed.
 */
#include "Pixels.h"
#include "WidgetStatusBadge.h"

#include <QTest>

namespace {
using Phase = WidgetSnapshot::BreakPhase;
const WidgetTheme light(WidgetTheme::ColorScheme::light);
const WidgetTheme dark(WidgetTheme::ColorScheme::dark);

WidgetSnapshot snapshot(std::optional<Phase> phase, bool reminders = true)
{
    WidgetSnapshot result;
    result.breakPhase = phase;
    result.remindersEnabled = reminders;
    // The language is set explicitly because the expected labels in rules_data() are English.
    result.language = AppLanguage::english;
    return result;
}
} // namespace

class tst_WidgetStatusBadge final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void labelFollowsTheSnapshotLanguage();
    void capsule_data();
    void capsule();
    void darkColours();
};

void tst_WidgetStatusBadge::rules_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<QColor>("text");

    // Running is the only state whose text takes the accent; the others use the secondary colour
    // and differ in the dot or the label.
    QTest::newRow("running") << snapshot(Phase::running) << QStringLiteral("Resting") << light.accent()
                             << light.accent();
    QTest::newRow("paused") << snapshot(Phase::paused) << QStringLiteral("Paused") << light.accent(0.65)
                            << light.secondary();
    QTest::newRow("completed") << snapshot(Phase::completed) << QStringLiteral("Complete")
                               << light.accent(0.65) << light.secondary();
    QTest::newRow("next break") << snapshot(std::nullopt) << QStringLiteral("Next break")
                                << light.accent(0.65) << light.secondary();
    QTest::newRow("reminders off") << snapshot(std::nullopt, false) << QStringLiteral("Reminders off")
                                   << light.tertiary() << light.secondary();
    // The phase is looked at before the reminders switch, so a paused break looks the same with
    // reminders off. The switch matters only when there is no break.
    QTest::newRow("a break with reminders off") << snapshot(Phase::paused, false) << QStringLiteral("Paused")
                                                << light.accent(0.65) << light.secondary();
}

void tst_WidgetStatusBadge::rules()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(QString, label);
    QFETCH(QColor, dot);
    QFETCH(QColor, text);
    const WidgetStatusBadge badge{snapshot, false, light};
    QCOMPARE(badge.label(), label);
    QCOMPARE(badge.dotColor(), dot);
    QCOMPARE(badge.labelColor(), text);
}

void tst_WidgetStatusBadge::labelFollowsTheSnapshotLanguage()
{
    WidgetSnapshot french = snapshot(Phase::running);
    french.language = AppLanguage::french;
    // The extra parentheses are needed because braces don't shield commas from the preprocessor,
    // which would otherwise split the initialiser into several macro arguments.
    QCOMPARE((WidgetStatusBadge{french, false, light}.label()), u"En pause");
    french.breakPhase = Phase::paused;
    QCOMPARE((WidgetStatusBadge{french, false, light}.label()), u"En attente");
}

void tst_WidgetStatusBadge::capsule_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<QColor>("fill");
    // Only a running break gets the tinted fill; paused and idle share the card colour.
    QTest::newRow("running") << snapshot(Phase::running) << light.accentSoft();
    QTest::newRow("paused") << snapshot(Phase::paused) << light.card();
    QTest::newRow("idle") << snapshot(std::nullopt) << light.card();
}

void tst_WidgetStatusBadge::capsule()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(QColor, fill);
    // Both sizes are measured against the same image, so their difference comes from the capsule
    // alone.
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const WidgetStatusBadge bare{snapshot, false, light};
    const WidgetStatusBadge boxed{snapshot, true, light};
    const QSizeF bareSize = bare.size(probe);
    // The capsule adds 16 points to the width and 7 to the height, whatever the length of the
    // label.
    QCOMPARE(boxed.size(probe), bareSize + QSizeF(16, 7));

    // Inside the left padding only the capsule's fill shows; without it, nothing.
    const QPointF padding(4, boxed.size(probe).height() / 2);
    const auto draw = [](const WidgetStatusBadge &badge, QSizeF size) {
        return Pixels::draw(size, 4, [&](QPainter &painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            badge.paint(painter, QRectF(QPointF(), size));
        });
    };
    COMPARE_COLOR(Pixels::at(draw(boxed, boxed.size(probe)), padding), fill, exact);
    // The top right corner is away from the dot and the text, so a fill painted by mistake would
    // show there.
    COMPARE_COLOR(Pixels::at(draw(bare, bareSize), {bareSize.width() - 0.5, 0.5}), QColor(Qt::transparent),
                  exact);
    // Without the capsule the dot starts at the very left.
    COMPARE_COLOR(Pixels::at(draw(bare, bareSize), {2.5, bareSize.height() / 2}), bare.dotColor(), blended);
}

void tst_WidgetStatusBadge::darkColours()
{
    const WidgetStatusBadge badge{snapshot(Phase::running), true, dark};
    // A running badge's dot is the plain accent, so this pins the dark theme's accent as a literal
    // value instead of comparing the theme with itself.
    QCOMPARE(badge.dotColor(), QColor(0x8F, 0xB8, 0xA2));
    QCOMPARE(dark.accentSoft(), QColor(0x28, 0x3A, 0x30));
}

QTEST_MAIN(tst_WidgetStatusBadge)
#include "tst_WidgetStatusBadge.moc"
