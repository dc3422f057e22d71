#include "Pages.h"

#include <QWidget>

QWidget *createPage(AppSection section, AppModel &model, QWidget *parent)
{
    Q_UNUSED(model)
    switch (section) {
    case AppSection::today:
    case AppSection::rest:
    case AppSection::schedule:
    case AppSection::practice:
    case AppSection::settings:
    case AppSection::about:
        break;
    }
    // A section whose page is not built yet shows the empty page area.
    return new QWidget(parent);
}
