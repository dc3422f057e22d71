#pragma once

#include "LoginItem.h"

#include <QString>

/// The XDG autostart entry "app.kemb.ostrel.desktop" in the user's configuration folder;
/// the application starts at login while the entry exists and is not hidden.
class LoginItemService final : public LoginItem
{
public:
    static constexpr auto entryName = "app.kemb.ostrel.desktop";

    /// `autostartDirectory` defaults to "$XDG_CONFIG_HOME/autostart"; `program` is what the entry
    /// launches, by default the installed "ostrel".
    explicit LoginItemService(QString autostartDirectory = defaultAutostartDirectory(),
                              QString program = installedProgram());

    std::optional<QString> setEnabled(bool enabled) override;
    bool isEnabled() const override;

    QString entryPath() const;

    static QString defaultAutostartDirectory();
    static QString installedProgram();

private:
    std::optional<QString> writeEntry() const;
    std::optional<QString> removeEntry() const;

    QString m_directory;
    QString m_program;
};
