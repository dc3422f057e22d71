#pragma once

#include "BreakSession.h"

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

} // namespace PlainBreakLog
