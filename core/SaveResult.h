#pragma once

#include <QString>
#include <utility>

/// How a write went: done, or failed with the platform's description of why. Tests as true
/// when it succeeded.
class [[nodiscard]] SaveResult final
{
public:
    static SaveResult success() { return SaveResult(); }
    static SaveResult failure(QString error) { return SaveResult(std::move(error)); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    /// Why the write failed; empty when it succeeded.
    const QString &error() const { return m_error; }

private:
    SaveResult() = default;
    explicit SaveResult(QString error)
        : m_ok(false)
        , m_error(std::move(error))
    {}

    bool m_ok = true;
    QString m_error;
};
