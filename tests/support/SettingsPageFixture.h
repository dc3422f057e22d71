#pragma once

#include "ModelHarness.h"
#include "QuietNoticeBanner.h"
#include "RequiredChild.h"
#include "SegmentedControl.h"
#include "SettingsPage.h"
#include "ThemedLabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <memory>

/// One settings page on a model on fakes, shown at the width the main window gives a page and
/// tall enough for every card to be on screen, where the pointer can reach it.
class SettingsPageFixture final
{
public:
    static constexpr QSize pageSize{760, 2000};

    explicit SettingsPageFixture(const AppSettings &settings = ModelHarness::englishDefaults(),
                                 Date start = ModelHarness::morning())
        : harness(settings, start)
    {}

    /// Starts the model, then builds and shows the page.
    SettingsPage &open()
    {
        harness.start();
        page = std::make_unique<SettingsPage>(*harness.model);
        page->resize(pageSize);
        page->show();
        // Lays the page out.
        QCoreApplication::sendPostedEvents();
        return *page;
    }

    AppModel &model() const { return *harness.model; }

    template <typename T> T *find(const QString &name) const { return requiredChild<T>(*page, name); }

    /// Every text the page shows now: labels, buttons, segments, menu items, notices.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ThemedLabel *label : page->findChildren<ThemedLabel *>()) {
            if (label->isVisibleTo(page.get()))
                texts.append(label->text());
        }
        for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(page.get()) && !button->text().isEmpty())
                texts.append(button->text());
        }
        for (const SegmentedControl *segments : page->findChildren<SegmentedControl *>())
            texts.append(segments->segments());
        for (const QComboBox *menu : page->findChildren<QComboBox *>()) {
            for (int i = 0; i < menu->count(); ++i)
                texts.append(menu->itemText(i));
        }
        for (const QuietNoticeBanner *banner : page->findChildren<QuietNoticeBanner *>()) {
            if (banner->isVisibleTo(page.get()))
                texts.append(banner->text());
        }
        return texts;
    }

    ModelHarness harness;
    std::unique_ptr<SettingsPage> page;
};
