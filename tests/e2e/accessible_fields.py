#!/usr/bin/python3
"""Prints what assistive technology reads of an application's showing windows
through AT-SPI. Waits up to five seconds for the application to appear on the
bus.

accessible_fields.py APPLICATION_NAME
    the text fields, in the order of the tree: one line per field, its
    accessible name, then " | " and its description if it has one;
accessible_fields.py APPLICATION_NAME ROLE
    every showing node of the showing windows of that role ("frame", "dialog",
    "alert"), one line per node indented by its depth: its role, its name in
    quotes, " | " and its description if it has one, " <- " and the names of
    the nodes that label it other than its parent, " -> " and the names of the
    nodes it labels that a listener cannot reach (hidden or nameless), and
    "[modal]" and "[focused]" for those states."""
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


def showing(node):
    return [child for child in node if child is not None and child.getState().contains(pyatspi.STATE_SHOWING)]


def text_fields(node):
    for child in showing(node):
        if child.getRole() == pyatspi.ROLE_TEXT:
            yield child
        yield from text_fields(child)


def labels(node):
    parent = node.parent
    for relation in node.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if target != parent:
                yield target.name


def unreachable_labelled(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABEL_FOR:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if not target.name or not target.getState().contains(pyatspi.STATE_SHOWING):
                yield f'"{target.name}"'


def tree(node, depth=0):
    line = f'{"  " * depth}{node.getRoleName()} "{node.name}"'
    if node.description:
        line += f" | {node.description}"
    captions = list(labels(node))
    if captions:
        line += " <- " + "; ".join(captions)
    unreachable = list(unreachable_labelled(node))
    if unreachable:
        line += " -> " + "; ".join(unreachable)
    states = node.getState()
    for state, marker in ((pyatspi.STATE_MODAL, "modal"), (pyatspi.STATE_FOCUSED, "focused")):
        if states.contains(state):
            line += f" [{marker}]"
    print(line)
    for child in showing(node):
        tree(child, depth + 1)


def main():
    app = application(sys.argv[1])
    if len(sys.argv) > 2:
        for window in showing(app):
            if window.getRoleName() == sys.argv[2]:
                tree(window)
    else:
        for field in text_fields(app):
            print(f"{field.name} | {field.description}" if field.description else field.name)


if __name__ == "__main__":
    main()
