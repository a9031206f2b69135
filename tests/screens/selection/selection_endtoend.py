#!/usr/bin/python3
"""The real program driven over the accessibility bus, as a screen reader or switch device
drives it: find a caller by search, rename it, and have the new name ring.

Usage: selection_endtoend.py PROGRAM  (under scripts/with-services, which provides the X
display and the session bus; exits 77, a skip, without them)."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from atspidriver import Session, fail, run, wait_for  # noqa: E402


def main(program, display, pyatspi):
    with Session(program, display, pyatspi) as session:
        app, screen = session.app, session.screen
        # "More" opens the selection sheet; a search for "fam" finds Mom alone.
        more = wait_for("the More card", lambda: [n for n in screen.names(r"More.*")])
        screen.press(more[0])
        screen.one("Choose a contact")
        screen.type_into("Search a contact", "fam")
        screen.one("1 result")
        # Only the grid's cards carry a gear, "Edit {name}": Mom's alone is left.
        wait_for("Mom alone in the grid",
                 lambda: screen.names(r"Edit .+") == ["Edit Mom"])

        # Rename Dr. Martin.
        screen.press("Clear")
        screen.press("Edit Dr. Martin")
        screen.type_into("Custom Name", "Dr. Who")
        screen.press("Save")
        wait_for("the name stored",
                 lambda: (app.stored("customContactNames") or "").find('Dr. Who') >= 0)
        stored = app.stored("customContactNames")
        value = re.sub(r'\\(.)', r'\1', stored.strip('"'))
        if value != '@ByteArray({"1":"Dr. Who"})':
            fail("stored customContactNames is %s" % stored)
        screen.one("Edit Dr. Who")

        # Back on the main screen the card reads "Dr. Who"; choosing it and activating
        # schedules a call from Dr. Who.
        screen.press("Close")
        wait_for("the selection sheet to close", lambda: not screen.showing("Choose a contact"))
        screen.press("Dr. Who, Doctor")
        screen.press("Activate emergency call")
        wait_for("the call scheduled from Dr. Who",
                 lambda: any(line.startswith("📱 Scheduling call from Dr. Who in ")
                             for line in app.collect()), 20)
        print("PASS", flush=True)
        return 0


if __name__ == "__main__":
    sys.exit(run(main, __doc__))
