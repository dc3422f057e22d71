#pragma once

#include "AppSettings.h"

/// Chinese and Japanese share the Han characters but draw many of them differently, and the
/// desktop's fallback font picks one form for all. This makes the Han fallback of the UI and
/// monospaced fonts the one of the interface language (Simplified Chinese forms unless the
/// language is Traditional Chinese or Japanese). Font engines built before a change keep the
/// fallback they had.
namespace ScriptFonts {

void apply(AppLanguage language);

/// The fallback family for Han text in `language`, proportional or monospaced.
QString hanFamily(AppLanguage language, bool monospaced);

} // namespace ScriptFonts
