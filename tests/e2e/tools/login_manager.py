#!/usr/bin/python3
"""The little of systemd's login manager that an idle launcher (xss-lock)
asks for, on a bus of the test's own: one session, its idle and lock hints,
and a sleep inhibitor. Each hint it is given goes to stdout as a line
("locked true"), for the test to wait on."""
import os
import sys

from gi.repository import Gio, GLib

SESSION = "/org/freedesktop/login1/session/e2e"
INTERFACES = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.login1.Manager">
    <method name="GetSession"><arg type="s" direction="in"/><arg type="o" direction="out"/></method>
    <method name="GetSessionByPID"><arg type="u" direction="in"/><arg type="o" direction="out"/></method>
    <method name="Inhibit">
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="h" direction="out"/>
    </method>
    <signal name="PrepareForSleep"><arg type="b"/></signal>
  </interface>
  <interface name="org.freedesktop.login1.Session">
    <method name="SetIdleHint"><arg type="b" direction="in"/></method>
    <method name="SetLockedHint"><arg type="b" direction="in"/></method>
    <signal name="Lock"/>
    <signal name="Unlock"/>
  </interface>
</node>""").interfaces


def answer(_connection, _sender, _path, _interface, method, parameters, invocation):
    if method in ("GetSession", "GetSessionByPID"):
        invocation.return_value(GLib.Variant("(o)", (SESSION,)))
    elif method == "Inhibit":
        # The inhibitor lasts while the caller holds the pipe's end.
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        fds.append(read_end)
        os.close(read_end)
        INHIBITORS.append(write_end)
        invocation.return_value_with_unix_fd_list(GLib.Variant("(h)", (0,)), fds)
    else:
        hint = "idle" if method == "SetIdleHint" else "locked"
        print(hint, str(parameters.unpack()[0]).lower(), flush=True)
        invocation.return_value(None)


INHIBITORS = []


def main():
    bus = Gio.DBusConnection.new_for_address_sync(
        sys.argv[1],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    bus.register_object("/org/freedesktop/login1", INTERFACES[0], answer, None, None)
    bus.register_object(SESSION, INTERFACES[1], answer, None, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, "org.freedesktop.login1", Gio.BusNameOwnerFlags.NONE,
                                   lambda *_: print("ready", flush=True), lambda *_: loop.quit())
    loop.run()


main()
