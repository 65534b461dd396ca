#!/usr/bin/python3
"""Reads what a screen reader hears from a running program, through the accessibility bus of
the session bus in DBUS_SESSION_BUS_ADDRESS (the program runs with Qt's accessibility on).

Usage: accessible.py PID tooltip       the text of the tooltip showing, or nothing
       accessible.py PID description BOX
                                       the description of the box BOX: the text box whose
                                       name (its label's text) ends with BOX
       accessible.py PID place ROLE NAME
                                       "x y width height" on the screen of the showing
                                       control of that role and name, or nothing
       accessible.py PID roles         the role and name of each showing control, a line each
       accessible.py PID choices       the name and the text of each showing combo box, a line
                                       each
       accessible.py PID texts         every text request of each showing box at every offset,
                                       a line each: the box's name, the request, its boundary
                                       or granularity, the offset, the answer and its offsets;
                                       a request unanswered within a bound far above any
                                       plausible time is written as "no answer"
       accessible.py PID about ROLE NAME
                                       the description of the showing control of that role
                                       and name, then "focusable" where it can take the focus
Waits for the program to appear on the bus; the bound only guards against a hang."""
import re
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
TEXT = "org.a11y.atspi.Text"
# The boundaries of the older requests (character, word start and end, sentence start and end,
# line start and end) and the granularities of GetStringAtOffset (character, word, sentence,
# line, paragraph).
BOUNDARIES = range(7)
GRANULARITIES = range(5)
# Far above any plausible answer's time; it only tells a hang from an answer.
ANSWER_BOUND = 20
SCREEN_COORDINATES = 0
STATE_FOCUSABLE = 11
STATE_SHOWING = 25


class Node:
    def __init__(self, bus, name, path):
        self.name, self.path = str(name), str(path)
        obj = bus.get_object(self.name, self.path, introspect=False)
        self.accessible = dbus.Interface(obj, ACCESSIBLE)
        self.properties = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
        self.bus = bus

    def get(self, prop):
        return str(self.properties.Get(ACCESSIBLE, prop))

    def role(self):
        return str(self.accessible.GetRoleName())

    def has(self, state):
        low, high = self.accessible.GetState()
        states = int(low) | int(high) << 32
        return bool(states >> state & 1)

    def showing(self):
        return self.has(STATE_SHOWING)

    def extents(self):
        component = dbus.Interface(self.accessible, COMPONENT)
        return [int(v) for v in component.GetExtents(dbus.UInt32(SCREEN_COORDINATES))]

    def text_requests(self):
        """Each text request at each offset, from before the first character to past the last,
        with its answer: (request, boundary, offset, answer)."""
        text = dbus.Interface(self.accessible, TEXT)
        count = int(self.properties.Get(TEXT, "CharacterCount"))
        for offset in range(count + 1):
            for request in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
                for boundary in BOUNDARIES:
                    yield request, boundary, offset, self.ask(text, request, offset, boundary)
            for granularity in GRANULARITIES:
                yield ("GetStringAtOffset", granularity, offset,
                       self.ask(text, "GetStringAtOffset", offset, granularity))

    @staticmethod
    def ask(text, request, offset, kind):
        try:
            answer = getattr(text, request)(dbus.Int32(offset), dbus.UInt32(kind),
                                            timeout=ANSWER_BOUND)
        except dbus.exceptions.DBusException as fault:
            if fault.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply":
                return "no answer"
            return "error " + fault.get_dbus_name()
        return "\t".join([str(answer[0]), str(int(answer[1])), str(int(answer[2]))])

    def children(self):
        return [Node(self.bus, n, p) for n, p in self.accessible.GetChildren()]

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()


def application(pid):
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    bus = dbus.bus.BusConnection(launcher.GetAddress(dbus_interface="org.a11y.Bus"))
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for _ in range(300):
        desktop = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        for app in desktop.children():
            owner = daemon.GetConnectionUnixProcessID(app.name, dbus_interface="org.freedesktop.DBus")
            if int(owner) == pid:
                return app
        time.sleep(0.1)
    sys.exit(f"accessible.py: no program {pid} on the accessibility bus")


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if what == "tooltip":
        texts = [n.get("Name") for n in app.children() if n.role() == "tool tip" and n.showing()]
        print("\n".join(texts))
    elif what == "description":
        # Not after another capital: "T" is the box T, not the end of "CT".
        name = re.compile(rf"(?<![A-Z]){re.escape(sys.argv[3])}$")
        boxes = [n for n in app.descendants() if n.role() == "text" and name.search(n.get("Name"))]
        if len(boxes) != 1:
            sys.exit(f"accessible.py: {len(boxes)} boxes named {sys.argv[3]}")
        print(boxes[0].get("Description"))
    elif what == "place":
        role, name = sys.argv[3], sys.argv[4]
        for node in app.descendants():
            if node.role() == role and node.get("Name") == name and node.showing():
                print(*node.extents())
                break
    elif what == "about":
        role, name = sys.argv[3], sys.argv[4]
        for node in app.descendants():
            if node.role() == role and node.get("Name") == name and node.showing():
                print(node.get("Description"))
                if node.has(STATE_FOCUSABLE):
                    print("focusable")
                break
    elif what == "choices":
        for node in app.descendants():
            if node.role() == "combo box" and node.showing():
                text = dbus.Interface(node.accessible, TEXT)
                print(f"{node.get('Name')}\t{text.GetText(0, -1, timeout=ANSWER_BOUND)}")
    elif what == "texts":
        for node in app.descendants():
            if node.role() == "text" and node.showing():
                for request, kind, offset, answer in node.text_requests():
                    print(f"{node.get('Name')}\t{request}\t{kind}\t{offset}\t{answer}", flush=True)
                    if answer == "no answer":
                        sys.exit("accessible.py: the program answers no more")
    elif what == "roles":
        for node in app.descendants():
            if node.showing():
                print(f"{node.role()}\t{node.get('Name')}")
    else:
        sys.exit(__doc__)


main()
