"""A small screen reader over AT-SPI: finds a program's window, reads its objects as a screen
reader speaks them, follows the events a screen reader listens to, and drives the keyboard and
mouse through the registry. Every wait is bounded and says what it waited for.

libatspi keeps what it reads only until its main loop next idles, and this reader lets it idle
between reads: what it reads is what the program says now. Whether the program also announced a
change, so that a screen reader follows it, is read from the events it sent (self.events).
"""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_TIMEOUT = 30  # seconds; generous for sanitizer builds on a busy machine

# The events a screen reader subscribes to; the program sends only those someone listens to.
EVENTS = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
    "object:state-changed",
    "object:children-changed",
    "window:activate",
    "window:deactivate",
    "focus:",
)


class Unheard(AssertionError):
    """What a screen reader should have got and did not."""


class Event:
    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1


class ScreenReader:
    def __init__(self):
        Atspi.init()
        # Replies may be slow from a program under a sanitizer on a busy machine.
        Atspi.set_timeout(5000, 15000)
        self.events = []
        self._program = None
        self._listener = Atspi.EventListener.new(lambda event: self.events.append(Event(event)))
        for event_type in EVENTS:
            self._listener.register(event_type)
        self._context = GLib.MainContext.default()

    def watch(self, process):
        """Makes every wait fail at once, saying so, when this process (the program) ends."""
        self._program = process

    def close(self):
        for event_type in EVENTS:
            self._listener.deregister(event_type)

    # Waiting

    def pump(self):
        """Takes in the events that have arrived; they update the cache and self.events."""
        while self._context.pending():
            self._context.iteration(False)

    def wait_for(self, what, read, ready, timeout=WAIT_TIMEOUT):
        """Reads until ready(value) holds, taking in events between reads; returns the value.

        A read that fails (the object is not there yet, the program is busy) counts as not ready.
        """
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            if self._program is not None and self._program.poll() is not None:
                raise Unheard(f"{what}: the program ended (exit status {self._program.returncode})")
            try:
                value = read()
            except Exception as error:  # noqa: BLE001 - reported if it lasts
                value = error
            else:
                if ready(value):
                    return value
            if time.monotonic() > deadline:
                raise Unheard(f"{what}: not so after {timeout} s; last heard: {value}")
            time.sleep(0.02)

    # Finding

    def application(self, name):
        def find():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_name() == name:
                    return app
            return None

        return self.wait_for(f"the program {name!r} on the accessibility bus", find,
                             lambda app: app is not None)

    def window(self, app, name, role=None):
        """A top-level window of app by its name (and role, where given)."""
        def find():
            for window in children(app):
                if window.get_name() == name and role in (None, window.get_role()):
                    return window
            return [describe(window) for window in children(app)]

        kind = "window" if role is None else Atspi.role_get_name(role)
        return self.wait_for(f"a {kind} named {name!r}", find,
                             lambda window: isinstance(window, Atspi.Accessible))

    def events_from(self, source, event_type):
        return [event for event in self.events
                if event.type.startswith(event_type) and event.source == source]

    # Acting as the user

    def click(self, accessible):
        extents = accessible.get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(extents.x + extents.width // 2,
                                   extents.y + extents.height // 2, "b1c")

    def type_keys(self, keys):
        """keys: characters to type, with "\t" for the Tab key."""
        for key in keys:
            if key == "\t":
                Atspi.generate_keyboard_event(0xFF09, None, Atspi.KeySynthType.SYM)
            else:
                Atspi.generate_keyboard_event(0, key, Atspi.KeySynthType.STRING)

    def press(self, accessible):
        """Does the object's "Press" action, as a screen reader's activate command does."""
        names = [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]
        if "Press" not in names:
            raise Unheard(f"{describe(accessible)} offers no Press action, only {names}")
        accessible.do_action(names.index("Press"))


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def descendants(accessible):
    for child in children(accessible):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(accessible):
    """The text a Text interface holds, or None where the object has none."""
    text = accessible.get_text_iface()
    return None if text is None else text.get_text(0, text.get_character_count())


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def describe(accessible):
    """An object as a screen reader would speak it: role, name, description, text."""
    parts = [Atspi.role_get_name(accessible.get_role()), repr(accessible.get_name())]
    if accessible.get_description():
        parts.append(f"description {accessible.get_description()!r}")
    text = text_of(accessible)
    if text is not None:
        parts.append(f"text {text!r}")
    return " ".join(parts)
