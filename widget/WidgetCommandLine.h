#pragma once

#include "CommandLine.h"
#include "Date.h"
#include "WidgetFamily.h"

#include <QString>
#include <optional>

/// ostrel-widget's command line: the family to show, or an entry to draw into a PNG file.
class WidgetCommandLine final
{
public:
    /// --render FILE [--at TIME]: draw one entry and exit.
    struct Render
    {
        QString file;
        /// The moment drawn; nothing for now.
        std::optional<Date> at;
    };

    WidgetCommandLine();

    /// As CommandLine::parse(); an unknown family or an unreadable time also ends the run with
    /// CommandLine::usageExitCode.
    std::optional<int> parse(const QStringList &arguments);

    /// As CommandLine::fail().
    int fail(const QString &message) const { return m_commandLine.fail(message); }

    WidgetFamily family() const { return m_family; }
    const std::optional<Render> &render() const { return m_render; }

private:
    CommandLine m_commandLine;
    QCommandLineOption m_familyOption;
    QCommandLineOption m_renderOption;
    QCommandLineOption m_atOption;
    WidgetFamily m_family = WidgetFamily::systemSmall;
    std::optional<Render> m_render;
};
