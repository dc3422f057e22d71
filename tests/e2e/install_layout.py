#!/usr/bin/env python3
"""Installs the build into a temporary prefix (with a space in its name) and checks that the
programs, their data and the desktop integration land in the standard places, that the desktop
entries and the AppStream metainfo validate, and that the install manifest removes it all.

usage: install_layout.py <build folder> <source folder>
"""
import configparser
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from checklist import check, summary

LANGUAGES = ("zh_CN", "zh_TW", "ja", "fr")
ENTRIES = {"app.kemb.ostrel.desktop": "ostrel", "app.kemb.ostrel.widget.desktop": "ostrel-widget"}
METAINFO = "share/metainfo/app.kemb.ostrel.metainfo.xml"
MAN_PAGES = ["share/man/man1/ostrel.1", "share/man/man1/ostrel-widget.1"]
EXPECTED = [
    "bin/ostrel",
    "bin/ostrel-widget",
    "share/icons/hicolor/scalable/apps/app.kemb.ostrel.svg",
    "share/ostrel/images/MenuBarIcon.png",
    "share/ostrel/images/MenuBarIcon@2x.png",
    "share/doc/ostrel/LICENSE",
    "share/doc/ostrel/NOTICE",
    METAINFO,
] + MAN_PAGES + ["share/applications/" + name for name in ENTRIES] \
  + ["share/icons/hicolor/%dx%d/apps/app.kemb.ostrel.png" % (n, n) for n in (16, 22, 24, 32, 48, 64, 128, 256, 512)] \
  + ["share/ostrel/Sounds/%s.wav" % name for name in ("reminder", "complete", "inhale", "exhale", "tick")]

def library_folder(build):
    """The install's library folder under the prefix, as the build was configured."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_INSTALL_LIBDIR:"):
                return line.split("=", 1)[1].strip()
    return "lib"


def exec_program(value):
    """The program of a desktop entry's Exec value: string escapes first, then the quoting rules."""
    unescaped = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)),
                       value)
    return shlex.split(unescaped)[0] if unescaped.strip() else ""


def check_entry(prefix, name, program):
    path = os.path.join(prefix, "share/applications", name)
    if not os.path.isfile(path):
        return
    validated = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
    check(name + " is valid", validated.returncode == 0 and not validated.stdout.strip(),
          validated.stdout + validated.stderr)
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"]
    started = exec_program(section.get("Exec", ""))
    check(name + " starts the program under this install's prefix",
          started == os.path.join(prefix, "bin", program) and os.access(started, os.X_OK), section.get("Exec", ""))
    check(name + " names the installed icon", section.get("Icon") == "app.kemb.ostrel")
    for key in ("GenericName", "Comment"):
        untranslated = [language for language in LANGUAGES
                        if section.get("%s[%s]" % (key, language), section.get(key)) == section.get(key)]
        check("%s has its %s in every language" % (name, key), not untranslated, " ".join(untranslated))


def validate_metainfo(name, path):
    validated = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", path],
                               capture_output=True, text=True)
    check(name + " validates", validated.returncode == 0, validated.stdout + validated.stderr)


def main():
    build, source = sys.argv[1], sys.argv[2]
    prefix = tempfile.mkdtemp(prefix="ostrel install ")
    # Installing rewrites the build's manifest; a real install's must survive this test.
    manifest_path = os.path.join(build, "install_manifest.txt")
    saved_manifest = open(manifest_path, "rb").read() if os.path.exists(manifest_path) else None
    try:
        result = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
        check("cmake --install succeeds", result.returncode == 0, result.stderr)
        # The audio plugin, loaded at the first sound from the library folder beside bin/.
        expected = EXPECTED + [library_folder(build) + "/ostrel/ostrel-sound-effects.so"]
        manifest = open(manifest_path, encoding="utf-8").read().splitlines() if os.path.exists(manifest_path) else []

        for path in expected:
            check("installs " + path, os.path.isfile(os.path.join(prefix, path)))
        for name, program in ENTRIES.items():
            check_entry(prefix, name, program)
        check("the application's entry claims ostrel links", "MimeType=x-scheme-handler/ostrel;" in
              open(os.path.join(prefix, "share/applications/app.kemb.ostrel.desktop"), encoding="utf-8").read())

        metainfo = os.path.join(prefix, METAINFO)
        if os.path.isfile(metainfo):
            validate_metainfo("the installed metainfo", metainfo)
            component = ElementTree.parse(metainfo).getroot()
            launchable = component.findtext("launchable")
            check("the metainfo launches an installed desktop entry", launchable in ENTRIES, str(launchable))
            version = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$",
                                open(os.path.join(build, "CMakeCache.txt")).read(), re.M).group(1)
            newest = component.find("releases/release")
            check("the newest release is this version", newest is not None and newest.get("version") == version,
                  "%s, project %s" % (None if newest is None else newest.get("version"), version))
        # With a website, the homepage and the screenshots with their captions are in as well.
        template = open(os.path.join(source, "resources/app.kemb.ostrel.metainfo.xml.in"), encoding="utf-8").read()
        with tempfile.TemporaryDirectory() as folder:
            with_website = os.path.join(folder, "app.kemb.ostrel.metainfo.xml")
            with open(with_website, "w", encoding="utf-8") as file:
                file.write(template.replace("@OSTREL_METAINFO_WEBSITE@", "https://ostrel.example.org"))
            validate_metainfo("the metainfo with a website", with_website)
            check("every screenshot has a caption",
                  all(shot.findtext("caption") for shot in ElementTree.parse(with_website).iter("screenshot")))

        for page in MAN_PAGES:
            path = os.path.join(prefix, page)
            if os.path.isfile(path):
                linted = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8", path], capture_output=True, text=True)
                check(page + " formats without warnings", linted.returncode == 0 and not linted.stderr, linted.stderr)

        # The README's uninstall removes every file the install wrote.
        installed = sorted(os.path.join(root, name) for root, _, names in os.walk(prefix) for name in names)
        check("the install manifest lists every installed file", sorted(manifest) == installed,
              "unlisted: %s" % sorted(set(installed) - set(manifest)))
        with open(manifest_path) as listed:
            subprocess.run(["xargs", "-d", "\\n", "rm", "-f"], stdin=listed, check=False)
        left = [os.path.join(root, name) for root, _, names in os.walk(prefix) for name in names]
        check("removing the manifest's files leaves none", not left, " ".join(left))
    finally:
        if saved_manifest is not None:
            with open(manifest_path, "wb") as file:
                file.write(saved_manifest)
        elif os.path.exists(manifest_path):
            os.remove(manifest_path)
        shutil.rmtree(prefix, ignore_errors=True)

    return summary()


if __name__ == "__main__":
    sys.exit(main())
