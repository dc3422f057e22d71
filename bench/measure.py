"""What the benchmarks share: a private X server, a fresh home for the program, and the
scheduler's own counters of CPU time and wakeups of a process and all its threads."""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import X11, Display, main_window, poll, press, xdotool  # noqa: E402,F401

# Seconds between 1970 and 2001, the programs' reference date.
REFERENCE_UNIX_SECONDS = 978307200

# The sidebar's light background (Theme.body), the first thing painted at this point.
SIDEBAR_BODY = 0xDFE2DC
SIDEBAR_POINT = (100, 600)


def memory(pid):
    """Resident and proportional set sizes in MB."""
    values = {}
    with open("/proc/%d/smaps_rollup" % pid) as rollup:
        for line in rollup:
            key, _, rest = line.partition(":")
            if key in ("Rss", "Pss"):
                values[key] = int(rest.split()[0]) / 1024
    return values["Rss"], values["Pss"]


def threads(pid):
    """Per thread: nanoseconds on a CPU and wakeups (voluntary context switches: each one the
    thread going to sleep and being woken again), from the scheduler's own counters. Switches
    forced by other busy programs on the machine are not the program's wakeups and not counted."""
    counts = {}
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
                running, _, _ = schedstat.read().split()
            with open("/proc/%d/task/%s/status" % (pid, task)) as status:
                switches = sum(int(line.split()[1]) for line in status
                               if line.startswith("voluntary_ctxt_switches"))
            counts[task] = (int(running), switches)
        except FileNotFoundError:
            pass
    return counts


def cpu_nanoseconds(pid):
    return sum(running for running, _ in threads(pid).values())


def since(before, after):
    """CPU nanoseconds and wakeups of all threads between two readings of `threads`."""
    # Threads that started meanwhile count from zero; those that ended are lost with their counts.
    cpu = sum(running - before.get(task, (0, 0))[0] for task, (running, _) in after.items())
    switches = sum(count - before.get(task, (0, 0))[1] for task, (_, count) in after.items())
    return cpu, switches


def idle(pid, seconds):
    """Percent of one core and wakeups a second over `seconds`."""
    before, started = threads(pid), time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - started
    cpu, switches = since(before, threads(pid))
    return 100 * cpu / 1e9 / elapsed, switches / elapsed


class Home:
    """A fresh home folder with the XDG folders inside it, and the environment that uses it."""

    def __init__(self, display):
        self.path = tempfile.mkdtemp(prefix="ostrel-bench-")
        self.environment = dict(os.environ)
        self.environment.pop("QT_QPA_PLATFORM", None)
        self.environment.update(HOME=self.path, DISPLAY=display.name, XDG_RUNTIME_DIR=self.path,
                                XDG_DATA_HOME=os.path.join(self.path, ".local/share"),
                                XDG_CONFIG_HOME=os.path.join(self.path, ".config"),
                                XDG_CACHE_HOME=os.path.join(self.path, ".cache"))

    def data_file(self, name):
        folder = os.path.join(self.environment["XDG_DATA_HOME"], "Ostrel")
        os.makedirs(folder, exist_ok=True)
        return os.path.join(folder, name)

    def write_json(self, name, value):
        with open(self.data_file(name), "w") as out:
            json.dump(value, out)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def first_paint(ostrel, environment, x11, timeout=30):
    """Starts `ostrel` and waits for its main window to show the sidebar: the process, the
    window and the milliseconds from the start."""
    started = time.monotonic()
    app = subprocess.Popen([ostrel], env=environment, stderr=subprocess.DEVNULL)
    window = poll("the main window", lambda: main_window(app.pid), timeout=timeout, interval=0.002)
    poll("the first paint", lambda: x11.pixel(window, *SIDEBAR_POINT) == SIDEBAR_BODY, timeout=timeout,
         interval=0.002)
    return app, window, (time.monotonic() - started) * 1000


def arguments():
    """The program to measure, seconds per figure (20) and runs per figure (3), from the command line."""
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    return sys.argv[1], seconds, runs


def median_line(label, runs, unit_format):
    """One figure as the median of its runs, with the runs beside it."""
    middle = statistics.median(runs)
    return "%s: %s (runs: %s)" % (label, unit_format % middle, ", ".join(unit_format % run for run in runs))
