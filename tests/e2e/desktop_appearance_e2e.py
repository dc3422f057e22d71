#!/usr/bin/env python3
"""End to end against the desktop's real settings portal: xdg-desktop-portal with its GTK backend
and dconf, on a private X server and a private session bus that this test brings up itself and
whose only services are those three. The real `ostrel` (appearance "System") and two real
`ostrel-widget`s follow `gsettings set org.gnome.desktop.interface color-scheme` while they run.

usage: desktop_appearance_e2e.py <path to ostrel> <path to ostrel-widget>
Exits 77 (skipped) when the portal, its GTK backend or dconf is not installed.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from checklist import check, summary
from xsession import X11, Display, main_window, poll, xdotool

SKIPPED = 77
# The bus names the test's bus may start, with the Debian package that installs each.
SERVICES = {"org.freedesktop.portal.Desktop": "xdg-desktop-portal",
            "org.freedesktop.impl.portal.desktop.gtk": "xdg-desktop-portal-gtk",
            "ca.desrt.dconf": "dconf-service"}
# Theme.board, the main window's backdrop, and WidgetTheme.surfaceTop, the top of the widget's ground.
BOARD = {"light": 0xE7E8E3, "dark": 0x171B18}
WIDGET_TOP = {"light": 0xF8F9F5, "dark": 0x202622}


def expect(name, probe, detail=lambda: "", timeout=10):
    """Checks that probe() comes true within `timeout` seconds."""
    try:
        poll(name, probe, timeout=timeout)
        check(name, True)
    except AssertionError:
        check(name, False, detail())


def installed_service_file(name):
    data_dirs = os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share"
    for folder in data_dirs.split(":"):
        path = os.path.join(folder, "dbus-1", "services", name + ".service")
        if os.path.isfile(path):
            return path
    return None


def close_to(value, expected, tolerance=3):
    """Whether two 0xRRGGBB values differ by at most `tolerance` in every channel."""
    return value is not None and all(abs((value >> shift & 0xFF) - (expected >> shift & 0xFF)) <= tolerance
                                     for shift in (16, 8, 0))


class SessionBus:
    """A dbus-daemon of this test whose service folder holds copies of the installed service files
    of the portal, its GTK backend and dconf, so the bus starts them, and only them, on demand
    in the test's environment."""

    def __init__(self, home, service_files, environment):
        services = os.path.join(home, "dbus-services")
        os.makedirs(services)
        for path in service_files:
            shutil.copy(path, services)
        config = os.path.join(home, "session-bus.conf")
        with open(config, "w", encoding="utf-8") as out:
            out.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%s</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % (home, services))
        self.environment = environment
        self.daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config],
                                       env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            raise RuntimeError("dbus-daemon did not start")
        environment["DBUS_SESSION_BUS_ADDRESS"] = self.address

    def owner_pid(self, name):
        reply = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                "--object-path", "/org/freedesktop/DBus",
                                "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", name],
                               env=self.environment, capture_output=True, text=True)
        # "(uint32 1234,)"
        words = reply.stdout.replace(",", " ").replace(")", " ").split()
        return int(words[-1]) if reply.returncode == 0 and words else None

    def close(self):
        # The services the bus started are this test's too: end them by their ids, then the bus.
        for pid in filter(None, (self.owner_pid(name) for name in SERVICES)):
            try:
                os.kill(pid, 15)
            except ProcessLookupError:
                pass
        self.daemon.terminate()
        self.daemon.wait()


def gsettings(environment, *arguments):
    return subprocess.run(["gsettings", *arguments], env=environment, capture_output=True, text=True, timeout=20)


def set_scheme(environment, value):
    result = gsettings(environment, "set", "org.gnome.desktop.interface", "color-scheme", value)
    if result.returncode != 0:
        raise AssertionError("gsettings set failed: " + result.stderr)


def widget_window(pid):
    found = xdotool("search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^Ostrel Widget$")
    return int(found[0]) if found else None


def geometry(window):
    values = dict(line.partition("=")[::2] for line in
                  subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                                 capture_output=True, text=True).stdout.splitlines())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def main():
    ostrel, widget = sys.argv[1], sys.argv[2]
    service_files = [installed_service_file(name) for name in SERVICES]
    tools = [tool for tool in ("dbus-daemon", "gdbus", "gsettings", "Xvfb", "xdotool") if not shutil.which(tool)]
    if not all(service_files) or tools:
        missing = [SERVICES[name] for name, path in zip(SERVICES, service_files) if not path] + tools
        print("SKIP  not installed: " + ", ".join(missing))
        return SKIPPED

    home = tempfile.mkdtemp(prefix="ostrel-portal-e2e-")
    display = Display()
    os.environ["DISPLAY"] = display.name
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP")}
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    environment.update(HOME=home, DISPLAY=display.name, XDG_RUNTIME_DIR=runtime,
                       XDG_DATA_HOME=os.path.join(home, ".local/share"),
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"),
                       GSETTINGS_BACKEND="dconf", NO_AT_BRIDGE="1")
    # The portal takes its GTK backend only on a desktop that backend names; the programs under
    # test run without it, as on a bare window manager.
    bus = SessionBus(home, service_files, dict(environment, XDG_CURRENT_DESKTOP="GNOME"))
    environment["DBUS_SESSION_BUS_ADDRESS"] = bus.address
    os.makedirs(os.path.join(home, ".local/share/Ostrel"))
    with open(os.path.join(home, ".local/share/Ostrel/settings.json"), "w", encoding="utf-8") as settings:
        json.dump({"themePreference": "system"}, settings)

    x11 = X11(display.name)
    programs = []

    def start(*command):
        program = subprocess.Popen(list(command), env=environment, stderr=subprocess.DEVNULL)
        programs.append(program)
        return program

    def start_widget(x):
        program = start(widget, "--family", "medium")
        window = poll("the widget's window", lambda: widget_window(program.pid))
        # No window manager places it: move it clear of the main window so its pixels can be read.
        xdotool("windowmove", "--sync", str(window), str(x), "800")
        return window

    def board(window):
        width, height = geometry(window)
        return x11.pixel(window, width - 6, height - 6)

    def shows(window, scheme):
        return board(window) == BOARD[scheme]

    def widget_shows(window, scheme):
        return close_to(x11.pixel(window, 4, 4), WIDGET_TOP[scheme])

    try:
        # dconf through its service, or a change would not leave the process that made it.
        set_scheme(environment, "prefer-light")
        persisted = gsettings(environment, "get", "org.gnome.desktop.interface", "color-scheme").stdout.strip()
        if persisted != "'prefer-light'":
            print("SKIP  GSettings does not keep its values here (no dconf backend): " + persisted)
            return SKIPPED
        set_scheme(environment, "default")

        # The portal is not running yet: the programs' first reads start it.
        app = start(ostrel)
        window = poll("the main window", lambda: main_window(app.pid))
        first_widget = start_widget(100)
        expect("with no preference the window and the widget are light",
               lambda: shows(window, "light") and widget_shows(first_widget, "light"),
               lambda: "board %s, widget %s" % (hex(board(window) or 0), hex(x11.pixel(first_widget, 4, 4) or 0)))

        set_scheme(environment, "prefer-dark")
        expect("the main window turns dark while running", lambda: shows(window, "dark"),
               lambda: "board " + hex(board(window) or 0))
        expect("a running widget turns dark", lambda: widget_shows(first_widget, "dark"),
               lambda: "widget " + hex(x11.pixel(first_widget, 4, 4) or 0))

        # A widget started now reads the preference from the portal (its older "Read" here).
        second_widget = start_widget(500)
        expect("a widget started while the desktop is dark starts dark", lambda: widget_shows(second_widget, "dark"),
               lambda: "widget " + hex(x11.pixel(second_widget, 4, 4) or 0))

        set_scheme(environment, "default")
        expect("back to no preference, all of them are light again",
               lambda: shows(window, "light") and widget_shows(first_widget, "light")
               and widget_shows(second_widget, "light"))

        # A click on a widget hands "ostrel://open" to the running application, which shows its
        # closed window again; nothing here handles the scheme through the desktop.
        x11.close_window(window)
        poll("the window to close", lambda: main_window(app.pid) is None)
        xdotool("mousemove", "--sync", "--window", str(second_widget), "180", "85")
        xdotool("click", "1")
        expect("a click on the widget brings the running application's window back", lambda: main_window(app.pid))
    except AssertionError as error:
        check(str(error), False)
    finally:
        for program in programs:
            if program.poll() is None:
                program.terminate()
                program.wait()
        bus.close()
        display.close()
        shutil.rmtree(home, ignore_errors=True)

    return summary()


if __name__ == "__main__":
    sys.exit(main())
