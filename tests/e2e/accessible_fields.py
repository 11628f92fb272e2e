#!/usr/bin/python3
"""Prints the text fields of an application's showing windows as assistive
technology reads them through AT-SPI: one line per field, its accessible name,
then " | " and its description if it has one, in the order of the tree.
Waits up to five seconds for the application to appear on the bus.
Usage: accessible_fields.py APPLICATION_NAME"""
import sys
import time

import pyatspi


def application(name):
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} is not on the accessibility bus")


def text_fields(node):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if child.getRole() == pyatspi.ROLE_TEXT:
            yield child
        yield from text_fields(child)


for field in text_fields(application(sys.argv[1])):
    print(f"{field.name} | {field.description}" if field.description else field.name)
