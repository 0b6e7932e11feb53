"""A private desktop to run the program on and read it as a screen reader does.

It brings up a virtual X screen, a session bus of its own, and on it the accessibility bus
(at-spi-bus-launcher, which starts that bus's daemon and the AT-SPI registry); it tells the desktop
that a screen reader runs, as Orca does, and starts the program there. Kept apart from any desktop
the test is started from, it reads only its own program. Every process it starts, and every
process those leave behind, is ended when the desktop closes.
"""

import contextlib
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_TIMEOUT = 30  # seconds for the screen and each bus to come up
STOP_TIMEOUT = 5  # seconds a process has to end after SIGTERM, before SIGKILL


class DesktopError(Exception):
    """The desktop could not be brought up; says which part and why."""


def _become_subreaper():
    # Processes that the bus daemons start (the registry, another daemon) are orphaned when their
    # parent ends; as subreaper this process inherits them, so it can end and reap every one.
    PR_SET_CHILD_SUBREAPER = 36
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise DesktopError(f"prctl(PR_SET_CHILD_SUBREAPER): {os.strerror(ctypes.get_errno())}")


def _own_children():
    """Process ids whose parent is this process, read from /proc."""
    me = os.getpid()
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == me:  # fields after the command: state, ppid, ...
            children.append(int(entry))
    return children


class PrivateDesktop(contextlib.AbstractContextManager):
    """A virtual screen with its own accessibility bus; start_program runs a program on it."""

    def __init__(self, screen="1280x1024x24"):
        self._screen = screen
        self._started = []  # (what, Popen), each leading a process group of its own
        self._logs = {}  # what -> path of its stdout and stderr
        self._dir = None
        self.env = None  # the environment of every program on this desktop

    def __enter__(self):
        try:
            _become_subreaper()
            self._dir = tempfile.mkdtemp(prefix="sudoku-atspi-")
            runtime = os.path.join(self._dir, "runtime")
            os.mkdir(runtime, 0o700)
            self.env = dict(os.environ)
            for inherited in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY",
                              "DBUS_SESSION_BUS_ADDRESS"):
                self.env.pop(inherited, None)
            # The buses' sockets go to a directory of this desktop's own; GSettings keeps to memory
            # so that nothing is written to the user's settings or starts a settings service.
            self.env.update(XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1")
            self.env["DISPLAY"] = ":" + self._read_line_from(
                "virtual screen", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", self._screen,
                                   "-nolisten", "tcp", "-noreset"])
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from(
                "session bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                "--print-address={fd}"])
            # The reader in this process finds the screen and the buses through this environment;
            # nothing here has asked for the session bus before.
            os.environ.clear()
            os.environ.update(self.env)
            self._start_accessibility_bus()
            self._announce_screen_reader()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # Starting

    def _start(self, what, args, env, **kwargs):
        if shutil.which(args[0]) is None:
            raise DesktopError(f"{args[0]} not found: run scripts/install-deps.sh")
        log = os.path.join(self._dir, what.replace(" ", "-") + ".log")
        self._logs[what] = log
        with open(log, "wb") as out:
            process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self._started.append((what, process))
        return process

    def _read_line_from(self, what, args):
        """Starts a server that writes its address to the file descriptor put in for "{fd}" once
        it accepts clients, and returns that line."""
        read_end, write_end = os.pipe()
        try:
            server = self._start(what, [arg.replace("{fd}", str(write_end)) for arg in args],
                                 self.env, pass_fds=[write_end])
            os.close(write_end)
            write_end = None
            line = b""
            deadline = time.monotonic() + START_TIMEOUT
            while not line.endswith(b"\n"):
                left = deadline - time.monotonic()
                ready, _, _ = select.select([read_end], [], [], max(left, 0))
                chunk = os.read(read_end, 256) if ready else b""
                if not chunk:
                    why = ("ended" if server.poll() is not None
                           else f"said nothing in {START_TIMEOUT} s")
                    raise DesktopError(f"{args[0]} ({what}) {why}: {self.log_tail(what)}")
                line += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        return line.decode().strip()

    def _session_bus(self):
        from gi.repository import Gio  # after the environment is set

        return Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def _call_bus_launcher(self, interface, method, arguments, reply_type):
        from gi.repository import Gio, GLib

        return self._session_bus().call_sync(
            "org.a11y.Bus", "/org/a11y/bus", interface, method, arguments,
            GLib.VariantType(reply_type) if reply_type else None,
            Gio.DBusCallFlags.NO_AUTO_START, 5000, None)

    def _start_accessibility_bus(self):
        launcher = self._start("accessibility bus", [BUS_LAUNCHER, "--launch-immediately"],
                               self.env)
        deadline = time.monotonic() + START_TIMEOUT
        while True:  # polls until the launcher owns its name and its bus daemon runs
            try:
                self.accessibility_bus = self._call_bus_launcher(
                    "org.a11y.Bus", "GetAddress", None, "(s)").unpack()[0]
                return
            except Exception as error:  # not yet there
                if launcher.poll() is not None or time.monotonic() > deadline:
                    raise DesktopError(f"at-spi-bus-launcher did not come up ({error}): "
                                       f"{self.log_tail('accessibility bus')}") from None
                time.sleep(0.05)

    def _announce_screen_reader(self):
        # What Orca does on start: programs that watch this property switch their bridge on.
        from gi.repository import GLib

        enabled = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True)))
        self._call_bus_launcher("org.freedesktop.DBus.Properties", "Set", enabled, None)

    def start_program(self, args, what="program"):
        """Starts a program on this desktop (X11, Qt's xcb platform) and returns its Popen."""
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        return self._start(what, list(args), env)

    def start_process(self, what, args, **env):
        """Starts any process on this desktop, its environment's variables changed by env (a
        variable given as None is left out)."""
        changed = {name: value for name, value in dict(self.env, **env).items()
                   if value is not None}
        return self._start(what, list(args), changed)

    def make_directory(self, name):
        """A directory of this desktop's own, removed with it."""
        path = os.path.join(self._dir, name)
        os.mkdir(path)
        return path

    # Reporting

    def log_tail(self, what, lines=80):
        """The last lines a started process wrote, to say why it failed."""
        try:
            with open(self._logs[what], errors="replace") as log:
                text = log.read().splitlines()[-lines:]
        except (KeyError, OSError):
            return "(no output)"
        return "\n".join(text) if text else "(no output)"

    def logs(self):
        return {what: self.log_tail(what) for what in self._logs}

    # Ending

    def close(self):
        """Ends the program, the buses and the screen, and every process they left behind."""
        for what, process in reversed(self._started):
            self._end_group(process)
        self._started.clear()
        self._end_orphans()
        if self._dir:
            shutil.rmtree(self._dir, ignore_errors=True)
            self._dir = None

    @staticmethod
    def _end_group(process):
        # Each started process leads a group of its own: ending the group ends what it started
        # too (the launcher's bus daemon), by the group's id.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, sig)
            try:
                process.wait(timeout=STOP_TIMEOUT)
                break
            except subprocess.TimeoutExpired:
                continue
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)  # members that outlived their leader

    @staticmethod
    def _end_orphans():
        deadline = time.monotonic() + STOP_TIMEOUT
        sig = signal.SIGTERM
        while True:
            with contextlib.suppress(ChildProcessError):
                while os.waitpid(-1, os.WNOHANG)[0] > 0:
                    pass
            left = _own_children()
            if not left:
                return
            for pid in left:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, sig)
            if time.monotonic() > deadline:
                if sig == signal.SIGKILL:
                    print(f"could not end processes {left}", file=sys.stderr)
                    return
                sig, deadline = signal.SIGKILL, time.monotonic() + STOP_TIMEOUT
            time.sleep(0.05)
