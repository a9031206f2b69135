#!/usr/bin/python3
"""Soak: the real app rung CALLS times, half the calls answered and played to their end, half
declined; its resident memory, file descriptors, threads and kernel timers printed at the start,
once warm, every 50 calls and at the end. Run by bench/soak under scripts/with-services.

The app is driven as a user drives it, over the accessibility bus: a short recording made here is
imported as the custom caller's audio through the picker and its file dialog, the custom delay
is set to one second, and every call is rung with the main screen's activation button. Each
call then lasts a few seconds instead of the built-in recordings' twenty.

Usage: soak.py PROGRAM CALLS
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tests", "screens"))
from atspidriver import environment, fail, start, wait_for  # noqa: E402

RECORDING_SECONDS = 1.0
RINGING = "✅ Incoming call reported successfully"
ANSWERED = "☎️ Call answered"
ENDED = "☎️ Call ended"
SCHEDULED = "📱 Scheduling call from "


def make_recording(path):
    """A tone with a spoken-like rise and fall, 16-bit mono WAV."""
    rate = 22050
    frames = bytearray()
    for i in range(int(rate * RECORDING_SECONDS)):
        t = i / rate
        level = 0.3 * (0.6 + 0.4 * math.sin(2 * math.pi * 3 * t))
        frames += struct.pack("<h", int(32767 * level * math.sin(2 * math.pi * 220 * t)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def figures(pid, label, calls):
    with open("/proc/%d/status" % pid) as status:
        fields = dict(line.split(":", 1) for line in status if ":" in line)
    rss = int(fields["VmRSS"].split()[0])
    threads = int(fields["Threads"])
    fd_dir = "/proc/%d/fd" % pid
    fds = 0
    timers = 0
    for fd in os.listdir(fd_dir):
        fds += 1
        try:
            if os.readlink(os.path.join(fd_dir, fd)) == "anon_inode:[timerfd]":
                timers += 1
        except OSError:
            pass
    try:
        with open("/proc/%d/timers" % pid) as posix:
            timers += sum(1 for line in posix if line.startswith("ID:"))
    except OSError:
        pass
    print("%-6s calls %5d  rss %7d KiB  fds %4d  threads %3d  kernel timers %3d"
          % (label, calls, rss, fds, threads, timers), flush=True)
    return rss, fds, threads, timers


def until(check, timeout):
    """Whether `check` came true within `timeout` seconds; looked at often, so that the waits
    add little to each call."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if check():
            return True
        time.sleep(0.05)
    return False


def expect(what, check, timeout):
    if not until(check, timeout):
        fail("timed out waiting for " + what)


def key(pid, name):
    """A key pressed in the app's window that has the focus."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
    if not windows:
        fail("no window of the app")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=False)
    subprocess.run(["xdotool", "key", name], check=False)


def action(node, names):
    """Runs the first of `names` among the node's accessible actions."""
    try:
        act = node.queryAction()
        for i in range(act.nActions):
            if act.getName(i) in names:
                act.doAction(i)
                return
    except Exception as error:  # noqa: BLE001 - pyatspi raises GLib.GError
        # On a busy machine the accessibility bus may time out a reply although the app took
        # the press; the log line awaited next tells whether it did.
        print("soak: no reply from the accessibility bus (%s)" % error, flush=True)
        return
    fail('"%s" has none of the actions %s' % (node.name, names))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, calls = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    found = environment()
    if not found:
        return 1
    display, pyatspi = found

    home = tempfile.mkdtemp(prefix="calvento-soak-")
    # The file dialog opens in the working folder: the recording is the one file there.
    folder = os.path.join(home, "recordings")
    os.makedirs(folder)
    make_recording(os.path.join(folder, "soak-call.wav"))
    os.chdir(folder)
    app, screen = start(program, home, display, pyatspi)
    pid = app.process.pid
    try:
        def logged_after(mark, line):
            return line in app.collect()[mark:]

        # The recording, imported as a user does, then the one-second custom delay.
        screen.press("Custom audio")
        screen.press("Import audio file")
        # The dialog's row for the file takes the focus, and Return opens it, as on a keyboard.
        row = screen.one("soak-call.wav").parent
        action(row, ("SetFocus",))
        wait_for("the recording's row focused",
                 lambda: row.getState().contains(pyatspi.STATE_FOCUSED))
        key(pid, "Return")
        wait_for("the recording imported",
                 lambda: logged_after(0, "✅ Audio file imported: soak-call"), 30)
        screen.press("Use this audio")
        wait_for("the picker closed", lambda: not screen.showing("Use this audio"))
        wait_for("the custom caller chosen", lambda: screen.showing("Custom Contact"))
        screen.press("Custom delay")
        unit = screen.one("Unit")
        action(unit, ("decrease", "Decrease"))
        screen.press("Confirm")

        activate = screen.one("Activate emergency call")
        # The call window's buttons, looked up again only when the window made new ones: a walk
        # of the whole tree for every press would cost more than the call.
        buttons = {}

        def button(name):
            node = buttons.get(name)
            try:
                if node is not None and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            except Exception:
                pass
            buttons[name] = screen.one(name)
            return buttons[name]

        time.sleep(2)
        start_figures = figures(pid, "start", 0)
        warm_figures = None
        started = time.monotonic()
        answered = 0
        for call in range(1, calls + 1):
            mark = len(app.collect())
            # A press that lands while the window is still busy with the last call is pressed
            # again, as a user would.
            for _ in range(3):
                action(activate, ("Press",))
                if until(lambda: any(line.startswith(SCHEDULED)
                                     for line in app.collect()[mark:]), 5):
                    break
            expect("call %d ringing" % call, lambda: logged_after(mark, RINGING), 30)
            if call % 2 == 1:
                action(button("Answer"), ("Press",))
                expect("call %d answered" % call, lambda: logged_after(mark, ANSWERED), 15)
                expect("call %d played to its end" % call,
                       lambda: logged_after(mark, ENDED), 60)
                answered += 1
            else:
                action(button("Decline"), ("Press",))
                expect("call %d declined" % call, lambda: logged_after(mark, ENDED), 15)
            # The first two calls load the call window, the player and the sound server's
            # client once: the figures after them are the baseline later ones compare with.
            if call == 2:
                time.sleep(2)
                warm_figures = figures(pid, "warm", call)
            elif call % 50 == 0:
                figures(pid, "", call)
        if os.environ.get("SOAK_VERBOSE"):
            print("\n".join(app.collect()))
        time.sleep(2)
        end_figures = figures(pid, "end", calls)
        print("soak: %d calls (%d answered and played to their end) in %d s"
              % (calls, answered, time.monotonic() - started), flush=True)
        base = warm_figures or start_figures
        print("soak: from warm to end: rss %+d KiB, fds %+d, threads %+d, kernel timers %+d"
              % tuple(e - b for e, b in zip(end_figures, base)), flush=True)
        return 0
    except SystemExit:
        print("soak: the app's last lines:\n  " + "\n  ".join(app.collect()[-20:]), flush=True)
        raise
    finally:
        app.stop()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
