/*
 * Turns starting at login on and off by writing or deleting one desktop entry in the autostart
 * folder, and answers whether it is on by reading that file. No flag is kept in memory, so a
 * change another program makes to the file shows at the next isEnabled(). The folder and the
 * launched program are fixed at construction, and enabling again rewrites the whole entry, which
 * also removes a Hidden key added from outside.
 */
#include "LoginItemService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <filesystem>
#include <system_error>

LoginItemService::LoginItemService(QString autostartDirectory, QString program)
    : m_directory(std::move(autostartDirectory))
    , m_program(std::move(program))
{}

QString LoginItemService::defaultAutostartDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString LoginItemService::installedProgram()
{
    return QStringLiteral(OSTREL_INSTALL_FULL_BINDIR "/ostrel");
}

QString LoginItemService::launchedProgram(const QString &running, const QString &installed)
{
    // canonicalFilePath() follows links and is empty for a file that does not exist. Without the
    // emptiness test two missing files would compare equal, and the entry would launch a path
    // where nothing is installed.
    const QString installedTarget = QFileInfo(installed).canonicalFilePath();
    if (!installedTarget.isEmpty() && installedTarget == QFileInfo(running).canonicalFilePath())
        return installed;
    return running;
}

QString LoginItemService::execArgument(const QString &program)
{
    // Inside the quotes ", `, $ and \ take a backslash; the value's own escapes then double every
    // backslash and spell out control characters; a literal % is written %%.
    QString value = QStringLiteral("\"");
    for (const QChar c : program) {
        switch (c.unicode()) {
        case u'"':
        case u'`':
        case u'$':
            // The literal holds two backslashes, so $ is stored as \\$. Reading the string value
            // leaves \$, and unquoting the argument leaves $.
            value += QStringLiteral("\\\\") + c;
            break;
        case u'\\':
            // One backslash is stored as four: the string value's escapes halve them to two, and
            // the quoting halves those to one.
            value += QStringLiteral("\\\\\\\\");
            break;
        case u'%':
            value += QStringLiteral("%%");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value + u'"';
}

QString LoginItemService::entryPath() const
{
    return QDir(m_directory).filePath(QLatin1StringView(entryName));
}

SaveResult LoginItemService::setEnabled(bool enabled)
{
    return enabled ? writeEntry() : removeEntry();
}

bool LoginItemService::isEnabled() const
{
    QFile file(entryPath());
    // A missing file, as removeEntry() leaves it, means disabled; so does one that cannot be
    // opened.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Desktop entries are not quite INI files (locale keys, no escaping), so they are read by hand.
    QTextStream stream(&file);
    bool inMainGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        // The first Hidden key of the group decides. Both sides are trimmed, so "Hidden = true"
        // counts, while "#Hidden=true" has the key "#Hidden" and does not match.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.first(equals).trimmed() == u"Hidden")
            return line.sliced(equals + 1).trimmed() != u"true";
    }
    return true;
}

SaveResult LoginItemService::writeEntry() const
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(m_directory.toStdString()), error);
    if (error)
        return SaveResult::failure(QString::fromStdString(error.message()));

    // QSaveFile writes to a temporary file that replaces the entry at commit(), so a failed write
    // leaves the previous entry as it was.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return SaveResult::failure(file.errorString());
    QTextStream stream(&file);
    stream << "[Desktop Entry]\n"
           << "Type=Application\n"
           << "Name=Ostrel\n"
           << "Comment=" << comment << '\n'
           << "Icon=" << iconName << '\n'
           << "Exec=" << execArgument(m_program) << '\n'
           << "Terminal=false\n"
           << "X-GNOME-Autostart-enabled=true\n";
    // The stream buffers its text; committing before this flush could save an incomplete entry.
    stream.flush();
    if (!file.commit())
        return SaveResult::failure(file.errorString());
    return SaveResult::success();
}

SaveResult LoginItemService::removeEntry() const
{
    QFile file(entryPath());
    // A missing entry is already the wanted state, so disabling twice succeeds.
    if (!file.exists() || file.remove())
        return SaveResult::success();
    return SaveResult::failure(file.errorString());
}
