/*
 * Appends the preferences it is asked to apply, in order, to a caller-owned list that must outlive
 * it.
 */
#pragma once

#include "AppearanceSwitch.h"

#include <QList>

class FakeAppearanceSwitch final : public AppearanceSwitch
{
public:
    explicit FakeAppearanceSwitch(QList<ThemePreference> &applied)
        : m_applied(applied)
    {}

    void apply(ThemePreference preference) override { m_applied.append(preference); }

private:
    QList<ThemePreference> &m_applied;
};
