#!/usr/bin/python3
"""accessible_tree_walk.py EXE: starts the program as a screen reader meets it
and asks it everything over AT-SPI.

Reads the whole accessible tree of the main window: every object's name,
description, role, states, relations and extents, every text (all of it, by
character, word and line, with extents and attributes) and every action's
name and description. Opens the version window through its menu item, reads
that tree the same way, and closes it with its OK button; then ends the program
with 終了. Fails if any step goes wrong, if the program does not end by itself
with status 0, or if it wrote a sanitizer report.

Run inside tests/desktop_session.sh (an X server, a D-Bus session and the
accessibility bus). The program's standard error is kept in EXE.a11y.log.
"""
import os
import subprocess
import sys
import time

import pyatspi

LIMIT = 60  # seconds for the program to appear, or for a window to open or close
REPORTS = ('ERROR: AddressSanitizer', 'ERROR: LeakSanitizer', 'runtime error:', 'SUMMARY: UndefinedBehaviorSanitizer')


def fail(message):
    print('FAIL:', message)
    sys.exit(1)


def wait_for(what, found):
    t0 = time.time()
    while time.time() - t0 < LIMIT:
        result = found()
        if result:
            return result
        time.sleep(0.2)
    fail('timed out waiting for ' + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'Vantorel':
            return app
    return None


def window(app, role, name):
    for w in app:
        if w is not None and w.getRole() == role and w.name == name:
            return w
    return None


def find(root, predicate):
    if predicate(root):
        return root
    for child in root:
        if child is not None:
            hit = find(child, predicate)
            if hit is not None:
                return hit
    return None


def unnamed_controls(root):
    """Every focusable, showing object without a name, as a checker flags them."""
    found = []
    def visit(obj):
        states = obj.getState()
        if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING) and not obj.name:
            found.append(obj.getRoleName())
        for child in obj:
            if child is not None:
                visit(child)
    visit(root)
    return found


class Walk:
    def __init__(self):
        self.objects = self.texts = self.actions = 0

    def read(self, obj, depth=0):
        """Asks `obj` everything a screen reader asks, then its children."""
        self.objects += 1
        role, name, description = obj.getRoleName(), obj.name, obj.description
        states = obj.getState().getStates()
        for relation in obj.getRelationSet():
            for i in range(relation.getNTargets()):
                relation.getTarget(i).name
        obj.getAttributes()
        interfaces = pyatspi.listInterfaces(obj)
        if 'Component' in interfaces:
            component = obj.queryComponent()
            for coords in (pyatspi.DESKTOP_COORDS, pyatspi.WINDOW_COORDS):
                x, y, w, h = component.getExtents(coords)
                component.getAccessibleAtPoint(x + w // 2, y + h // 2, coords)
        if 'Text' in interfaces:
            self.read_text(obj.queryText())
        if 'Action' in interfaces:
            action = obj.queryAction()
            for i in range(action.nActions):
                action.getName(i), action.getDescription(i), action.getKeyBinding(i)
                self.actions += 1
        if 'Value' in interfaces:
            value = obj.queryValue()
            value.currentValue, value.minimumValue, value.maximumValue
        if 'Table' in interfaces:
            table = obj.queryTable()
            table.nRows, table.nColumns
        if 'Image' in interfaces:
            obj.queryImage().imageDescription
        print('  ' * depth + f'{role} {name!r} {description!r} {len(states)} states')
        for child in obj:
            if child is None:
                fail(f'a missing child under {role} {name!r}')
            if child.parent != obj:
                fail(f'{child.getRoleName()} {child.name!r} does not name {role} {name!r} as its parent')
            self.read(child, depth + 1)

    def read_text(self, text):
        self.texts += 1
        count = text.characterCount
        whole = text.getText(0, -1)
        if len(whole) != count:
            fail(f'text {whole!r} is {len(whole)} characters long but says {count}')
        text.caretOffset
        for i in range(text.getNSelections()):
            text.getSelection(i)
        for offset in range(count + 1):
            text.getCharacterAtOffset(offset)
            text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
            text.getAttributeRun(offset, True) if hasattr(text, 'getAttributeRun') else text.getAttributes(offset)
            for boundary in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                             pyatspi.TEXT_BOUNDARY_LINE_START):
                text.getTextAtOffset(offset, boundary)
                text.getTextBeforeOffset(offset, boundary)
                text.getTextAfterOffset(offset, boundary)
        text.getRangeExtents(0, count, pyatspi.DESKTOP_COORDS)
        text.getDefaultAttributes()


def press(obj, what):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ('press', 'click', 'activate'):
        if wanted in [n.lower() for n in names]:
            action.doAction([n.lower() for n in names].index(wanted))
            return
    fail(f'{what} has no press action, only {names}')


def main():
    exe = sys.argv[1]
    log_path = exe + '.a11y.log'
    started = time.time()
    with open(log_path, 'w') as log:
        program = subprocess.Popen([exe], stdout=log, stderr=subprocess.STDOUT)
    try:
        app = wait_for('the program on the accessibility bus', application)
        main_window = wait_for('the main window', lambda: window(app, pyatspi.ROLE_FRAME, 'Vantorel'))
        walk = Walk()
        walk.read(main_window)
        unnamed = unnamed_controls(main_window)
        if unnamed:
            fail('controls without a name: ' + ', '.join(unnamed))

        item = find(main_window, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == 'バージョン情報')
        if item is None:
            fail('no menu item バージョン情報')
        press(item, 'the menu item')
        dialog = wait_for('the version window', lambda: window(app, pyatspi.ROLE_DIALOG, 'バージョン情報'))
        quit_button = find(main_window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == '終了')
        for control, what in ((quit_button, '終了'), (item, 'the menu item')):
            if control.getState().contains(pyatspi.STATE_SENSITIVE):
                fail(what + ' takes input while the version window is open')
        press(item, 'the menu item, again')
        # Two calls into the program, each answered in its event loop, which
        # meanwhile runs whatever the press set off.
        for _ in range(2):
            dialog.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        dialogs = [w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG]
        if len(dialogs) != 1:
            fail(f'{len(dialogs)} version windows after a second press')
        walk.read(dialog)
        ok = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == 'OK')
        press(ok, 'OK')
        wait_for('the version window to close', lambda: window(app, pyatspi.ROLE_DIALOG, 'バージョン情報') is None)
        wait_for('the main window to take input again',
                 lambda: quit_button.getState().contains(pyatspi.STATE_SENSITIVE))
        walk.read(main_window)

        press(quit_button, '終了')
        try:
            status = program.wait(LIMIT)
        except subprocess.TimeoutExpired:
            fail('the program did not end on 終了')
    finally:
        if program.poll() is None:
            program.kill()
    with open(log_path, errors='replace') as log:
        output = log.read()
    reports = [line for line in output.splitlines() if any(r in line for r in REPORTS)]
    if reports:
        print(output)
        fail('sanitizer reports: ' + ' | '.join(reports[:5]))
    if status != 0:
        print(output)
        fail(f'the program ended with status {status}')
    print(f'read {walk.objects} objects, {walk.texts} texts and {walk.actions} actions '
          f'in {time.time() - started:.1f} s; no sanitizer report')


if __name__ == '__main__':
    main()
