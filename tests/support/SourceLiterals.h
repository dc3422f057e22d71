#pragma once

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

/// The string literals written in the C++ code under a folder (comments left out), with where
/// each stands.
struct SourceLiterals
{
    struct Literal
    {
        QString text;  // escapes kept as written
        QString place; // "file:line"
        QString line;
    };

    QList<Literal> literals;
    QStringList unreadable;

    static SourceLiterals under(const QString &folder)
    {
        // Whichever starts first on a line wins: a line comment, a character literal or a string.
        static const QRegularExpression token(
            QStringLiteral("//.*|'(?:[^'\\\\\n]|\\\\.)*'|(?:u8?|U|L)?\"((?:[^\"\\\\\n]|\\\\.)*)\""));
        SourceLiterals found;
        QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                found.unreadable.append(path + QStringLiteral(": ") + file.errorString());
                continue;
            }
            for (int lineNumber = 1; !file.atEnd(); ++lineNumber) {
                const QString line = QString::fromUtf8(file.readLine());
                for (auto matches = token.globalMatch(line); matches.hasNext();) {
                    const QRegularExpressionMatch match = matches.next();
                    if (match.hasCaptured(1))
                        found.literals.append(
                            {match.captured(1), path + u':' + QString::number(lineNumber), line});
                }
            }
        }
        return found;
    }
};
