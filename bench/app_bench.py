#!/usr/bin/env python3
"""Measures the real `ostrel` on a private X server: launch to the first painted main window,
memory after 10 s, CPU and wakeups over an idle minute with the window open and closed.

usage: app_bench.py <path to ostrel> [idle seconds]
OSTREL_BENCH_LANGUAGE (an interface language such as "en"; the default language otherwise)
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import X11, Display, main_window, poll  # noqa: E402

# The sidebar's light background (Theme.body), the first thing painted at this point.
SIDEBAR_BODY = 0xDFE2DC
SIDEBAR_POINT = (100, 600)


def memory(pid):
    values = {}
    with open("/proc/%d/smaps_rollup" % pid) as rollup:
        for line in rollup:
            key, _, rest = line.partition(":")
            if key in ("Rss", "Pss"):
                values[key] = int(rest.split()[0]) / 1024
    return values["Rss"], values["Pss"]


def font_files(pid):
    """The font files the process has mapped, by name."""
    with open("/proc/%d/maps" % pid) as maps:
        paths = {line.split(None, 5)[-1].strip() for line in maps}
    return sorted(os.path.basename(path) for path in paths if path.endswith((".ttf", ".ttc", ".otf")))


def threads(pid):
    """Per thread: nanoseconds on a CPU and context switches (each one the thread going to sleep
    and being woken again), from the scheduler's own counters."""
    counts = {}
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
                running, _, _ = schedstat.read().split()
            with open("/proc/%d/task/%s/status" % (pid, task)) as status:
                switches = sum(int(line.split()[1]) for line in status
                               if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
            counts[task] = (int(running), switches)
        except FileNotFoundError:
            pass
    return counts


def idle(pid, seconds):
    before, started = threads(pid), time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - started
    after = threads(pid)
    # Threads that started meanwhile count from zero; those that ended are lost with their counts.
    cpu = sum(running - before.get(task, (0, 0))[0] for task, (running, _) in after.items())
    switches = sum(count - before.get(task, (0, 0))[1] for task, (_, count) in after.items())
    return 100 * cpu / 1e9 / elapsed, switches / elapsed


def first_paint(ostrel, environment, x11):
    started = time.monotonic()
    app = subprocess.Popen([ostrel], env=environment, stderr=subprocess.DEVNULL)
    window = poll("the main window", lambda: main_window(app.pid), timeout=30, interval=0.002)
    poll("the first paint", lambda: x11.pixel(window, *SIDEBAR_POINT) == SIDEBAR_BODY, timeout=30, interval=0.002)
    return app, window, (time.monotonic() - started) * 1000


def main():
    ostrel = sys.argv[1]
    idle_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    display = Display()
    x11 = X11(display.name)
    home = tempfile.mkdtemp(prefix="ostrel-bench-")
    environment = dict(os.environ)
    environment.pop("QT_QPA_PLATFORM", None)
    environment.update(HOME=home, DISPLAY=display.name, XDG_RUNTIME_DIR=home,
                       XDG_DATA_HOME=os.path.join(home, ".local/share"),
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"))
    os.environ["DISPLAY"] = display.name
    language = os.environ.get("OSTREL_BENCH_LANGUAGE")
    if language:
        data = os.path.join(home, ".local/share/Ostrel")
        os.makedirs(data)
        with open(os.path.join(data, "settings.json"), "w") as settings:
            json.dump({"language": language}, settings)
    try:
        # Launch time: the first run creates the data files and, where the bus can start the
        # desktop's portal, finds it not yet running; the others start warm.
        launches = []
        for _ in range(5):
            app, window, milliseconds = first_paint(ostrel, environment, x11)
            launches.append(milliseconds)
            app.terminate()
            app.wait()
        print("launch to first painted window: median %.0f ms (min %.0f, max %.0f, 5 runs; first %.0f ms)"
              % (statistics.median(launches), min(launches), max(launches), launches[0]))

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
        print("window closed, fonts mapped: " + ", ".join(font_files(app.pid)))
        cpu, wakes = idle(app.pid, idle_seconds)
        print("window closed, idle %.0f s: CPU %.3f %% of one core, %.2f wakeups/s" % (idle_seconds, cpu, wakes))
        app.terminate()
        app.wait()
    finally:
        display.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
