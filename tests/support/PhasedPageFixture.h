#pragma once

#include "ModelHarness.h"
#include "RequiredChild.h"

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
    void reach(BreakTimer::Phase phase) { harness.reach(phase, elapsed); }

    template <typename T> T *find(const QString &name) const { return requiredChild<T>(*page, name); }

    ModelHarness harness;
    std::unique_ptr<Page> page;
};
