#!/usr/bin/python3
"""Prints, as they arrive, the notifications that an application shows through
AT-SPI: what a screen reader speaks unasked. One line per notification that
starts showing: its role and its name in quotes. The first line, "listening",
says that the listener is registered; it stops after SECONDS.

accessible_events.py APPLICATION_NAME SECONDS"""
import sys

import pyatspi
from gi.repository import GLib

name, seconds = sys.argv[1], float(sys.argv[2])


def on_showing(event):
    source = event.source
    if not event.detail1 or source is None or source.getApplication().name != name:
        return
    if source.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT):
        print(f'{source.getRoleName()} "{source.name}"', flush=True)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
GLib.idle_add(lambda: print("listening", flush=True) and False)
pyatspi.Registry.start()
