#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

/// The command line of both programs, read before the application object exists, so that the
/// help, the version and mistakes need no display. Qt's own arguments (-platform, -style, …)
/// are accepted here and left in argv for the application object, which takes them out itself.
class CommandLine final
{
public:
    /// The exit code of a command line that cannot be used.
    static constexpr int usageExitCode = 2;

    /// `description` heads the help. The version shown is the application's name and version,
    /// which must be set before parse().
    explicit CommandLine(const QString &description);

    /// Where the program declares its own options and arguments, before parse().
    QCommandLineParser &parser() { return m_parser; }

    /// Reads `arguments`, the program's path first. With --help or --version it prints them on
    /// standard output and returns 0; a mistake is printed with the usage on standard error and
    /// returns usageExitCode. Returns nothing when the program goes on.
    std::optional<int> parse(const QStringList &arguments);

    /// Prints "<program>: <message>" on standard error; returns usageExitCode.
    int fail(const QString &message) const;

    /// main()'s arguments as text, in the encoding of the system's locale.
    static QStringList arguments(int argc, char **argv);

private:
    QString helpText() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_versionOption;
    QString m_programName;
};
