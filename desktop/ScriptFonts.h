#pragma once

#include "AppSettings.h"

#include <QFont>
#include <QStringList>
#include <array>

/// Every text font names two faces: a Latin face for letters, digits and punctuation, then the
/// Han face of the interface language's region (Chinese and Japanese draw many Han characters
/// differently: Simplified Chinese forms unless the language is Traditional Chinese or
/// Japanese). A Han face is opened only when Han text is drawn, and its full-width punctuation
/// never reaches Latin text. Qt keeps the Han face a size and weight first drew with, so Han
/// text already drawn keeps its forms after a change of language until the process restarts.
namespace ScriptFonts {

enum class Design { proportional, monospaced };

/// The weights the look draws; a Latin face should carry all of them.
inline constexpr std::array lookWeights{QFont::Light, QFont::Normal, QFont::Medium, QFont::DemiBold};

/// Makes the fonts built from now on take the Han face of `language`; true when that face changed.
bool apply(AppLanguage language);

/// The desktop's font of `design`, at its size, in the Latin face and then the Han face of the
/// applied language.
QFont font(Design design);

/// The Han face for `language`.
QString hanFamily(AppLanguage language, Design design);

/// Of `candidates`, the installed family without Han characters that carries the most of the
/// look's weights, the earlier one on a tie; the last candidate when none qualifies. Generic
/// names such as "Sans Serif" are no installed family: fontconfig may take any face for them.
QString latinFamily(const QStringList &candidates);

} // namespace ScriptFonts
