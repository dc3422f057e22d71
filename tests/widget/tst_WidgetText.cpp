#include "FontProbe.h"
#include "WidgetText.h"

#include <QImage>
#include <QTest>

Q_DECLARE_METATYPE(WidgetText::Style)

// The test's fontconfig makes the generic families prefer the Han face, and the offscreen
// desktop names only generic families; the widget's Latin text must still come from the Latin
// faces, at the weights its layouts ask for.
class tst_WidgetText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void latinTextTakesTheLatinFaceAtItsWeight_data()
    {
        QTest::addColumn<WidgetText::Style>("style");
        QTest::addColumn<QString>("latinFace");
        QTest::addColumn<QString>("text");
        QTest::newRow("name, semibold") << WidgetText::Style{13, QFont::DemiBold} << QStringLiteral("Inter")
                                        << QStringLiteral("Ostrel · l’heure");
        QTest::newRow("badge, medium") << WidgetText::Style{10.5, QFont::Medium} << QStringLiteral("Inter")
                                       << QStringLiteral("Aujourd’hui · Prochaine pause");
        QTest::newRow("interval, regular") << WidgetText::Style{10} << QStringLiteral("Inter")
                                           << QStringLiteral("Every 90 min · “Breathing”");
        QTest::newRow("count, monospaced light")
            << WidgetText::Style{18, QFont::Light, true} << QStringLiteral("JetBrains Mono")
            << QStringLiteral("04:59 · 3");
        QTest::newRow("clock, monospaced medium")
            << WidgetText::Style{10.5, QFont::Medium, true} << QStringLiteral("JetBrains Mono")
            << QStringLiteral("15:48 · 05:00");
    }

    void latinTextTakesTheLatinFaceAtItsWeight()
    {
        QFETCH(WidgetText::Style, style);
        QFETCH(QString, latinFace);
        QFETCH(QString, text);
        const QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
        const QFont font = WidgetText::font(style, device);
        QCOMPARE(FontProbe::faces(text, font), QStringList{latinFace});
        QCOMPARE(FontProbe::faceWeight(font), int(style.weight));
        const QString marks = QStringLiteral("’·");
        QCOMPARE(FontProbe::advances(font, marks, &device),
                 FontProbe::advances(FontProbe::inFace(font, latinFace), marks, &device));
    }
};

QTEST_MAIN(tst_WidgetText)
#include "tst_WidgetText.moc"
