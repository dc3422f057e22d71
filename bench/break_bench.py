#!/usr/bin/env python3
"""Measures the real `ostrel` during a running break on a private 1920×1080 X server: CPU and
wakeups with the Rest page showing, then with the full-screen rest showing each effect.

usage: break_bench.py <path to ostrel> [seconds per figure] [runs]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import arguments, X11, Display, Home, first_paint, idle, median_line, poll, press, xdotool  # noqa: E402

EFFECTS = ["soundRipple", "pixelPets", "breathingAura", "fireflies"]
# The Rest page's full-screen button in the English layout of the window's first size.
FULL_SCREEN_BUTTON = (1022, 73)
SCREEN = (1920, 1080)


def full_screen_window(pid):
    for window in xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", ""):
        geometry = xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in geometry if "=" in line)
        if (int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))) == SCREEN:
            return int(window)
    return None


def one_run(ostrel, display, x11, effect, seconds):
    home = Home(display)
    home.write_json("settings.json", {"language": "en", "reminderEffect": effect})
    app, window, _ = first_paint(ostrel, home.environment, x11)
    try:
        # Ctrl+Shift+Space starts a break, which shows the Rest page.
        press(window, "ctrl+shift+space")
        time.sleep(2)
        rest_page = idle(app.pid, seconds)
        xdotool("mousemove", "--window", str(window), *map(str, FULL_SCREEN_BUTTON), "click", "1")
        poll("the full-screen rest", lambda: full_screen_window(app.pid), timeout=10)
        time.sleep(2)
        full_screen = idle(app.pid, seconds)
        return rest_page, full_screen
    finally:
        app.terminate()
        app.wait()
        home.remove()


def main():
    ostrel, seconds, runs = arguments()
    display = Display("%dx%dx24" % SCREEN)
    x11 = X11(display.name)
    os.environ["DISPLAY"] = display.name
    try:
        rest_pages = []
        for effect in EFFECTS:
            results = [one_run(ostrel, display, x11, effect, seconds) for _ in range(runs)]
            rest_pages += [rest for rest, _ in results]
            print(median_line("full-screen rest, %-13s CPU" % effect, [full[0] for _, full in results], "%.1f %%"))
            print(median_line("full-screen rest, %-13s wakeups" % effect, [full[1] for _, full in results], "%.0f/s"))
        print(median_line("Rest page, break running, CPU", [cpu for cpu, _ in rest_pages], "%.2f %%"))
        print(median_line("Rest page, break running, wakeups", [wakes for _, wakes in rest_pages], "%.0f/s"))
    finally:
        display.close()


if __name__ == "__main__":
    main()
