#!/usr/bin/env python3
"""Measures Calvento against its baselines from outside the process and prints one table.

Run through scripts/bench, which builds everything and provides the private session bus, the
null audio sink and the Xvfb display (CALVENTO_TEST_DISPLAY) this expects.

Times come from Qt's scene-graph timing lines (QSG_RENDER_TIMING, stamped with the monotonic
clock by QT_MESSAGE_PATTERN) against the same clock read here; CPU, context switches and peak
memory come from /proc. Each figure is the median of several runs, Calvento and its baseline
taking turns.
"""

import argparse
import os
import queue
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

STAMP = re.compile(r"^\s*(\d+\.\d+) ")
# A frame the render loop finished; it drew something only if the renderer ran for it.
FRAME = re.compile(r"frame rendered", re.IGNORECASE)
RENDERER = "time in renderer"
READY = "✅ App démarrée et configurée"
SCHEDULED = "📱 Scheduling call from"
TIMER_FIRED = "⏰ Timer fired"
ANSWERED = "☎️ Call answered"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
SERVICE = "com.calvento.Calvento"
OBJECT_PATH = "/com/calvento/Calvento"
# seconds each request to the running app waits for it to be idle
SETTLE = 0.25


class Process:
    """A program whose output lines are stamped with the monotonic clock as they arrive."""

    def __init__(self, argv, env):
        self.started = time.monotonic()
        self.proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.lines = queue.Queue()
        self.frames = []  # monotonic seconds of each frame the scene graph rendered
        for stream in (self.proc.stdout, self.proc.stderr):
            threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        drawn = False
        for raw in iter(stream.readline, b""):
            line = raw.decode("utf-8", "replace").rstrip("\n")
            stamp = time.monotonic()
            if RENDERER in line:
                drawn = True
            elif FRAME.search(line):
                match = STAMP.match(line)
                if drawn and match:
                    self.frames.append(float(match.group(1)))
                drawn = False
            self.lines.put((stamp, line))

    @property
    def pid(self):
        return self.proc.pid

    def wait_line(self, text, timeout=30.0):
        """The arrival time of the next line containing `text`."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no line with {text!r}")
            try:
                stamp, line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            if text in line:
                return stamp

    def wait_frame(self, after, timeout=30.0):
        """The time of the first frame rendered at or after `after`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for frame in list(self.frames):
                if frame >= after - 0.001:
                    return frame
            time.sleep(0.002)
        raise TimeoutError("no frame")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def context_switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def peak_memory_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmHWM")


def sample(pid, seconds):
    """CPU milliseconds and wake-ups per second over `seconds`."""
    cpu, switches = cpu_seconds(pid), context_switches(pid)
    time.sleep(seconds)
    return ((cpu_seconds(pid) - cpu) * 1000, (context_switches(pid) - switches) / seconds)


class Bench:
    def __init__(self, args):
        self.args = args
        self.home = tempfile.mkdtemp(prefix="calvento-bench.")
        env = dict(os.environ)
        for key in ("QT_QPA_PLATFORM", "QT_LOGGING_RULES", "QT_QUICK_BACKEND"):
            env.pop(key, None)
        display = os.environ.get("CALVENTO_TEST_DISPLAY") or os.environ.get("DISPLAY")
        if not display:
            sys.exit("bench: no X display; run through scripts/bench")
        env.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QSG_RENDER_TIMING": "1",
            # The software renderer prints its frame timing only under its logging category.
            "QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true;qt.scenegraph.time.renderer=true",
            "QT_MESSAGE_PATTERN": "%{time boot} %{message}",
            "HOME": self.home,
            "XDG_CONFIG_HOME": f"{self.home}/.config",
            "XDG_DATA_HOME": f"{self.home}/.local/share",
            "XDG_STATE_HOME": f"{self.home}/.local/state",
            "XDG_CACHE_HOME": f"{self.home}/.cache",
            "LC_ALL": "C.UTF-8",
        })
        self.env = env
        self.started = []

    def start(self, argv):
        process = Process(argv, self.env)
        self.started.append(process)
        return process

    def stop_all(self):
        """Ends whatever a failed measure left running, and waits for the app's name to go."""
        for process in self.started:
            process.stop()
        self.started.clear()
        subprocess.run([self.args.client, "cancel"], env=self.env, capture_output=True)
        self.wait_gone()

    def app(self, *arguments):
        return self.start([self.args.app, *arguments])

    def command(self, *arguments):
        return subprocess.run([self.args.client, *arguments], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              stdin=subprocess.DEVNULL, timeout=30, check=True)

    def baseline(self, name, *arguments):
        return self.start([os.path.join(self.args.baselines, name), *arguments])

    def wait_gone(self):
        """Until no app holds the name, so that the next run starts cold."""
        for _ in range(200):
            probe = subprocess.run(
                ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                 "--object-path", "/org/freedesktop/DBus", "--method",
                 "org.freedesktop.DBus.NameHasOwner", SERVICE],
                env=self.env, capture_output=True, text=True)
            if "false" in probe.stdout:
                return
            time.sleep(0.05)

    def alternate(self, calvento, baseline, runs):
        """Median of each, the two taking turns."""
        ours, theirs = [], []
        for _ in range(runs):
            ours.append(calvento())
            self.wait_gone()
            if baseline:
                theirs.append(baseline())
        return ours, theirs

    # Each measure returns one figure, or a tuple of figures.

    def first_frame_app(self):
        p = self.app()
        try:
            return (p.wait_frame(p.started) - p.started) * 1000
        finally:
            p.stop()

    def first_frame_baseline(self):
        p = self.baseline("bench_text_window")
        try:
            return (p.wait_frame(p.started) - p.started) * 1000
        finally:
            p.stop()

    def ring(self):
        """The call window's first frame and the timer's lateness, after the due time, cold."""
        p = self.app("--background")
        try:
            p.wait_line(READY)
            time.sleep(1.0)
            self.command("trigger", "--contact", "mom", "--delay", "immediate")
            due = p.wait_line(SCHEDULED) + 3.0
            fired = p.wait_line(TIMER_FIRED)
            frame = p.wait_frame(due)
            return ((frame - due) * 1000, (fired - due) * 1000)
        finally:
            p.stop()

    def waiting(self):
        p = self.app("--background")
        try:
            p.wait_line(READY)
            self.command("trigger", "--contact", "mom", "--delay", "ten_minutes")
            p.wait_line(SCHEDULED)
            time.sleep(2.0)
            return sample(p.pid, self.args.seconds)
        finally:
            p.stop()

    def idle_baseline(self):
        p = self.baseline("bench_text_window")
        try:
            p.wait_frame(p.started)
            time.sleep(2.0)
            return sample(p.pid, self.args.seconds)
        finally:
            p.stop()

    def window_id(self, pid, title=None):
        argv = ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)]
        if title:
            argv += ["--name", title]
        out = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=20)
        ids = out.stdout.split()
        if not ids:
            raise RuntimeError("no window")
        return ids[-1]

    def countdown(self):
        p = self.app()
        try:
            p.wait_frame(p.started)
            time.sleep(1.0)
            window = self.window_id(p.pid)
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                      env=self.env, capture_output=True, text=True).stdout
            size = dict(line.split("=") for line in geometry.split())
            width, height = int(size["WIDTH"]), int(size["HEIGHT"])
            # The activate button spans the bottom of the window.
            subprocess.run(["xdotool", "mousemove", "--window", window, str(width // 2),
                            str(height - 60), "click", "1"], env=self.env, check=True)
            p.wait_line(SCHEDULED, timeout=10)
            time.sleep(2.0)
            return sample(p.pid, self.args.seconds)
        finally:
            p.stop()

    def pulse_baseline(self):
        p = self.baseline("bench_pulse")
        try:
            p.wait_frame(p.started)
            time.sleep(3.0)
            return sample(p.pid, self.args.seconds)
        finally:
            p.stop()

    def answered(self):
        p = self.app()
        try:
            p.wait_line(READY)
            p.wait_frame(p.started)
            self.command("trigger", "--contact", "mom", "--delay", "immediate")
            due = p.wait_line(SCHEDULED) + 3.0
            p.wait_frame(due + 0.01)
            time.sleep(0.5)
            window = self.window_id(p.pid, "Call")
            subprocess.run(["xdotool", "windowfocus", window], env=self.env)
            subprocess.run(["xdotool", "key", "--window", window, "Return"], env=self.env)
            p.wait_line(ANSWERED, timeout=10)
            time.sleep(5.0)
            return peak_memory_mib(p.pid)
        finally:
            p.stop()

    def player_baseline(self):
        p = self.baseline("bench_player", self.args.recording)
        try:
            p.wait_frame(p.started)
            time.sleep(5.0)
            return peak_memory_mib(p.pid)
        finally:
            p.stop()

    def commands(self, runs):
        p = self.app("--background")
        ours, theirs = [], []
        try:
            p.wait_line(READY)
            gdbus = ["gdbus", "call", "--session", "--dest", SERVICE, "--object-path",
                     OBJECT_PATH, "--method", "org.freedesktop.Application.ActivateAction",
                     "trigger-fake-call", "[<{'contact': <'mom'>, 'delay': <'ten_minutes'>}>]", "{}"]
            # Each request finds the app idle: the work a trigger leaves for after its answer
            # (the replaced call's window and sound) would otherwise be charged to whichever
            # client sends soonest after it.
            # Both run alike and are waited for without a timeout: with one, Python polls for
            # the child's end at growing intervals (0.5, 1, 2, 4 ms ...), which rounded a 4.5 ms
            # command up to 7.5 ms.
            ours_argv = [self.args.client, "trigger", "--contact", "mom", "--delay", "ten_minutes"]
            for _ in range(runs):
                for argv, times in ((ours_argv, ours), (gdbus, theirs)):
                    time.sleep(SETTLE)
                    start = time.monotonic()
                    subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   check=True)
                    times.append((time.monotonic() - start) * 1000)
            self.command("cancel")
        finally:
            p.stop()
        return ours, theirs


def median(values):
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the app program")
    parser.add_argument("--client", required=True, help="the `calvento` command")
    parser.add_argument("--baselines", required=True, help="the folder of the baseline programs")
    parser.add_argument("--recording", required=True, help="the mp3 the answered call plays")
    parser.add_argument("--runs", type=int, default=7, help="runs of each short measure")
    parser.add_argument("--long-runs", type=int, default=3, help="runs of each 20-s measure")
    parser.add_argument("--seconds", type=float, default=20.0, help="length of a CPU sample")
    parser.add_argument("--only", default="", help="comma-separated rows: frame,ring,idle,"
                        "countdown,memory,command")
    args = parser.parse_args()
    for tool in ("xdotool", "gdbus"):
        if not shutil.which(tool):
            sys.exit(f"bench: {tool} is missing")
    bench = Bench(args)
    only = set(filter(None, args.only.split(",")))
    rows = []

    def ratio_row(what, ours, theirs, unit, baseline, goal):
        ratio = median(ours) / median(theirs)
        rows.append((what, f"{median(ours):.{unit[1]}f} {unit[0]}",
                     f"{median(theirs):.{unit[1]}f} {unit[0]} ({baseline})", ratio,
                     f"≤ {goal}", ratio <= goal))

    def frame():
        ours, theirs = bench.alternate(bench.first_frame_app, bench.first_frame_baseline,
                                       args.runs)
        ratio_row("launch to the first frame with text", ours, theirs, ("ms", 0),
                  "a window with one line of text", 1.2)

    def ring():
        results, _ = bench.alternate(bench.ring, None, args.runs)
        shown = median([r[0] for r in results])
        late = median([r[1] for r in results])
        rows.append(("the call window's first frame after the due time, first call",
                     f"{shown:.0f} ms", "—", None, "≤ 50 ms", shown <= 50))
        rows.append(("the timer's lateness", f"{late:.1f} ms", "—", None, "≤ 5 ms", late <= 5))

    def idle():
        ours, theirs = bench.alternate(bench.waiting, bench.idle_baseline, args.long_runs)
        cpu, wakes = median([r[0] for r in ours]), median([r[1] for r in ours])
        base_cpu = median([r[0] for r in theirs])
        rows.append((f"CPU while a call 10 minutes away waits, no window "
                     f"({args.seconds:.0f} s)", f"{cpu:.0f} ms, {wakes:.1f} wake-ups/s",
                     f"{base_cpu:.0f} ms (the text window, idle)", None,
                     "≤ 20 ms, ≤ 1 wake-up/s", cpu <= 20 and wakes <= 1))

    def countdown():
        ours, theirs = bench.alternate(bench.countdown, bench.pulse_baseline, args.long_runs)
        cpu, wakes = median([r[0] for r in ours]), median([r[1] for r in ours])
        base_cpu, base_wakes = median([r[0] for r in theirs]), median([r[1] for r in theirs])
        rows.append((f"CPU while the countdown sheet is on screen ({args.seconds:.0f} s)",
                     f"{cpu / 1000:.2f} s, {wakes:.0f} wake-ups/s",
                     f"{base_cpu / 1000:.2f} s, {base_wakes:.0f} wake-ups/s "
                     "(a pulsing disc and a number changing each second)",
                     cpu / base_cpu, "≤ 1.2", cpu / base_cpu <= 1.2))

    def memory():
        ours, theirs = bench.alternate(bench.answered, bench.player_baseline, args.long_runs)
        ratio_row("peak memory 5 s into an answered call", ours, theirs, ("MiB", 0),
                  "the text window playing the same mp3", 1.2)

    def command():
        ours, theirs = bench.commands(max(args.runs, 10))
        ratio_row("`calvento trigger …` to a running app, whole command", ours, theirs,
                  ("ms", 1), "`gdbus call` with the same request", 1.5)

    measures = [
        ("frame", "launch to the first frame with text", frame),
        ("ring", "the call window on time", ring),
        ("idle", "CPU while a call waits, no window", idle),
        ("countdown", "CPU while the countdown sheet is on screen", countdown),
        ("memory", "peak memory in an answered call", memory),
        ("command", "the command to a running app", command),
    ]
    try:
        # One launch first, so that first-run work (caches, defaults) is not measured.
        p = bench.app()
        p.wait_frame(p.started)
        time.sleep(1.0)
        p.stop()
        bench.wait_gone()
        for name, what, measure in measures:
            if only and name not in only:
                continue
            print(f"bench: {what}", file=sys.stderr, flush=True)
            try:
                measure()
            except Exception as error:  # one broken measure must not hide the others
                rows.append((what, f"failed: {error}", "—", None, "—", False))
            bench.stop_all()
    finally:
        bench.stop_all()
        shutil.rmtree(bench.home, ignore_errors=True)

    print("| what | Calvento | baseline | ratio | goal | met |")
    print("|---|---|---|---|---|---|")
    for what, ours, theirs, ratio, goal, met in rows:
        shown = "—" if ratio is None else f"{ratio:.2f}"
        print(f"| {what} | {ours} | {theirs} | {shown} | {goal} | {'yes' if met else 'no'} |")
    return 0 if all(row[5] for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
