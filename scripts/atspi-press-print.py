#!/usr/bin/python3
"""Presses the tool bar's "Tlač" through the accessibility bus, as a screen
reader would, in the running program whose process id is the first argument.

"Nový" is pressed first (it opens an empty generator, which makes printing
possible); then "Tlač" must offer the press action and, pressed, open the
printer's dialog. Exit 0 when it did, 1 when not, 77 when the bus or the
program cannot be reached."""
import sys
import time
import warnings

warnings.simplefilter("ignore", DeprecationWarning)

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as error:
    print(f"skipped: no AT-SPI bindings ({error})")
    sys.exit(77)

PRESS = "Press"


def program(pid, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def button(app, name):
    for node in walk(app):
        if node.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON) and node.get_name() == name:
            return node
    return None


def actions(node):
    if node.get_action_iface() is None:
        return []
    return [node.get_action_name(i) for i in range(node.get_n_actions())]


def press(node):
    """Presses `node`. A press that opens a modal dialog answers only once the
    dialog closes; the missing answer is no failure, what appears is checked."""
    try:
        node.do_action(actions(node).index(PRESS))
    except gi.repository.GLib.GError as error:
        print(f"(no answer to the press yet: {error.message.split('.')[0]})")


def enabled(node):
    return node.get_state_set().contains(Atspi.StateType.ENABLED)


def dialogs(app):
    found = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER):
            found.append(window.get_name())
    return found


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.2)
    return False


def main():
    pid = int(sys.argv[1])
    Atspi.set_timeout(3000, 15000)
    app = program(pid)
    if app is None:
        print("skipped: the program did not appear on the accessibility bus")
        return 77
    new = button(app, "Nový")
    if new is None or PRESS not in actions(new):
        print("FAIL: \"Nový\" cannot be pressed through AT-SPI")
        return 1
    press(new)
    print_button = button(app, "Tlač")
    if print_button is None:
        print("FAIL: no \"Tlač\" button on the accessibility bus")
        return 1
    if not wait_for(lambda: enabled(print_button)):
        print("FAIL: \"Tlač\" stays disabled after \"Nový\"")
        return 1
    offered = actions(print_button)
    print(f"\"Tlač\" offers: {', '.join(offered)}")
    menu_button = button(app, "Ďalšie druhy tlače")
    if menu_button is not None:
        print(f"\"Ďalšie druhy tlače\" offers: {', '.join(actions(menu_button))}")
    if PRESS not in offered:
        print("FAIL: \"Tlač\" offers no press action")
        return 1
    before = dialogs(app)
    press(print_button)
    if not wait_for(lambda: len(dialogs(app)) > len(before)):
        print("FAIL: pressing \"Tlač\" opened no dialog")
        return 1
    print(f"PASS: pressing \"Tlač\" opened the dialog \"{dialogs(app)[-1]}\"")
    return 0


sys.exit(main())
