#pragma once

#include "LoginItem.h"

#include <QCoreApplication>
#include <QString>

/// The XDG autostart entry "app.kemb.ostrel.desktop" in the user's configuration folder;
/// the application starts at login while the entry exists and is not hidden.
class LoginItemService final : public LoginItem
{
public:
    static constexpr auto entryName = "app.kemb.ostrel.desktop";
    /// The entry's icon and comment, those of the application's desktop entry.
    static constexpr auto iconName = "app.kemb.ostrel";
    static constexpr auto comment = "Short, quiet five-minute breaks between stretches of work";

    /// `autostartDirectory` defaults to "$XDG_CONFIG_HOME/autostart"; `program` is what the entry
    /// launches, by default the program that is running.
    explicit LoginItemService(QString autostartDirectory = defaultAutostartDirectory(),
                              QString program = launchedProgram(QCoreApplication::applicationFilePath(),
                                                                installedProgram()));

    SaveResult setEnabled(bool enabled) override;
    bool isEnabled() const override;

    QString entryPath() const;

    static QString defaultAutostartDirectory();
    /// Where "ostrel" is installed.
    static QString installedProgram();
    /// What the entry launches: the installed path when `running` is the installed program (also
    /// through a link), else `running` itself, such as a build tree's program.
    static QString launchedProgram(const QString &running, const QString &installed);
    /// `program` as the one argument of a desktop entry's Exec key: quoted, with the characters
    /// that quoting, field codes and the entry's string escapes give a meaning written literally.
    static QString execArgument(const QString &program);

private:
    SaveResult writeEntry() const;
    SaveResult removeEntry() const;

    QString m_directory;
    QString m_program;
};
