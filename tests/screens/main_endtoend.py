#!/usr/bin/env python3
"""The main paths of the real program driven over the accessibility bus alone, as a screen
reader or a switch device drives it: choose a delay, activate, cancel, and answer a call rung
from the command line.

Usage: main_endtoend.py PATH_TO_CALVENTO   (under scripts/with-services)
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspidriver import Session, run, wait_for  # noqa: E402


def main(program, display, pyatspi):
    with Session(program, display, pyatspi) as session:
        app, screen = session.app, session.screen

        def logged_after(mark, line):
            return line in app.collect()[mark:]

        # A delay and an activation schedule the call for that delay.
        mark = len(app.collect())
        screen.press("15 sec")
        screen.press("Activate emergency call")
        wait_for("a call scheduled in 15 s",
                 lambda: any(line.startswith("📱 Scheduling call from ")
                             and line.endswith(" in 15.0s")
                             for line in app.collect()[mark:]))

        # The countdown's cancel cancels it.
        mark = len(app.collect())
        screen.press("Cancel call")
        wait_for("the call cancelled",
                 lambda: logged_after(mark, "🗑 All scheduled calls cancelled"))

        # A call rung from the command line is answered through the call window.
        mark = len(app.collect())
        subprocess.run([program, "trigger", "--contact", "doctor", "--delay", "immediate"],
                       check=True, env=app.env, timeout=30)
        wait_for("the call ringing",
                 lambda: logged_after(mark, "✅ Incoming call reported successfully"), 30)
        screen.press("Answer")
        wait_for("the answer", lambda: logged_after(mark, "☎️ Call answered"))
        wait_for("the recording playing",
                 lambda: logged_after(mark,
                                      "🔊 Audio playback started (will auto-end when finished)"))

    # A first launch asks whether usage may be counted, over the window, made when it is asked.
    with Session(program, display, pyatspi, consent_answered=False) as session:
        app, screen = session.app, session.screen
        # It is asked once the window is active, as when the user clicks into it.
        window = wait_for("the window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid)],
            env=app.env, capture_output=True, text=True).stdout.split())
        subprocess.run(["xdotool", "windowfocus", window[-1]], env=app.env, check=True)
        wait_for("the consent question", lambda: screen.showing("Don't Allow"))
        screen.press("Don't Allow")
        wait_for("the refusal", lambda: app.logged("❌ Tracking denied by user"))
        print("PASS", flush=True)
        return 0


if __name__ == "__main__":
    sys.exit(run(main, __doc__))
