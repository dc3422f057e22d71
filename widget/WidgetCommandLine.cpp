/*
 * Declares the widget's options and turns the arguments into a family and an optional render
 * request. parse() returns an exit code when the run should end and nothing when it should go on;
 * the accessors give defaults until it has run.
 */
#include "WidgetCommandLine.h"

#include <QDateTime>

WidgetCommandLine::WidgetCommandLine()
    : m_commandLine(QStringLiteral("A quiet countdown to your next five-minute break."))
    , m_familyOption(QStringLiteral("family"), QStringLiteral("small, medium or large."),
                     QStringLiteral("family"), QStringLiteral("small"))
    , m_renderOption(QStringLiteral("render"), QStringLiteral("Draw the entry to a PNG file and exit."),
                     QStringLiteral("file"))
    , m_atOption(QStringLiteral("at"), QStringLiteral("With --render: the moment to draw (ISO 8601)."),
                 QStringLiteral("time"))
{
    m_commandLine.parser().addOptions({m_familyOption, m_renderOption, m_atOption});
}

std::optional<int> WidgetCommandLine::parse(const QStringList &arguments)
{
    if (const std::optional<int> exitCode = m_commandLine.parse(arguments))
        return exitCode;
    const QCommandLineParser &parser = m_commandLine.parser();

    // Without --family this yields the option's default, "small", so the default passes the same
    // check as a typed name.
    const QString familyName = parser.value(m_familyOption);
    const std::optional<WidgetFamily> family = widgetFamilyFromName(familyName);
    if (!family)
        return m_commandLine.fail(
            QStringLiteral("Unknown family \"%1\": use small, medium or large.").arg(familyName));
    m_family = *family;

    // --at is looked at only past this point, so without --render it has no effect, even when
    // unreadable.
    if (!parser.isSet(m_renderOption))
        return std::nullopt;
    Render render{parser.value(m_renderOption), std::nullopt};
    if (parser.isSet(m_atOption)) {
        const QDateTime time = QDateTime::fromString(parser.value(m_atOption), Qt::ISODateWithMs);
        if (!time.isValid())
            return m_commandLine.fail(
                QStringLiteral("Cannot read the time \"%1\".").arg(parser.value(m_atOption)));
        render.at = Date::fromDateTime(time);
    }
    // Assigned last, so an unreadable time leaves no half-filled request behind.
    m_render = std::move(render);
    return std::nullopt;
}
