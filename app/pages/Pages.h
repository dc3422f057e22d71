#pragma once

#include "AppSection.h"

class AppModel;
class QWidget;

/// A fresh page for `section`, reading and changing `model`; the root view calls it each time
/// the section changes, so pages keep no state across a change.
QWidget *createPage(AppSection section, AppModel &model, QWidget *parent);
