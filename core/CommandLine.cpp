/*
 * Parses the arguments with a QCommandLineParser that also knows Qt's own options, and answers
 * help, version and mistakes itself. The constructor registers the common options, the program
 * adds its own through parser(), and parse() then either returns an exit code or lets the program
 * go on. parse() also stores the program name that fail() and helpText() print, so it has to run
 * before fail().
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {
struct QtArgument
{
    const char *name;
    bool takesValue;
};

// The arguments that QGuiApplication and QApplication take out of argv themselves. Their values
// must not be read as our own positional arguments.
constexpr QtArgument qtArguments[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"session", true},
    {"display", true},         {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},           {"widgetcount", false},
};

void print(std::FILE *stream, const QString &text)
{
    // The text is converted to the locale's encoding, matching how arguments() reads argv.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
} // namespace

CommandLine::CommandLine(const QString &description)
    : m_helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."))
    , m_versionOption({QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Show the version and exit."))
{
    // Qt spells its own arguments with one dash ("-platform xcb").
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_helpOption);
    m_parser.addOption(m_versionOption);
    for (const QtArgument &argument : qtArguments) {
        QCommandLineOption option(QString::fromLatin1(argument.name));
        // A value name is what makes the parser take the next argument as the option's value.
        // Without it, "xcb" in "-platform xcb" would be left over as a positional argument.
        if (argument.takesValue)
            option.setValueName(QStringLiteral("value"));
        // Accepted, but not listed among the program's options in the help.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
}

std::optional<int> CommandLine::parse(const QStringList &arguments)
{
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    m_programName = QFileInfo(arguments.value(0)).fileName();
    // Mistakes come first: an unknown option next to --help still ends with usageExitCode. Of the
    // two flags below, help wins over version.
    if (!m_parser.parse(arguments)) {
        print(stderr, m_programName + QStringLiteral(": ") + m_parser.errorText() + QStringLiteral("\n\n") +
                          helpText());
        return usageExitCode;
    }
    if (m_parser.isSet(m_helpOption)) {
        print(stdout, helpText());
        return 0;
    }
    if (m_parser.isSet(m_versionOption)) {
        print(stdout,
              QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    }
    return std::nullopt;
}

int CommandLine::fail(const QString &message) const
{
    print(stderr, m_programName + QStringLiteral(": ") + message + u'\n');
    return usageExitCode;
}

QStringList CommandLine::arguments(int argc, char **argv)
{
    QStringList list;
    list.reserve(argc);
    // argv is only read here, so the application object can still find its own arguments in it.
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

QString CommandLine::helpText() const
{
    // Without the application object Qt does not know the program's name for the usage line.
    QString text = m_parser.helpText();
    // Puts the name taken from the first argument in place of Qt's placeholder.
    text.replace(QStringLiteral("<executable_name>"), m_programName);
    return text;
}
