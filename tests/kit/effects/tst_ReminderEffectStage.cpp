/*
 * Checks the widget that plays an effect over a window: which instant it shows, when its timer
 * runs, and that the mouse passes through it. A fake clock is set by hand, and the stage's picture
 * is compared exactly with what the painter draws for the same size, time and effect. Each test
 * declares the state and the clock before the stage or its window, so that they outlive it.
 */
#include "FakeClock.h"
#include "ReminderEffectPainter.h"
#include "ReminderEffectStage.h"
#include "ReminderEffectState.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage frameOf(QWidget &stage)
{
    QImage image = transparentImage(stage.size());
    // The empty flags leave out the window background and the child widgets that render() draws by
    // default, so only the stage's own painting lands on the transparent image.
    stage.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage expectedFrame(QSize size, double t, ReminderEffect effect)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    ReminderEffectPainter::paint(painter, QSizeF(size), t, effect);
    return image;
}

} // namespace

class tst_ReminderEffectStage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void animatesOnlyWhileVisible();
    void framesComeFromTheClock_data();
    void framesComeFromTheClock();
    void switchesEffectAtTheCurrentPhase();
    void letsClicksThrough();
};

void tst_ReminderEffectStage::animatesOnlyWhileVisible()
{
    ReminderEffectState state(ReminderEffect::fireflies);
    FakeClock clock(Date(7.6e8));
    QWidget window;
    auto *stage = new ReminderEffectStage(&state, clock, &window);
    auto *timer = stage->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    // 1000 / 30 is 33 in whole numbers, which would be slightly more than 30 frames a second; 34
    // ms keeps the rate just below.
    QCOMPARE_GE(timer->interval(), 1000 / 30 + 1);

    stage->hide();
    QVERIFY(!timer->isActive());
    stage->show();
    QVERIFY(timer->isActive());

    // Hiding the window hides the stage with it.
    window.hide();
    QVERIFY(!timer->isActive());
}

void tst_ReminderEffectStage::framesComeFromTheClock_data()
{
    QTest::addColumn<ReminderEffect>("effect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("t");
    QTest::newRow("ripple") << ReminderEffect::soundRipple << QSize(560, 340) << 7.6e8;
    QTest::newRow("pets") << ReminderEffect::pixelPets << QSize(900, 500) << 7.6e8 + 3.3;
    QTest::newRow("aura") << ReminderEffect::breathingAura << QSize(1120, 680) << 7.6e8 + 1.1;
    QTest::newRow("fireflies") << ReminderEffect::fireflies << QSize(640, 360) << 7.6e8 + 0.5;
}

void tst_ReminderEffectStage::framesComeFromTheClock()
{
    QFETCH(ReminderEffect, effect);
    QFETCH(QSize, size);
    QFETCH(double, t);
    ReminderEffectState state(effect);
    FakeClock clock(Date(7.6e8));
    ReminderEffectStage stage(&state, clock);
    stage.resize(size);

    // In all rows but the first this is later than the time at construction, so a stage that kept
    // its starting time would fail.
    clock.set(Date(t));
    QCOMPARE(frameOf(stage), expectedFrame(size, t, effect));
    // Until the next frame every repaint shows the same instant, so parts repainted for the
    // views above it match the rest.
    clock.advance(0.25);
    QCOMPARE(frameOf(stage), expectedFrame(size, t, effect));
    // Emits the timer's signal directly; the stage was never shown, so its timer is not running.
    QVERIFY(QMetaObject::invokeMethod(stage.findChild<QTimer *>(), "timeout"));
    QCOMPARE(frameOf(stage), expectedFrame(size, t + 0.25, effect));
}

void tst_ReminderEffectStage::switchesEffectAtTheCurrentPhase()
{
    ReminderEffectState state(ReminderEffect::soundRipple);
    FakeClock clock(Date(7.6e8 + 2.5));
    ReminderEffectStage stage(&state, clock);
    stage.resize(700, 400);
    const QImage before = frameOf(stage);

    state.setEffect(ReminderEffect::breathingAura);
    // The clock has not moved and no timer has fired, so the change of effect alone has to bring
    // the new picture, for the same instant.
    const QImage after = frameOf(stage);
    QVERIFY(after != before);
    QCOMPARE(after, expectedFrame(stage.size(), 7.6e8 + 2.5, ReminderEffect::breathingAura));
}

void tst_ReminderEffectStage::letsClicksThrough()
{
    ReminderEffectState state(ReminderEffect::pixelPets);
    FakeClock clock(Date(7.6e8));
    QWidget window;
    window.resize(400, 300);
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    button->setGeometry(150, 130, 100, 40);
    auto *stage = new ReminderEffectStage(&state, clock, &window);
    stage->setGeometry(window.rect());
    stage->raise();
    // The point lies inside the button, which the raised stage covers. childAt() passes over
    // widgets that are transparent for mouse events; it would return the stage if that were not
    // one of them.
    QCOMPARE(window.childAt(200, 150), button);
}

QTEST_MAIN(tst_ReminderEffectStage)
#include "tst_ReminderEffectStage.moc"
