#!/usr/bin/env python3
"""Measures the real `ostrel` on a private X server: launch to the first painted main window,
memory after 10 s, CPU and wakeups over an idle minute with the window open and closed.

usage: app_bench.py <path to ostrel> [idle seconds] [language: en, zh-Hans, …]
"""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import X11, Display, Home, idle, main_window, memory, poll  # noqa: E402

# The sidebar's light background (Theme.body), the first thing painted at this point.
SIDEBAR_BODY = 0xDFE2DC
SIDEBAR_POINT = (100, 600)


def first_paint(ostrel, environment, x11):
    started = time.monotonic()
    app = subprocess.Popen([ostrel], env=environment, stderr=subprocess.DEVNULL)
    window = poll("the main window", lambda: main_window(app.pid), timeout=30, interval=0.002)
    poll("the first paint", lambda: x11.pixel(window, *SIDEBAR_POINT) == SIDEBAR_BODY, timeout=30, interval=0.002)
    return app, window, (time.monotonic() - started) * 1000


def main():
    ostrel = sys.argv[1]
    idle_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    language = sys.argv[3] if len(sys.argv) > 3 else "en"
    display = Display()
    x11 = X11(display.name)
    home = Home(display)
    environment = home.environment
    home.write_json("settings.json", {"language": language})
    os.environ["DISPLAY"] = display.name
    try:
        # Launch time: the first run creates the data files, the others start warm.
        launches = []
        for _ in range(5):
            app, window, milliseconds = first_paint(ostrel, environment, x11)
            launches.append(milliseconds)
            app.terminate()
            app.wait()
        print("language %s" % language)
        print("launch to first painted window: median %.0f ms (min %.0f, max %.0f, 5 runs)"
              % (statistics.median(launches), min(launches), max(launches)))

        app, window, _ = first_paint(ostrel, environment, x11)
        time.sleep(10)
        rss, pss = memory(app.pid)
        print("window open,   after 10 s: RSS %.1f MB, PSS %.1f MB" % (rss, pss))
        cpu, wakes = idle(app.pid, idle_seconds)
        print("window open,   idle %.0f s: CPU %.3f %% of one core, %.2f wakeups/s" % (idle_seconds, cpu, wakes))

        x11.close_window(window)
        poll("the window to close", lambda: main_window(app.pid) is None)
        time.sleep(10)
        rss, pss = memory(app.pid)
        print("window closed, after 10 s: RSS %.1f MB, PSS %.1f MB" % (rss, pss))
        cpu, wakes = idle(app.pid, idle_seconds)
        print("window closed, idle %.0f s: CPU %.3f %% of one core, %.2f wakeups/s" % (idle_seconds, cpu, wakes))
        app.terminate()
        app.wait()
    finally:
        display.close()
        home.remove()


if __name__ == "__main__":
    main()
