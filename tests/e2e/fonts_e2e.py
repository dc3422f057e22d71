#!/usr/bin/env python3
"""End to end: the font files the real `ostrel` and `ostrel-widget` open. Each draws its texts at
their weights from the Latin faces; an English or French interface opens no Han face, a Chinese
one opens it. Both run on a private X server with a fontconfig whose generic families prefer the
Han faces (as on a bare window manager set up for Chinese readers), so any text drawn in the
desktop's generic family would open a Han face too.

usage: fonts_e2e.py <path to ostrel> <path to ostrel-widget> <fontconfig file>
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from checklist import check, summary
from xsession import X11, Display, main_window, poll, press

# Faces the Today page and the large widget both draw: semibold names and titles, medium
# labels, light numerals.
WEIGHTED_FACES = {"Inter-SemiBold.otf", "Inter-Medium.otf", "JetBrainsMono-Light.ttf"}
# The face of the widget's countdown, the one text it draws between entries.
COUNTDOWN_FACE = "JetBrainsMono-Light.ttf"


def font_files(pid):
    """The font files process `pid` has mapped, by name."""
    with open("/proc/%d/maps" % pid) as maps:
        paths = {line.split(None, 5)[-1].strip() for line in maps}
    return {os.path.basename(path) for path in paths if path.endswith((".ttf", ".ttc", ".otf"))}


def traced_font_files(trace):
    """The font files a program run under `strace -e trace=openat` opened, by name."""
    with open(trace) as calls:
        paths = {call.split('"')[1] for call in calls if "openat(" in call and '"' in call and "= -1" not in call}
    return {os.path.basename(path) for path in paths if path.endswith((".ttf", ".ttc", ".otf"))}


def traced_child(tracer, program):
    """The `program` that `strace` runs, once it has started it (strace first forks children of
    its own to try what the kernel offers)."""
    def child():
        with open("/proc/%d/task/%d/children" % (tracer.pid, tracer.pid)) as children:
            pids = children.read().split()
        for pid in pids:
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as cmdline:
                    if cmdline.read().split(b"\0")[0] == program.encode():
                        return int(pid)
            except FileNotFoundError:
                pass
        return None
    return poll("the traced program", child)


def han_files(files):
    return sorted(name for name in files if "CJK" in name)


def environment_for(language, home, display, fontconfig):
    environment = dict(os.environ)
    environment.pop("QT_QPA_PLATFORM", None)
    environment.update(HOME=home, DISPLAY=display.name, FONTCONFIG_FILE=fontconfig, XDG_RUNTIME_DIR=home,
                       XDG_DATA_HOME=os.path.join(home, ".local/share"),
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"))
    data = os.path.join(home, ".local/share/Ostrel")
    os.makedirs(data)
    with open(os.path.join(data, "settings.json"), "w") as settings:
        json.dump({"language": language}, settings)
    return environment


def drawn_faces(what, process, han_expected):
    """The font files `process` has open once it has drawn the weighted faces (and, where
    expected, a Han face)."""
    def ready():
        files = font_files(process.pid)
        return files if WEIGHTED_FACES <= files and (han_files(files) or not han_expected) else None
    return poll(what, ready)


def check_program(name, files, han_expected):
    check("%s opens the light, medium and semibold Latin faces" % name, WEIGHTED_FACES <= files, str(sorted(files)))
    if han_expected:
        check("%s opens a Han face" % name, bool(han_files(files)), str(sorted(files)))
    else:
        check("%s opens no Han face" % name, not han_files(files), str(han_files(files)))


def bus_name_owned(name):
    reply = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                            "--object-path", "/org/freedesktop/DBus",
                            "--method", "org.freedesktop.DBus.NameHasOwner", name],
                           capture_output=True, text=True)
    return "true" in reply.stdout


def run_language(language, ostrel, widget, display, fontconfig):
    home = tempfile.mkdtemp(prefix="ostrel-fonts-")
    environment = environment_for(language, home, display, fontconfig)
    snapshot = os.path.join(home, ".config/app.kemb.ostrel.shared.conf")
    han_expected = language.startswith("zh")
    processes = []
    traced = []
    try:
        app = subprocess.Popen([ostrel], env=environment, stderr=subprocess.DEVNULL)
        processes.append(app)
        window = poll("the main window", lambda: main_window(app.pid))
        # The Today page, then a running break on the Rest page and the Settings page.
        drawn_faces("the Today page's faces", app, han_expected)
        press(window, "ctrl+shift+space")
        press(window, "ctrl+2")
        press(window, "ctrl+comma")
        poll("the published snapshot", lambda: os.path.exists(snapshot) and "running" in open(snapshot).read())

        # The widget lets the faces go once it has drawn its entry: the trace shows what it opened.
        trace = os.path.join(home, "widget.trace")
        tracer = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=openat", "-o", trace,
                                   widget, "--family", "large"], env=environment, stderr=subprocess.DEVNULL)
        processes.append(tracer)
        shown = traced_child(tracer, widget)
        traced.append(shown)

        def opened_faces():
            files = traced_font_files(trace)
            return files if WEIGHTED_FACES <= files and (han_files(files) or not han_expected) else None
        check_program("ostrel-widget in %s" % language, poll("the widget's faces", opened_faces), han_expected)
        check("ostrel-widget in %s keeps only its countdown's face between entries" % language,
              poll("the widget's other faces to go", lambda: font_files(shown) <= {COUNTDOWN_FACE}))
        # By now the application has long painted the pages it was sent to.
        check_program("ostrel in %s" % language, font_files(app.pid), han_expected)
        # Closed, the window takes the faces its pages drew along, the Han face too: the process
        # lives on in the tray for hours and draws nothing there.
        X11(display.name).close_window(window)
        poll("the window to close", lambda: main_window(app.pid) is None)

        def pages_faces_gone():
            files = font_files(app.pid)
            return not WEIGHTED_FACES & files and not han_files(files)
        check("ostrel in %s with its window closed lets the pages' faces go" % language,
              poll("the pages' faces to go", pages_faces_gone))
    except AssertionError as error:
        check("%s: %s" % (language, error), False)
    finally:
        # Ended, strace lets its program run on.
        for pid in traced:
            os.kill(pid, signal.SIGTERM)
        for process in processes:
            process.terminate()
            process.wait()
        # The next language's Ostrel must not find this one's name still held on the bus.
        poll("the bus to free Ostrel's name", lambda: not bus_name_owned("app.kemb.ostrel"))
        shutil.rmtree(home, ignore_errors=True)


def main():
    ostrel, widget, fontconfig = sys.argv[1:4]
    display = Display()
    os.environ["DISPLAY"] = display.name
    try:
        for language in ("en", "fr", "zh-Hans"):
            run_language(language, ostrel, widget, display, fontconfig)
    finally:
        display.close()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
