#include "KitPainting.h"
#include "Theme.h"

#include <QFontMetricsF>
#include <QTest>

class tst_KitPainting final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelSizeMeasuresEachFontAndText()
    {
        // Labels measured before are remembered: each must still measure as its own font and
        // text do, however they alternate.
        const QList<QFont> fonts{Theme::font(12), Theme::font(20, QFont::Medium), Theme::mono()};
        const QStringList texts{QStringLiteral("Pause"), QStringLiteral("Resume"), QStringLiteral("Pause ")};
        for (int round = 0; round < 2; ++round) {
            for (const QFont &font : fonts) {
                for (const QString &text : texts) {
                    QCOMPARE(KitPainting::labelSize(font, text, {}).width(),
                             QFontMetricsF(font).horizontalAdvance(text));
                }
            }
        }
    }
};

QTEST_MAIN(tst_KitPainting)
#include "tst_KitPainting.moc"
