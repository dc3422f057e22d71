#include "Theme.h"

#include <QGuiApplication>
#include <QTest>

Q_DECLARE_METATYPE(const ThemeColor *)

class tst_Theme final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Theme::setDark(false); }

    void resolvesAgainstTheAppearanceWithCallSiteOpacity_data()
    {
        QTest::addColumn<const ThemeColor *>("color");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("accent, light") << &Theme::accent << false << 1.0 << QColor(0x31, 0x5C, 0x4A);
        QTest::newRow("accent, dark") << &Theme::accent << true << 1.0 << QColor(0x8F, 0xB8, 0xA2);
        QTest::newRow("secondary at 0.45, light")
            << &Theme::secondary << false << 0.45
            << QColor::fromRgbF(0x59 / 255.f, 0x63 / 255.f, 0x5B / 255.f, 0.45f);
        QTest::newRow("card shadow, light")
            << &Theme::cardShadow << false << 1.0
            << QColor::fromRgbF(0x1A / 255.f, 0x24 / 255.f, 0x1E / 255.f, 0.045f);
        QTest::newRow("card shadow, dark: pure black")
            << &Theme::cardShadow << true << 1.0 << QColor::fromRgbF(0, 0, 0, 0.22f);
        QTest::newRow("highlight at 0.5 multiplies its own alpha")
            << &Theme::cardHighlight << false << 0.5 << QColor::fromRgbF(1, 1, 1, 0.325f);
        QTest::newRow("highlight, dark") << &Theme::cardHighlight << true << 1.0
                                         << QColor::fromRgbF(0x3A / 255.f, 0x44 / 255.f, 0x3C / 255.f, 0.45f);
        QTest::newRow("opacity above one stays opaque")
            << &Theme::ink << true << 2.0 << QColor(0xE8, 0xEC, 0xE7);
    }

    void resolvesAgainstTheAppearanceWithCallSiteOpacity()
    {
        QFETCH(const ThemeColor *, color);
        QFETCH(bool, dark);
        QFETCH(double, opacity);
        QFETCH(QColor, expected);
        Theme::setDark(dark);
        const QColor resolved = color->resolve(opacity);
        QCOMPARE(resolved.rgb(), expected.rgb());
        QVERIFY2(qAbs(resolved.alphaF() - expected.alphaF()) < 1e-4,
                 qPrintable(QString::number(resolved.alphaF())));
        QCOMPARE(color->resolve(dark, opacity), resolved);
    }

    void switchingTheAppearanceRecoloursTheSameValue()
    {
        const ThemeColor &board = Theme::board;
        Theme::setDark(false);
        QCOMPARE(board.resolve(), QColor(0xE7, 0xE8, 0xE3));
        Theme::setDark(true);
        QCOMPARE(board.resolve(), QColor(0x17, 0x1B, 0x18));
    }

    void fonts()
    {
        QCOMPARE(Theme::mono().pixelSize(), 12);
        QCOMPARE(Theme::monoSmall().pixelSize(), 11);
        const QFontMetricsF metrics(Theme::mono());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("1111")),
                 metrics.horizontalAdvance(QStringLiteral("MMMM")));
        const QFont title = Theme::font(30, QFont::Medium);
        QCOMPARE(title.pixelSize(), 30);
        QCOMPARE(title.weight(), QFont::Medium);
    }
};

QTEST_MAIN(tst_Theme)
#include "tst_Theme.moc"
