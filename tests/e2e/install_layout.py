#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks that the program, its data and the
desktop integration land in the standard places.

usage: install_layout.py <build folder>
"""
import configparser
import os
import shutil
import subprocess
import sys
import tempfile

from checklist import check, finish

EXPECTED = [
    "bin/ostrel",
    "share/applications/app.kemb.ostrel.desktop",
    "share/icons/hicolor/scalable/apps/app.kemb.ostrel.svg",
    "share/ostrel/images/MenuBarIcon.png",
    "share/ostrel/images/MenuBarIcon@2x.png",
] + ["share/icons/hicolor/%dx%d/apps/app.kemb.ostrel.png" % (n, n) for n in (16, 22, 24, 32, 48, 64, 128, 256, 512)] \
  + ["share/ostrel/Sounds/%s.wav" % name for name in ("reminder", "complete", "inhale", "exhale", "tick")]


def main():
    build = sys.argv[1]
    prefix = tempfile.mkdtemp(prefix="ostrel-install-")
    try:
        result = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
        check("cmake --install succeeds", result.returncode == 0, result.stderr)
        for path in EXPECTED:
            check("installs " + path, os.path.isfile(os.path.join(prefix, path)))
        check("the program is executable", os.access(os.path.join(prefix, "bin/ostrel"), os.X_OK))

        entry_path = os.path.join(prefix, "share/applications/app.kemb.ostrel.desktop")
        if os.path.isfile(entry_path):
            validated = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
            check("the desktop entry is valid", validated.returncode == 0, validated.stdout + validated.stderr)
            entry = configparser.ConfigParser(interpolation=None)
            entry.optionxform = str
            entry.read(entry_path)
            section = entry["Desktop Entry"]
            check("the desktop entry claims ostrel links",
                  "x-scheme-handler/ostrel" in section.get("MimeType", "").split(";"))
            # The entry names the program under the prefix chosen when the build was configured.
            check("the desktop entry starts the installed program with the links",
                  section.get("Exec", "").endswith("/bin/ostrel %U"), section.get("Exec", ""))
            check("the desktop entry names the installed icon", section.get("Icon") == "app.kemb.ostrel")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)

    return finish()


if __name__ == "__main__":
    sys.exit(main())
