#pragma once

#include "ModelHarness.h"

#include <QTest>
#include <QWidget>
#include <memory>

/// One page on a model on fakes, shown at about the size the main window gives a page, with
/// the break driven by hand into any of its phases.
template <typename Page> class PhasedPageFixture final
{
public:
    static constexpr QSize pageSize{860, 720};
    /// How far a running or paused break has gone.
    static constexpr double elapsed = 30;

    explicit PhasedPageFixture(const AppSettings &settings = ModelHarness::englishDefaults())
        : harness(settings)
    {}

    /// Starts the model, then builds the page from the model and `arguments` and shows it.
    template <typename... Arguments> Page &open(Arguments &&...arguments)
    {
        harness.start();
        page = std::make_unique<Page>(*harness.model, std::forward<Arguments>(arguments)...);
        page->resize(pageSize);
        page->show();
        // Lays the page out.
        QCoreApplication::sendPostedEvents();
        return *page;
    }

    AppModel &model() const { return *harness.model; }
    BreakTimer::Phase phase() const { return harness.model->timer().state().phase; }

    /// From ready, the break into `phase`: running or paused after `elapsed` seconds, or
    /// completed after the whole five minutes.
    void reach(BreakTimer::Phase phase)
    {
        using Phase = BreakTimer::Phase;
        if (phase == Phase::ready)
            return;
        model().startBreak();
        harness.tick(phase == Phase::completed ? AppModel::breakDuration : elapsed);
        if (phase == Phase::paused)
            model().toggleTimer();
        QCOMPARE(this->phase(), phase);
        QCoreApplication::sendPostedEvents();
    }

    template <typename T> T *find(const QString &name) const
    {
        T *child = page->template findChild<T *>(name);
        if (!child)
            qFatal("no child %s", qPrintable(name));
        return child;
    }

    ModelHarness harness;
    std::unique_ptr<Page> page;
};
