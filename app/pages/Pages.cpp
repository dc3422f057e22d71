/*
 * Turns a section into a newly made page bound to the shared model, with `parent` as its owner.
 * Without a default label, compilers that check enum switches can report an unhandled section.
 */
#include "Pages.h"

#include "AboutPage.h"
#include "PracticePage.h"
#include "RestPage.h"
#include "SchedulePage.h"
#include "SettingsPage.h"
#include "TodayPage.h"

QWidget *createPage(AppSection section, AppModel &model, QWidget *parent)
{
    switch (section) {
    case AppSection::today:
        return new TodayPage(model, parent);
    case AppSection::rest:
        return new RestPage(model, parent);
    case AppSection::schedule:
        return new SchedulePage(model, parent);
    case AppSection::practice:
        return new PracticePage(model, parent);
    case AppSection::settings:
        return new SettingsPage(model, parent);
    case AppSection::about:
        return new AboutPage(model, AboutPage::configuredWebsiteAddress(), parent);
    }
    // Reached only by a value outside the cases above; the caller still gets a widget, not null.
    return new QWidget(parent);
}
