/*
 * Imitates a login item in memory, with its state in a caller-owned record that can also make
 * changes fail.
 */
#pragma once

#include "LoginItem.h"

#include <QString>
#include <optional>

struct LoginItemRecord
{
    bool enabled = false;
    /// When set, every change fails with this text and leaves `enabled` alone.
    std::optional<QString> failure;
    int changes = 0;
};

class FakeLoginItem final : public LoginItem
{
public:
    explicit FakeLoginItem(LoginItemRecord &record)
        : m_record(record)
    {}

    SaveResult setEnabled(bool enabled) override
    {
        // Counted before the failure check, so a refused change is included, as is one that sets
        // the current value again.
        ++m_record.changes;
        if (m_record.failure)
            return SaveResult::failure(*m_record.failure);
        m_record.enabled = enabled;
        return SaveResult::success();
    }
    bool isEnabled() const override { return m_record.enabled; }

private:
    LoginItemRecord &m_record;
};
