#pragma once

#include "LoginItem.h"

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
    explicit FakeLoginItem(LoginItemRecord &record) : m_record(record) {}

    std::optional<QString> setEnabled(bool enabled) override
    {
        ++m_record.changes;
        if (m_record.failure)
            return m_record.failure;
        m_record.enabled = enabled;
        return std::nullopt;
    }
    bool isEnabled() const override { return m_record.enabled; }

private:
    LoginItemRecord &m_record;
};
