/*
 * Declares the positional links argument, leaves the parsing to CommandLine and keeps the links it
 * found.
 */
#include "AppCommandLine.h"

AppCommandLine::AppCommandLine()
    : m_commandLine(QStringLiteral("Short, quiet five-minute breaks between stretches of work."))
{
    m_commandLine.parser().addPositionalArgument(QStringLiteral("links"),
                                                 QStringLiteral("Links to open, such as ostrel://open."),
                                                 QStringLiteral("[links...]"));
}

std::optional<int> AppCommandLine::parse(const QStringList &arguments)
{
    // An exit code is passed straight on to the caller, and m_links keeps its previous value.
    if (const std::optional<int> exitCode = m_commandLine.parse(arguments))
        return exitCode;
    m_links = m_commandLine.parser().positionalArguments();
    return std::nullopt;
}
