#pragma once

#include "CommandLine.h"

#include <QStringList>
#include <optional>

/// The application's command line: any number of links, such as "ostrel://open", which the
/// desktop hands over and which go to the running Ostrel.
class AppCommandLine final
{
public:
    AppCommandLine();

    /// As CommandLine::parse(); afterwards links() holds the positional arguments.
    std::optional<int> parse(const QStringList &arguments);

    const QStringList &links() const { return m_links; }

private:
    CommandLine m_commandLine;
    QStringList m_links;
};
