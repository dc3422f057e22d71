#!/usr/bin/env python3
"""End to end: the real `ostrel` on a private X server (Xvfb) and, when run under
dbus-run-session, a private session bus. Its data lives in a temporary HOME.

usage: app_e2e.py <path to ostrel>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from checklist import check, summary
from xsession import X11, Display, main_window, poll, press

TIMEOUT = 20.0
NO_TRAY = "the desktop has no tray"


def geometry(window):
    values = {}
    for line in subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                               capture_output=True, text=True).stdout.splitlines():
        key, _, value = line.partition("=")
        values[key] = value
    return int(values["WIDTH"]), int(values["HEIGHT"])


def audio_loaded(pid):
    """Whether Qt Multimedia is mapped into the process."""
    with open("/proc/%d/maps" % pid, encoding="utf-8") as maps:
        return "libQt6Multimedia" in maps.read()


def main():
    ostrel = sys.argv[1]
    home = tempfile.mkdtemp(prefix="ostrel-e2e-")
    display = Display()
    environment = dict(os.environ)
    environment.pop("QT_QPA_PLATFORM", None)
    environment.update(HOME=home, DISPLAY=display.name,
                       XDG_DATA_HOME=os.path.join(home, ".local/share"),
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"),
                       XDG_RUNTIME_DIR=home)
    os.environ["DISPLAY"] = display.name
    sessions = os.path.join(home, ".local/share/Ostrel/sessions.json")
    snapshot = os.path.join(home, ".config/app.kemb.ostrel.shared.conf")
    x11 = X11(display.name)
    app = None

    def launch(*arguments, env=environment):
        return subprocess.run([ostrel, *arguments], env=env, timeout=TIMEOUT, capture_output=True, text=True)

    def errors(log):
        with open(log, encoding="utf-8") as text:
            return text.read()

    try:
        have_bus = bool(os.environ.get("DBUS_SESSION_BUS_ADDRESS"))
        app_log = os.path.join(home, "ostrel.log")
        with open(app_log, "w") as log:
            app = subprocess.Popen([ostrel], env=environment, stderr=log)
        window = poll("the main window", lambda: main_window(app.pid))
        width, height = geometry(window)
        check("main window opens at 1120 points wide and at least 760 high", width == 1120 and height >= 760,
              "%dx%d" % (width, height))

        check("no audio library is loaded before the first sound", not audio_loaded(app.pid))

        # A break started and ended through the command menu's shortcuts lands in the history.
        press(window, "ctrl+shift+space")
        poll("the running break in the published snapshot",
             lambda: os.path.exists(snapshot) and "running" in open(snapshot, encoding="utf-8").read())
        check("the break's first cue loads the audio plugin", audio_loaded(app.pid))
        started = time.monotonic()
        # A break shorter than a second is not recorded: let one go by.
        poll("one second of the break", lambda: time.monotonic() - started > 1.2)
        press(window, "ctrl+w")
        recorded = poll("sessions.json", lambda: os.path.exists(sessions) and json.load(open(sessions)))
        check("the ended break is recorded once, not completed",
              len(recorded) == 1 and recorded[0]["completed"] is False and recorded[0]["elapsedSeconds"] >= 1,
              json.dumps(recorded))

        # Closing the window keeps the process.
        x11.close_window(window)
        poll("the window to close", lambda: main_window(app.pid) is None)
        check("the process keeps running with its window closed", app.poll() is None)

        if have_bus:
            wrong = launch("OSTREL://open")
            check("a second launch with OSTREL://open exits 0", wrong.returncode == 0, wrong.stderr)
            # This forwarded call is answered after the one before it has been handled.
            other = launch("https://example.org/")
            check("a second launch with another scheme exits 0", other.returncode == 0, other.stderr)
            check("neither brings the window back", main_window(app.pid) is None)

            reopened = launch("ostrel://open")
            check("ostrel ostrel://open exits 0", reopened.returncode == 0, reopened.stderr)
            window = poll("the window to come back", lambda: main_window(app.pid))
            check("ostrel://open brings the main window back", window is not None)

            x11.close_window(window)
            poll("the window to close again", lambda: main_window(app.pid) is None)
            plain = launch()
            check("a plain second launch exits 0", plain.returncode == 0, plain.stderr)
            window = poll("the window after a plain launch", lambda: main_window(app.pid))
            check("a plain second launch brings the window back", window is not None)
            check("the second launches left one process", app.poll() is None)
        else:
            print("SKIP  forwarding: no session bus")

        press(window, "ctrl+q")
        poll("the process to quit", lambda: app.poll() is not None)
        check("Ctrl+Q quits with status 0", app.returncode == 0, str(app.returncode))
        app = None
        check("with no tray on the display it says so once, on standard error",
              errors(app_log).count(NO_TRAY) == 1, errors(app_log))

        if shutil.which("trayer"):
            tray = subprocess.Popen(["trayer", "--edge", "top", "--width", "10"], env=environment,
                                    stderr=subprocess.DEVNULL)
            try:
                poll("the tray", lambda: x11.selection_owner("_NET_SYSTEM_TRAY_S0"))
                with open(app_log, "w") as log:
                    app = subprocess.Popen([ostrel], env=environment, stderr=log)
                window = poll("the window beside a tray", lambda: main_window(app.pid))
                press(window, "ctrl+q")
                poll("the process beside a tray to quit", lambda: app.poll() is not None)
                app = None
                check("with a tray it says nothing of it", NO_TRAY not in errors(app_log), errors(app_log))
            finally:
                tray.terminate()
                tray.wait()
        else:
            print("SKIP  a real tray: trayer is not installed")

        # Without a session bus the application still runs on its own.
        alone_env = dict(environment, DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(home, "no-bus"))
        app = subprocess.Popen([ostrel], env=alone_env, stderr=subprocess.DEVNULL)
        window = poll("the window without a bus", lambda: main_window(app.pid))
        check("without a session bus the application still runs", window is not None and app.poll() is None)
        press(window, "ctrl+q")
        poll("the busless process to quit", lambda: app.poll() is not None)
        app = None
    except AssertionError as error:
        check(str(error), False)
    finally:
        if app is not None and app.poll() is None:
            app.kill()
            app.wait()
        display.close()
        shutil.rmtree(home, ignore_errors=True)

    return summary()


if __name__ == "__main__":
    sys.exit(main())
