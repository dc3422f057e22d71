/*
 * Reads a Qt Linguist XML file in one forward pass and keeps its messages and language for tests
 * to compare. A failure comes back as text in the result instead of being thrown, so callers check
 * the error first; messages read before an XML error stay in the list.
 */
#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

/// The messages of one Qt Linguist file, in file order, as the checks of the texts read them.
struct LinguistFile
{
    struct Message
    {
        QString id;
        QString source;
        QString translation;
        bool finished = true; // false for "unfinished", "obsolete" or "vanished" translations
    };

    QString language;
    QList<Message> messages;
    QString error; // empty when the file was read whole

    static LinguistFile read(const QString &path)
    {
        LinguistFile file;
        QFile device(path);
        if (!device.open(QIODevice::ReadOnly)) {
            file.error = path + QStringLiteral(": ") + device.errorString();
            return file;
        }
        QXmlStreamReader xml(&device);
        Message *message = nullptr;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            if (name == u"TS") {
                file.language = xml.attributes().value(QLatin1StringView("language")).toString();
            } else if (name == u"message") {
                file.messages.append(
                    {xml.attributes().value(QLatin1StringView("id")).toString(), {}, {}, true});
                // Points into the list, whose storage an append may move, so it is taken anew
                // after each append.
                message = &file.messages.last();
            } else if (name == u"source" && message) {
                message->source = xml.readElementText();
            } else if (name == u"translation" && message) {
                // Linguist marks a translation that is not in use with a type attribute, so a
                // missing or empty one means finished.
                message->finished = xml.attributes().value(QLatin1StringView("type")).isEmpty();
                // A child element in the text, such as a plural form, makes this raise an XML
                // error, which ends the loop.
                message->translation = xml.readElementText();
            }
        }
        if (xml.hasError())
            file.error = path + QStringLiteral(": ") + xml.errorString();
        return file;
    }

    QStringList ids() const
    {
        QStringList list;
        for (const Message &message : messages)
            list.append(message.id);
        return list;
    }

    /// The place markers of a text in order of appearance ("%1", "%2"…).
    static QStringList placeholders(const QString &text)
    {
        // The optional L is the localized form: "%1 of %L2" gives "%1" and "%L2". Repeated markers
        // are kept.
        static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
        QStringList found;
        for (auto matches = marker.globalMatch(text); matches.hasNext();)
            found.append(matches.next().captured());
        return found;
    }
};
