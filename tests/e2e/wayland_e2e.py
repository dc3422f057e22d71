#!/usr/bin/env python3
"""End to end in a Wayland session with XWayland: mutter as the Wayland compositor, nested in the
test's own Xvfb, on the test's private session bus. Ostrel and its widget start with both
WAYLAND_DISPLAY and DISPLAY set and no platform chosen, so they run through XWayland: the widget
moves when dragged and stays below a window placed over it, and the reminder overlay stays above
a window opened after it. Started on Wayland itself, the widget says once that the desktop does
not keep it below other windows.

What the compositor shows is read from the Xvfb screen that holds mutter's output, so the
stacking checks are about what a person sees. Input goes the same way: into mutter's window.

usage: wayland_e2e.py <path to ostrel> <path to ostrel-widget>
With OSTREL_E2E_SHOTS=<folder> it also saves screenshots of the checked moments there.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from checklist import check, summary
from xsession import X11, Display, poll

SKIPPED = 77
OUTPUT = (1280, 720)
# A colour Ostrel never draws, for the windows of another program.
OTHER_COLOUR = 0xFF00FF
WIDGET_NOTE = "does not keep the widget below other windows"


def eventually(what, probe, timeout=20.0):
    """Whether probe() comes true within `timeout` seconds."""
    try:
        poll(what, probe, timeout=timeout)
        return True
    except AssertionError:
        return False


class Compositor:
    """mutter with XWayland in a window at the top left of `outer`. It runs as long as its one
    client: a shell that writes the session's variables to a file, then reads a pipe that this
    test holds open until close()."""

    def __init__(self, outer, runtime, log):
        self.name = "ostrel-e2e-%d" % os.getpid()
        variables = os.path.join(runtime, "session.env")
        lifeline = os.path.join(runtime, "lifeline")
        os.mkfifo(lifeline)
        environment = dict(os.environ, DISPLAY=outer.name, XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory",
                           MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % OUTPUT)
        environment.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(
            ["mutter", "--wayland", "--nested", "--wayland-display", self.name, "--",
             "sh", "-c", 'env > "$0.part" && mv "$0.part" "$0" && exec cat "$1" > /dev/null', variables, lifeline],
            env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        poll("the compositor", lambda: os.path.exists(variables) or self.process.poll() is not None, timeout=30)
        if self.process.poll() is not None:
            raise AssertionError("mutter ended with status %d" % self.process.returncode)
        self.lifeline = poll("the compositor's client", lambda: self._hold(lifeline))
        with open(variables) as lines:
            self.session = dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)

    @staticmethod
    def _hold(fifo):
        """The writing end of `fifo` once its reader has opened it, else None."""
        try:
            return os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            return None

    def close(self):
        os.close(self.lifeline)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Session:
    """The clients' side of the nested session: its variables, its programs, and the X11 requests
    made on XWayland."""

    def __init__(self, compositor, home, runtime):
        self.home = home
        self.environment = dict(os.environ)
        self.environment.pop("QT_QPA_PLATFORM", None)
        self.environment.update(
            HOME=home, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=compositor.name,
            DISPLAY=compositor.session["DISPLAY"], XAUTHORITY=compositor.session["XAUTHORITY"],
            XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"))
        # Xlib, here as for the clients, finds XWayland's cookie through XAUTHORITY.
        os.environ["XAUTHORITY"] = self.environment["XAUTHORITY"]
        self.x11 = X11(self.environment["DISPLAY"])
        self.started = []

    def start(self, command, errors=None, **variables):
        """Starts `command` in the session; its standard error goes to the file `errors`, if named."""
        stderr = open(os.path.join(self.home, errors), "w") if errors else subprocess.DEVNULL
        process = subprocess.Popen(command, env=dict(self.environment, **variables), stdout=subprocess.DEVNULL,
                                   stderr=stderr)
        if errors:
            stderr.close()
        self.started.append(process)
        return process

    def errors(self, name):
        with open(os.path.join(self.home, name)) as text:
            return text.read()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.environment, capture_output=True,
                              text=True).stdout.split()

    def windows(self, pid):
        """The visible X11 windows of process `pid` under XWayland."""
        return [int(window) for window in self.xdotool("search", "--onlyvisible", "--pid", str(pid))]

    def first_window(self, what, process, timeout=20.0):
        return poll(what, lambda: next(iter(self.windows(process.pid)), None), timeout=timeout)

    def geometry(self, window):
        """(x, y, width, height) of `window` on the output, or None once it is gone."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", str(window)):
            key, _, value = line.partition("=")
            values[key] = int(value)
        if not {"X", "Y", "WIDTH", "HEIGHT"} <= values.keys():
            return None
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def other_window(self, x, y, width, height):
        """A plain window of another program, all in OTHER_COLOUR, placed at (x, y): its process
        and its window."""
        colour = "#%06x" % OTHER_COLOUR
        title = "other-%d" % len(self.started)
        process = self.start(["xlogo", "-title", title, "-bg", colour, "-fg", colour,
                              "-geometry", "%dx%d+%d+%d" % (width, height, x, y)])
        found = poll("the other window", lambda: self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title))
        return process, int(found[0])

    def close(self):
        for process in self.started:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Screen:
    """What a person sees: the outer X server's screen, with mutter's output at its top left, and
    the pointer and buttons that mutter takes its input from."""

    def __init__(self, outer):
        self.outer = outer
        self.x11 = X11(outer.name)

    def pixels(self, points):
        return [self.x11.screen_pixel(x, y) for x, y in points]

    def pointer(self, *actions):
        """xdotool's pointer actions, such as ("mousemove", "--sync", "10", "20"), on the outer screen."""
        subprocess.run(["xdotool", *actions], env=dict(os.environ, DISPLAY=self.outer.name))

    def move_to(self, point):
        self.pointer("mousemove", "--sync", str(point[0]), str(point[1]))

    def screenshot(self, name):
        folder = os.environ.get("OSTREL_E2E_SHOTS")
        if not folder or not shutil.which("convert"):
            return
        os.makedirs(folder, exist_ok=True)
        dump = subprocess.run(["xwd", "-root", "-silent", "-display", self.outer.name], capture_output=True).stdout
        subprocess.run(["convert", "xwd:-", "-crop", "%dx%d+0+0" % OUTPUT, os.path.join(folder, name)], input=dump)


def centre(geometry):
    x, y, width, height = geometry
    return x + width // 2, y + height // 2


def hex_colours(pixels):
    return " ".join("none" if pixel is None else "%06x" % pixel for pixel in pixels)


def write_settings(home):
    """English, quiet hours off, no sound, a reminder every minute: the overlay comes a minute
    after start, the shortest wait the settings allow."""
    data = os.path.join(home, ".local/share/Ostrel")
    os.makedirs(data)
    with open(os.path.join(data, "settings.json"), "w") as settings:
        json.dump({"language": "en", "reminderIntervalMinutes": 1, "quietHoursEnabled": False,
                   "soundEnabled": False}, settings)


def check_widget(session, screen, widget_path):
    widget = session.start([widget_path, "--family", "small"], errors="widget-xwayland.err")
    window = session.first_window("the widget's window", widget)
    placed = poll("the widget placed", lambda: session.geometry(window))

    # What the widget draws at its centre is on screen: nothing covers it.
    start = centre(placed)

    def shown():
        drawn = session.x11.pixel(window, placed[2] // 2, placed[3] // 2)
        return drawn is not None and screen.pixels([start]) == [drawn]
    poll("the widget on screen", shown)

    # Pressed and dragged in ten steps; the window follows from where the compositor's move began.
    drag = (150, 90)
    steps = [(start[0] + drag[0] * step // 10, start[1] + drag[1] * step // 10) for step in range(1, 11)]
    screen.move_to(start)
    screen.pointer("mousedown", "1")
    for point in steps[:2]:
        screen.move_to(point)
    eventually("the move to begin", lambda: session.geometry(window)[:2] != placed[:2], timeout=10)
    for point in steps[2:]:
        screen.move_to(point)
    screen.pointer("mouseup", "1")

    def moved():
        x, y = (session.geometry(window) or placed)[:2]
        return x - placed[0] >= drag[0] // 2 and y - placed[1] >= drag[1] // 2
    check("dragging the widget moves it with the pointer", eventually("the widget to follow", moved),
          "from %s to %s" % (placed, session.geometry(window)))

    # Another window placed over the widget, then the widget activated: it stays below.
    x, y, width, height = poll("the widget's new place", lambda: session.geometry(window))
    other, other_window = session.other_window(x - 20, y - 20, width + 40, height + 40)
    # Points of the widget under the other window's content (its title bar may sit higher).
    ox, oy, ow, oh = poll("the other window placed", lambda: session.geometry(other_window))
    left, top = max(x, ox) + 5, max(y, oy) + 5
    right, bottom = min(x + width, ox + ow) - 5, min(y + height, oy + oh) - 5
    inside = [(left, top), ((left + right) // 2, (top + bottom) // 2), (right, bottom)]
    eventually("the other window drawn", lambda: screen.pixels(inside) == [OTHER_COLOUR] * 3)
    session.xdotool("windowactivate", str(window))
    poll("the widget active", lambda: session.xdotool("getactivewindow") == [str(window)])
    screen.screenshot("xwayland-widget-below.png")
    seen = screen.pixels(inside)
    check("the widget stays below a window placed over it, even when activated",
          seen == [OTHER_COLOUR] * 3, hex_colours(seen))
    other.terminate()

    widget.terminate()
    widget.wait(timeout=10)
    errors = session.errors("widget-xwayland.err")
    check("through XWayland the widget makes no Wayland note", WIDGET_NOTE not in errors, errors)


def check_native_widget(session, widget_path):
    widget = session.start([widget_path, "--family", "small"], errors="widget-wayland.err",
                           QT_QPA_PLATFORM="wayland")
    eventually("the widget's note on Wayland", lambda: WIDGET_NOTE in session.errors("widget-wayland.err"))
    widget.terminate()
    widget.wait(timeout=10)
    errors = session.errors("widget-wayland.err")
    check("on Wayland itself the widget says once that the desktop does not keep it below",
          errors.count(WIDGET_NOTE) == 1, errors)


def check_overlay(session, screen, app):
    def overlay():
        return next((window for window in session.windows(app.pid)
                     if (session.geometry(window) or ())[2:] == OUTPUT), None)
    desktop = screen.pixels([(2, 2)])
    window = poll("the reminder overlay, a minute after start", overlay, timeout=120)
    # The compositor fades a new window in; what counts is what stays.
    eventually("the overlay drawn to the edge", lambda: screen.pixels([(2, 2)]) != desktop, timeout=5)
    check("the reminder overlay covers the whole output", session.geometry(window) == (0, 0) + OUTPUT,
          str(session.geometry(window)))

    _, other = session.other_window(200, 150, 400, 300)
    session.xdotool("windowactivate", str(other))
    poll("the other window active", lambda: session.xdotool("getactivewindow") == [str(other)])
    screen.screenshot("xwayland-overlay-above.png")
    seen = screen.pixels([(400, 300), (210, 160), (590, 440)])
    check("the reminder overlay stays above a window opened after it, even when that one is active",
          None not in seen and OTHER_COLOUR not in seen, hex_colours(seen))


def main():
    ostrel, widget = sys.argv[1], sys.argv[2]
    missing = [name for name in ("mutter", "Xwayland", "xlogo", "xwd") if not shutil.which(name)]
    if missing:
        print("SKIP  not installed: " + ", ".join(missing))
        return SKIPPED

    home = tempfile.mkdtemp(prefix="ostrel-wayland-e2e-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    write_settings(home)
    outer = Display()
    compositor = session = None
    try:
        with open(os.path.join(home, "mutter.log"), "w") as log:
            compositor = Compositor(outer, runtime, log)
        session = Session(compositor, home, runtime)
        screen = Screen(outer)

        app = session.start([ostrel])

        def main_window():
            return next((window for window in session.windows(app.pid)
                         if session.xdotool("getwindowname", str(window)) == ["Ostrel"]), None)
        on_xwayland = eventually("Ostrel's main window under XWayland", main_window)
        check("with WAYLAND_DISPLAY and DISPLAY set, Ostrel runs through XWayland", on_xwayland)
        if on_xwayland:
            # Closed, it leaves the desktop to the widget; Ostrel keeps running for the reminder.
            session.x11.close_window(main_window())
            poll("the main window to close", lambda: main_window() is None)
            check_widget(session, screen, widget)
            check_native_widget(session, widget)
            check_overlay(session, screen, app)
    except AssertionError as error:
        check(str(error), False)
    finally:
        if session:
            session.close()
        if compositor:
            compositor.close()
        outer.close()
        shutil.rmtree(home, ignore_errors=True)

    return summary()


if __name__ == "__main__":
    sys.exit(main())
