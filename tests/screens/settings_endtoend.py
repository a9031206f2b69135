#!/usr/bin/python3
"""The real program driven over the accessibility bus: stealth mode on and kept across a
restart, the discreet icon chosen, a caller renamed and the names reset, all from settings.

Usage: settings_endtoend.py PROGRAM  (under scripts/with-services, which provides the X
display and the session bus; exits 77, a skip, without them or without python3-pyatspi)."""

import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
READY = "✅ App démarrée et configurée"


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, check, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


class App:
    """The program on the test's display, with its standard output collected line by line."""

    def __init__(self, program, home, display):
        config = os.path.join(home, ".config", "calvento")
        os.makedirs(config, exist_ok=True)
        # Consent was answered on an earlier launch: no question over the window.
        if not os.path.exists(os.path.join(config, "calvento.conf")):
            with open(os.path.join(config, "calvento.conf"), "w", encoding="utf-8") as conf:
                conf.write("[General]\ntrackingAuthorizationStatus=2\n")
        self.settings = os.path.join(config, "calvento.conf")
        env = dict(os.environ)
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
        })
        env.pop("WAYLAND_DISPLAY", None)
        self.lines = []
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True,
                                        encoding="utf-8")
        self._queue = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self._queue.put(line.rstrip("\n"))

    def collect(self):
        while not self._queue.empty():
            self.lines.append(self._queue.get())
        return self.lines

    def logged(self, line):
        return line in self.collect()

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def stored(self, key):
        """A value of the preferences file, as its INI text."""
        with open(self.settings, encoding="utf-8") as conf:
            for line in conf:
                if line.startswith(key + "="):
                    return line[len(key) + 1:].rstrip("\n")
        return None


class Screen:
    """The application's accessible tree."""

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            try:
                if child is not None and child.get_process_id() == self.pid:
                    return child
            except Exception:
                continue
        return None

    def _walk(self, node, depth=0):
        if node is None or depth > 60:
            return
        yield node
        try:
            count = node.childCount
        except Exception:
            return
        for i in range(count):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                continue
            yield from self._walk(child, depth + 1)

    def showing(self, name):
        """Every accessible named `name` that is on screen."""
        found = []
        app = self.app()
        for node in self._walk(app):
            try:
                if node.name == name and node.getState().contains(self.pyatspi.STATE_SHOWING):
                    found.append(node)
            except Exception:
                continue
        return found

    def names(self, pattern):
        """The names on screen that match `pattern`."""
        matched = []
        for node in self._walk(self.app()):
            try:
                if re.fullmatch(pattern, node.name or "") and \
                        node.getState().contains(self.pyatspi.STATE_SHOWING):
                    matched.append(node.name)
            except Exception:
                continue
        return matched

    def one(self, name):
        return wait_for('"%s" on screen' % name, lambda: (self.showing(name) or [None])[0])

    def press(self, name):
        node = self.one(name)
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "Press", "click"):
                action.doAction(i)
                return
        fail('"%s" has no press action' % name)

    def type_into(self, name, text):
        node = self.one(name)
        try:
            editable = node.queryEditableText()
            editable.setTextContents(text)
            return
        except NotImplementedError:
            pass
        fail('"%s" takes no text' % name)


def stored_bytes(app, key):
    """A data value of the preferences file, unescaped: the bytes inside @ByteArray(...)."""
    stored = app.stored(key)
    if stored is None:
        return None
    return re.sub(r'\\(.)', r'\1', stored.strip('"'))


def start(program, home, display, pyatspi):
    app = App(program, home, display)
    wait_for("the app to start", lambda: app.logged(READY), 60)
    screen = Screen(pyatspi, app.process.pid)
    wait_for("the app on the accessibility bus", screen.app, 30)
    return app, screen


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    display = os.environ.get("CALVENTO_TEST_DISPLAY")
    if not display or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("SKIP: run under scripts/with-services (X display and session bus)")
        return SKIP
    os.environ["DISPLAY"] = display
    try:
        import pyatspi
    except ImportError:
        print("SKIP: python3-pyatspi is not installed")
        return SKIP

    home = tempfile.mkdtemp(prefix="calvento-e2e-")
    app, screen = start(sys.argv[1], home, display, pyatspi)
    try:
        # Stealth mode on: stored at once, and the main screen behind shows its badge.
        screen.press("Settings")
        switch = screen.one("Ultra Stealth Mode")
        if switch.getState().contains(pyatspi.STATE_CHECKED):
            fail("stealth mode on in a fresh store")
        screen.press("Ultra Stealth Mode")
        wait_for("stealth mode stored", lambda: app.stored("isStealthModeEnabled") == "true")
        wait_for("the switch checked",
                 lambda: screen.one("Ultra Stealth Mode").getState().contains(
                     pyatspi.STATE_CHECKED))

        # The discreet icon: the alert, the stored choice, the desktop entry's icon.
        screen.press("App icon")
        screen.press("Stealth")
        screen.one("Icon Changed")
        wait_for("the icon stored", lambda: app.stored("selectedAppIcon") == "AppIconAlt")
        entry = os.path.join(home, ".local", "share", "applications",
                             "com.calvento.Calvento.desktop")
        icon = os.path.join(home, ".local", "share", "calvento", "icons", "AppIconAlt.svg")
        with open(entry, encoding="utf-8") as desktop:
            if ("Icon=" + icon + "\n") not in desktop.read():
                fail("the desktop entry override does not name the discreet icon")
        screen.press("OK")
        screen.press("Back")

        # Rename "Contact 2" and save: the whole working copy as JSON.
        screen.press("Customize contacts")
        screen.press("Edit Contact 2")
        screen.type_into("Custom name", "Coach")
        screen.press("Save Contact 2")
        wait_for("the names stored",
                 lambda: stored_bytes(app, "customContactNames") == '@ByteArray({"1":"Coach"})')

        # Reset: zero bytes stored.
        screen.press("Reset to default names")
        wait_for("the names reset",
                 lambda: stored_bytes(app, "customContactNames") == "@ByteArray()")
        app.stop()

        # A restart keeps stealth mode: the switch is on and the main screen has its badge.
        app, screen = start(sys.argv[1], home, display, pyatspi)
        screen.one("Ultra Stealth Mode")
        screen.press("Settings")
        wait_for("the switch still checked",
                 lambda: screen.one("Ultra Stealth Mode").getState().contains(
                     pyatspi.STATE_CHECKED))
        print("PASS", flush=True)
        return 0
    finally:
        app.stop()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
