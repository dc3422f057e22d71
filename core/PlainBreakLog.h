#pragma once

#include "BreakSession.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

/// Reads the history file straight into sessions when it is written the plain way this program
/// writes it: one array of objects with exactly the six keys, strings without escapes, plain
/// numbers. A history of a hundred thousand sessions reads many times faster than through a
/// JSON document, and a long one is read in parts side by side. For any other text it gives
/// nothing and decides nothing: the general reader then says whether the text is a history, so
/// both always agree.
namespace PlainBreakLog {

std::optional<QList<BreakSession>> read(QByteArrayView text);

/// The text a JSON document of `sessions` (BreakLog::encodeJson) writes, byte for byte, written
/// straight from the sessions many times faster. Nothing when a session holds a practice that is
/// not printable ASCII without quotes or backslashes, or a date that is not finite: those are the
/// document's to write.
std::optional<QByteArray> write(const QList<BreakSession> &sessions);

} // namespace PlainBreakLog
