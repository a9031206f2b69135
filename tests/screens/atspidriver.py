"""Drives the real program over the accessibility bus, as a screen reader or switch device
drives it; shared by the end-to-end runs (main_endtoend.py, settings_endtoend.py,
selection/selection_endtoend.py), which start it through run() and Session."""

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
        # Consent was answered on an earlier launch: no question over the window. A restart
        # keeps the preferences the earlier run stored.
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


def start(program, home, display, pyatspi):
    """The program started, on the accessibility bus, and its accessible tree; stopped again if
    it never gets there."""
    app = App(program, home, display)
    try:
        wait_for("the app to start", lambda: app.logged(READY), 60)
        screen = Screen(pyatspi, app.process.pid)
        wait_for("the app on the accessibility bus", screen.app, 30)
    except BaseException:
        app.stop()
        raise
    return app, screen


class Session:
    """The program started in a home of its own, as a `with` block: leaving it stops the program
    and removes the home. Unless `consent_answered` is false the consent question was answered
    on an earlier launch, so that no question covers the window."""

    def __init__(self, program, display, pyatspi, consent_answered=True):
        self.program = program
        self.display = display
        self.pyatspi = pyatspi
        self.home = tempfile.mkdtemp(prefix="calvento-e2e-")
        if not consent_answered:
            config = os.path.join(self.home, ".config", "calvento")
            os.makedirs(config)
            with open(os.path.join(config, "calvento.conf"), "w", encoding="utf-8") as conf:
                conf.write("[General]\n")
        self.app = None
        self.screen = None

    def __enter__(self):
        try:
            self.app, self.screen = start(self.program, self.home, self.display, self.pyatspi)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        if self.app:
            self.app.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def restart(self):
        """The program stopped and started again in the same home, with what it stored."""
        self.app.stop()
        self.app, self.screen = start(self.program, self.home, self.display, self.pyatspi)


def run(test, usage):
    """An end-to-end run: `test(program, display, pyatspi)` on the program named on the command
    line; the usage (exit 2) without one, a skip (exit 77) without the services."""
    if len(sys.argv) != 2:
        print(usage)
        return 2
    found = environment()
    if not found:
        return SKIP
    display, pyatspi = found
    return test(sys.argv[1], display, pyatspi)


def environment():
    """The X display and pyatspi of scripts/with-services, or None when the run must skip."""
    display = os.environ.get("CALVENTO_TEST_DISPLAY")
    if not display or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("SKIP: run under scripts/with-services (X display and session bus)")
        return None
    os.environ["DISPLAY"] = display
    try:
        import pyatspi
    except ImportError:
        print("SKIP: python3-pyatspi is not installed")
        return None
    return display, pyatspi
