/*
 * Appends each requested kind, repeats included, to a caller's list that must outlive it.
 */
#pragma once

#include "WidgetReloader.h"

#include <QStringList>

class FakeWidgetReloader final : public WidgetReloader
{
public:
    explicit FakeWidgetReloader(QStringList &kinds)
        : m_kinds(kinds)
    {}

    void reloadTimelines(const QString &kind) override { m_kinds.append(kind); }

private:
    QStringList &m_kinds;
};
