#!/usr/bin/python3
"""field_focus_events.py EXE: what a screen reader hears of the entry fields,
in the order it hears it, with the keys pressed from outside the program as a
person presses them (xdotool), and heard from outside it over AT-SPI.

- Tab from field to field: the focus is the first thing heard of the next
  field (Orca reads a field's caption only if the focus comes first), which
  arrives all selected; a digit typed then replaces what it holds.
- Leaving a field: the next field's focus is heard, the selection left ends.
- Delete: the emptying is said ("当初元金 空").
- The user's own caret moves are told, once each.

Run inside tests/desktop_session.sh (an X server with a window manager, a
D-Bus session and the accessibility bus).
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from accessible_tree_walk import application, fail, find

LIMIT = 30  # seconds for the program to appear, or for what a key sets off to be heard


class Ear:
    """Every event the program raises about its windows, the fields and its
    notifications; each wakes a wait, which then asks again."""
    KINDS = ('window:activate', 'object:state-changed:focused', 'object:text-caret-moved',
             'object:text-selection-changed', 'object:text-changed', 'object:state-changed:showing')

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            if event.type.startswith('object:state-changed') and event.detail1 != 1:
                return
            self.heard.append((event.type, event.source.name, event.source.getRole()))
        except Exception:  # an object gone meanwhile says nothing
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, what, found):
        """Asks `found` again after each event the program raises, until it
        answers or LIMIT seconds have passed without its answer."""
        expired = []
        timer = GLib.timeout_add_seconds(LIMIT, lambda: expired.append(True))
        context = GLib.MainContext.default()
        try:
            while not expired:
                self.pump()
                result = found()
                if result:
                    return result
                context.iteration(True)  # the next event, or the limit
        finally:
            if not expired:
                GLib.source_remove(timer)
        fail(f'timed out waiting for {what}; heard {self.heard}')


def keys(*names):
    subprocess.run(['xdotool', 'key', '--clearmodifiers', *names], check=True)


def focused(ear, name):
    return ('object:state-changed:focused', name, pyatspi.ROLE_TEXT) in ear.heard


def main():
    exe = sys.argv[1]
    ear = Ear()  # before the program starts, so that its first window is heard
    program = subprocess.Popen([exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = ear.wait_for('the program on the accessibility bus', application)
        main_window = ear.wait_for('the main window', lambda: find(
            app, lambda o: o.getRole() == pyatspi.ROLE_FRAME and o.name == 'Vantorel'))
        fields = {}
        for name in ('当初元金', '年数', '日数', '年利率', '開始時', '終了時'):
            fields[name] = find(main_window, lambda o, n=name: o.getRole() == pyatspi.ROLE_TEXT and o.name == n)
            if fields[name] is None:
                fail('no field ' + name)
        subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(program.pid), '--name',
                        '^Vantorel$', 'windowactivate', '--sync'], check=True, stdout=subprocess.DEVNULL)

        def text_of(name):
            text = fields[name].queryText()
            return text.getText(0, text.characterCount)

        def selection_of(name):
            text = fields[name].queryText()
            return [text.getSelection(i)[:2] for i in range(text.getNSelections())]

        # Into 年数, then 当初元金, from the keyboard alone.
        fields['年数'].queryComponent().grabFocus()
        ear.wait_for('年数 to take the focus', lambda: focused(ear, '年数'))
        keys('1', '2')
        ear.wait_for('年数 to hold 12', lambda: text_of('年数') == '12')
        keys('shift+Tab')
        ear.wait_for('当初元金 to take the focus', lambda: focused(ear, '当初元金'))
        keys('1', '0', '0', '0', '0', '0', '0')
        ear.wait_for('当初元金 to hold 1,000,000', lambda: text_of('当初元金') == '1,000,000')

        # Tab along and back: the focus first, then anything else of the field.
        for key, name in (('Tab', '年数'), ('Tab', '日数'), ('Tab', '年利率'), ('Tab', '開始時'), ('Tab', '終了時'),
                          ('shift+Tab', '開始時'), ('shift+Tab', '年利率'), ('shift+Tab', '日数'),
                          ('shift+Tab', '年数')):
            ear.pump()
            ear.heard.clear()
            keys(key)
            ear.wait_for(name + "'s focus", lambda: focused(ear, name))
            first = next(h for h in ear.heard if h[1] == name)
            if first[0] != 'object:state-changed:focused':
                fail(f'{key} to {name}: {first[0]} heard before its focus ({ear.heard})')
        ear.wait_for('年数 to arrive all selected', lambda: selection_of('年数') == [(0, 2)])
        keys('7')
        ear.wait_for('a digit to replace what 年数 held', lambda: text_of('年数') == '7')

        # Leaving 当初元金: the next field is heard, and the selection ends.
        keys('shift+Tab')
        ear.wait_for('当初元金 all selected', lambda: selection_of('当初元金') == [(0, 9)])
        ear.heard.clear()
        keys('Tab')
        ear.wait_for("年数's focus on leaving", lambda: focused(ear, '年数'))
        ear.wait_for('当初元金 to lose its selection', lambda: selection_of('当初元金') == [])

        # Delete: the emptying is said.
        keys('shift+Tab')
        ear.wait_for('当初元金 all selected again', lambda: selection_of('当初元金') == [(0, 9)])
        ear.heard.clear()
        keys('Delete')
        ear.wait_for('the emptying said', lambda: (
            'object:state-changed:showing', '当初元金 空', pyatspi.ROLE_NOTIFICATION) in ear.heard)

        # A caret move of the user's own: told once. The program answers a
        # question only after the key's events, which then have all arrived.
        keys('1', '2')
        ear.wait_for('当初元金 to hold 12', lambda: text_of('当初元金') == '12')
        ear.pump()
        ear.heard.clear()
        keys('Left')
        ear.wait_for('the caret to move', lambda: fields['当初元金'].queryText().caretOffset == 1)
        ear.pump()
        news = [h for h in ear.heard if h[1] == '当初元金' and h[0] in (
            'object:text-caret-moved', 'object:text-selection-changed')]
        if len(news) != 1:
            fail(f'the caret move told {len(news)} times: {ear.heard}')
    finally:
        program.kill()
        program.wait()
    print('the fields are heard in order')


if __name__ == '__main__':
    main()
