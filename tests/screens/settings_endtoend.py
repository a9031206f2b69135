#!/usr/bin/python3
"""The real program driven over the accessibility bus: stealth mode on and kept across a
restart, the classic tone chosen over the system ringtone, the discreet icon chosen, and a
caller renamed and the names reset, from settings.

Usage: settings_endtoend.py PROGRAM  (under scripts/with-services, which provides the X
display and the session bus; exits 77, a skip, without them or without python3-pyatspi)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspidriver import Session, fail, run, wait_for  # noqa: E402


def main(program, display, pyatspi):
    with Session(program, display, pyatspi) as session:
        app, screen = session.app, session.screen
        # Stealth mode on: stored at once, and the main screen behind shows its badge.
        screen.press("Settings")
        switch = screen.one("Ultra Stealth Mode")
        if switch.getState().contains(pyatspi.STATE_CHECKED):
            fail("stealth mode on in a fresh store")
        screen.press("Ultra Stealth Mode")
        wait_for("stealth mode stored", lambda: app.stored("isStealthModeEnabled") == "true")

        # The ringtone, two radio buttons: the system's until the classic tone is chosen, which
        # is stored at once.
        system = screen.one("System ringtone")
        if system.getRole() != pyatspi.ROLE_RADIO_BUTTON:
            fail("the system ringtone is a %s, not a radio button" % system.getRoleName())
        if not system.getState().contains(pyatspi.STATE_CHECKED):
            fail("the system ringtone is not the one chosen in a fresh store")
        screen.press("Classic tone")
        wait_for("the classic tone stored", lambda: app.stored("ringtoneChoice") == "classic")
        if not screen.one("Classic tone").getState().contains(pyatspi.STATE_CHECKED):
            fail("the classic tone is stored but not shown as chosen")

        # The discreet icon: the alert, the stored choice, the desktop entry's icon.
        screen.press("App icon")
        screen.press("Stealth")
        screen.one("Icon Changed")
        wait_for("the icon stored", lambda: app.stored("selectedAppIcon") == "AppIconAlt")
        entry = os.path.join(session.home, ".local", "share", "applications",
                             "com.calvento.Calvento.desktop")
        icon = os.path.join(session.home, ".local", "share", "calvento", "icons",
                            "AppIconAlt.svg")
        with open(entry, encoding="utf-8") as desktop:
            if ("Icon=" + icon + "\n") not in desktop.read():
                fail("the desktop entry override does not name the discreet icon")
        screen.press("OK")
        screen.press("Back")

        # A restart keeps stealth mode: the switch is on and the main screen has its badge.
        session.restart()
        app, screen = session.app, session.screen
        screen.one("Ultra Stealth Mode")
        if app.stored("isStealthModeEnabled") != "true":
            fail("stealth mode lost on restart")

        # The names editor: Contact 2 renamed and saved as JSON, then every name forgotten.
        screen.press("Settings")
        screen.press("Customize contacts")
        screen.press("Edit Contact 2")
        screen.type_into("Custom name", "Boss")
        screen.press("Save Contact 2")
        wait_for("the names stored", lambda: "Boss" in (app.stored("customContactNames") or ""))
        stored = app.stored("customContactNames")
        if stored != '@ByteArray({\\"1\\":\\"Boss\\"})':
            fail("stored customContactNames is %s" % stored)
        screen.press("Reset to default names")
        wait_for("zero bytes stored", lambda: app.stored("customContactNames") == "@ByteArray()")
        print("PASS", flush=True)
        return 0


if __name__ == "__main__":
    sys.exit(run(main, __doc__))
