/*
 * Turns start at login on and off by writing or deleting one desktop entry in the autostart
 * folder. The state is not cached: isEnabled() reads the file each time, so changes made by other
 * programs show up. Both changing paths return an empty optional on success and an error text on
 * failure.
 */
#include "LoginItemService.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <filesystem>
#include <system_error>

LoginItemService::LoginItemService(QString autostartDirectory, QString program)
    : m_directory(std::move(autostartDirectory))
    , m_program(std::move(program))
{
}

QString LoginItemService::defaultAutostartDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString LoginItemService::installedProgram()
{
    return QStringLiteral(OSTREL_INSTALL_FULL_BINDIR "/ostrel");
}

QString LoginItemService::entryPath() const
{
    return QDir(m_directory).filePath(QLatin1StringView(entryName));
}

std::optional<QString> LoginItemService::setEnabled(bool enabled)
{
    return enabled ? writeEntry() : removeEntry();
}

bool LoginItemService::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Desktop entries are not quite INI files (locale keys, no escaping), so they are read by hand.
    QTextStream stream(&file);
    bool inMainGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        // Every group header switches the flag, so a Hidden key in a later group, such as an
        // action's, is not taken for the entry's own.
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // The first Hidden key decides: "Hidden = true" means disabled, any other value enabled. A
        // commented "#Hidden=true" does not match, since its key includes the hash sign.
        if (equals > 0 && line.first(equals).trimmed() == u"Hidden")
            return line.sliced(equals + 1).trimmed() != u"true";
    }
    return true;
}

std::optional<QString> LoginItemService::writeEntry() const
{
    std::error_code error;
    // Creates missing parent folders as well; a folder that already exists is no error.
    std::filesystem::create_directories(std::filesystem::path(m_directory.toStdString()), error);
    if (error)
        return QString::fromStdString(error.message());

    // QSaveFile writes to a temporary file and replaces the entry only in commit(), so a failed
    // write leaves the previous entry intact.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    // A path with spaces must be quoted in Exec.
    const QString exec = m_program.contains(u' ') ? u'"' + m_program + u'"' : m_program;
    QTextStream stream(&file);
    stream << "[Desktop Entry]\n"
           << "Type=Application\n"
           << "Name=Ostrel\n"
           << "Exec=" << exec << '\n'
           << "Terminal=false\n"
           << "X-GNOME-Autostart-enabled=true\n";
    // The stream buffers its text, which must reach the file before commit() puts it in place.
    stream.flush();
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> LoginItemService::removeEntry() const
{
    QFile file(entryPath());
    // An entry that is already gone counts as success, so disabling twice is harmless.
    if (!file.exists() || file.remove())
        return std::nullopt;
    return file.errorString();
}
