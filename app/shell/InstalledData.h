#pragma once

#include <QString>

/// Files that ship beside the program: "<prefix>/share/…" next to the installed "<prefix>/bin",
/// or "build/share/…" two folders above the build tree's executables.
namespace InstalledData {

/// The existing folder "share/<relative>" for this executable; empty when there is none.
QString directory(const QString &relative);

} // namespace InstalledData
