#!/usr/bin/python3
"""Activates a node of an application through AT-SPI, as a screen reader's
user would: the first node, showing or not, of that role and name, by its
first action. Prints "returned" once the call has returned, then, once a
window of the role WINDOW_ROLE shows, "showing" and its name and description.
Waits up to five seconds for the application to appear on the bus and for the
window to show.

accessible_action.py APPLICATION_NAME ROLE NAME WINDOW_ROLE"""
import sys
import time

import pyatspi
from accessible_fields import application, showing


def find(node, role, name):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


app_name, role, name, window_role = sys.argv[1:5]
app = application(app_name)
node = find(app, role, name)
if node is None:
    sys.exit(f'no {role} "{name}"')
node.queryAction().doAction(0)
print("returned", flush=True)
for _ in range(50):
    windows = [window for window in showing(app) if window.getRoleName() == window_role]
    if windows:
        print(f'showing "{windows[0].name}" | {windows[0].description}')
        sys.exit(0)
    time.sleep(0.1)
sys.exit(f"no {window_role} showed")
