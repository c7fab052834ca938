#!/usr/bin/python3
"""Records what the AT-SPI bridge of a running program delivers to assistive technology.

Starts a program with accessibility on, registers for every event as a screen reader does
(so the toolkit sends them at all), and prints one line an event: when, what kind, its
details, and the role and name of the object it came from. Each line ends with what Orca
makes of such an event: "speaks" for a focus change, for a notification shown and for a
window activated; "silent" for a name or text change on an object without the focus, which
Orca reads only once the user moves to it.

Run it under a session bus with a display, the programs it drives in its steps:

    Xvfb :93 -screen 0 1600x1000x24 &
    DISPLAY=:93 dbus-run-session -- tools/atspi_listen.py \\
        --step '3:xdotool key F5' --seconds 10 -- build/dev/vantor/vantor --seed 7

--step SECONDS:COMMAND runs a shell command that many seconds after the start (xdotool
keys, say); --only PATTERN keeps the events whose line holds it. Needs python3-dbus and
python3-gi (Debian), at-spi2-core (the bus launcher and registry).
"""

import argparse
import os
import shlex
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
EVENT_PREFIX = "org.a11y.atspi.Event."
# Kinds of event a screen reader registers for; the toolkit sends only what someone wants.
WANTED = ["object:", "window:", "focus:"]


def a11y_bus():
    """The accessibility bus, started through the session bus as a desktop starts it."""
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = launcher.GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def describe(bus, sender, path):
    """The role and name of the object an event came from, as a screen reader asks them."""
    try:
        source = bus.get_object(sender, path, introspect=False)
        role = source.GetRoleName(dbus_interface=ACCESSIBLE, timeout=2)
        name = source.Get(ACCESSIBLE, "Name", dbus_interface=dbus.PROPERTIES_IFACE, timeout=2)
        return str(role), str(name)
    except dbus.DBusException as error:
        return "?", "(" + error.get_dbus_name() + ")"


def orca_verdict(kind, detail, detail1, role):
    """What Orca's default script does with the event, by its handlers."""
    if kind == "Object:StateChanged" and detail == "focused" and detail1:
        return "speaks: the object that took the focus"
    if kind == "Object:StateChanged" and detail == "showing" and detail1 and role == "notification":
        return "speaks: \"notification\" and its text"
    if kind == "Window:Activate":
        return "speaks: the window's title and focused object"
    if kind == "Object:PropertyChange" and detail == "accessible-name":
        return "silent unless the object has the focus"
    if kind == "Object:TextChanged":
        return "silent unless the object has the focus"
    return "silent"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10, help="how long to listen")
    parser.add_argument("--step", action="append", default=[], help="SECONDS:COMMAND")
    parser.add_argument("--only", action="append", default=[], help="keep lines holding this")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    program = options.program[1:] if options.program[:1] == ["--"] else options.program
    if not program:
        parser.error("name the program to run after --")

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = a11y_bus()
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
    for event in WANTED:
        registry.RegisterEvent(event, dbus.Array([], signature="s"), "",
                               dbus_interface="org.a11y.atspi.Registry")

    start = time.monotonic()

    def on_signal(*args, **where):
        interface = where["interface"] or ""
        if not interface.startswith(EVENT_PREFIX):
            return
        kind = interface[len(EVENT_PREFIX):] + ":" + where["member"]
        detail, detail1, detail2 = (str(args[0]), int(args[1]), int(args[2])) if args else ("", 0, 0)
        role, name = describe(bus, where["sender"], where["path"])
        line = "%7.3f %-28s %-22s %d %d  %s %r  -> %s" % (
            time.monotonic() - start, kind, detail, detail1, detail2, role, name,
            orca_verdict(kind, detail, detail1, role))
        if not options.only or any(pattern in line for pattern in options.only):
            print(line, flush=True)

    bus.add_signal_receiver(on_signal, interface_keyword="interface", member_keyword="member",
                            sender_keyword="sender", path_keyword="path")

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    child = subprocess.Popen(program, env=environment)
    print("# started %s (pid %d)" % (" ".join(map(shlex.quote, program)), child.pid), flush=True)

    loop = GLib.MainLoop()
    for step in options.step:
        delay, command = step.split(":", 1)

        def run(command=command):
            print("# step: %s" % command, flush=True)
            subprocess.run(command, shell=True, check=False)
            return False

        GLib.timeout_add(int(float(delay) * 1000), run)
    GLib.timeout_add(int(options.seconds * 1000), loop.quit)
    loop.run()
    child.terminate()
    try:
        child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
