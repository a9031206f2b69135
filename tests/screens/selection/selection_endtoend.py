#!/usr/bin/python3
"""The real program driven over the accessibility bus, as a screen reader or switch device
drives it: find a caller by search, rename it, and have the new name ring.

Usage: selection_endtoend.py PROGRAM  (under scripts/with-services, which provides the X
display and the session bus; exits 77, a skip, without them)."""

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
        os.makedirs(config)
        # Consent was answered on an earlier launch: no question over the window.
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
        self.env = env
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
        # Qt 6.4 offers no editable text over the bus: focus the field and type on the keyboard,
        # as a switch device's on-screen keyboard does.
        node.queryComponent().grabFocus()
        wait_for('"%s" focused' % name,
                 lambda: node.getState().contains(self.pyatspi.STATE_FOCUSED))
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                capture_output=True, text=True).stdout.split()
        if not window:
            fail("no window of the app to type into")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a", "BackSpace"], check=False)
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=False)
        wait_for('"%s" reads "%s"' % (name, text), lambda: self.displayed_text(node) == text)

    def displayed_text(self, node):
        try:
            t = node.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return None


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
    app = App(sys.argv[1], home, display)
    try:
        wait_for("the app to start", lambda: app.logged(READY), 60)
        screen = Screen(pyatspi, app.process.pid)
        wait_for("the app on the accessibility bus", screen.app, 30)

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
    finally:
        app.stop()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
