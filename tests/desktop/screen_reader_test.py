#!/usr/bin/python3
"""What a screen reader meets in Kelvara, read through the real accessibility bus.

Starts the program under its own Xvfb, a private D-Bus session and the AT-SPI registry, with a
learner a week into the path, then visits every page (and a game round, the installed pack's
sections and the quiz window) and checks on each:

- every push button, toggle button, radio button, entry, text box and page tab that is showing has a
  non-empty name;
- the rows with done marks are named "<title>, completed" / "<title>, not completed" /
  "<title>, locked", in the states this learner has;
- exactly one navigation button is marked as the current page, and it is the page shown;
- pressing Tab from the first navigation button visits every focusable control once, in visual order
  (containers side by side left to right, stacked ones top to bottom), and comes back round;
- on every lesson and challenge, Tab reaches the button that goes to the practice card.

Usage: screen_reader_test.py PATH_TO_KELVARA [--dump]
Runs with /usr/bin/python3, whose python3-pyatspi talks to the registry.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A private session bus, so that nothing of the caller's desktop is touched and everything this test
# starts goes away with it.
if os.environ.get("KELVARA_PRIVATE_BUS") != "1":
    os.environ["KELVARA_PRIVATE_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
              + sys.argv[1:])

WINDOW_TITLE = "Kelvara | Trelvan"
PAGES = ["Start Here", "Home", "Lessons", "Challenges", "Games", "Projects", "My Packs", "Shop", "Profile"]
NAMED_ROLES = {"push button", "toggle button", "radio button", "check box", "entry", "text",
               "password text", "page tab", "combo box", "spin button"}
STATES = ("completed", "not completed", "locked")
# What Tab stops on: controls, not labels that merely allow selecting their text with the mouse.
TAB_ROLES = NAMED_ROLES | {"list", "tree", "table", "slider", "link", "scroll bar"}
MARK_GLYPHS = ("\u2713", "\u25cb", "\U0001f512")

# The learner: four lessons, one project, one challenge and one game done.
PROGRESS = """{
  "completed_lessons": ["hello-python", "variables", "input-output", "numbers-and-math"],
  "completed_projects": ["mini-calculator"],
  "daily_tasks": ["2025-03-08", "2025-03-09"],
  "quiz_scores": {"hello-python": 2, "variables": 1},
  "completed_challenges": ["friendly-greeting"],
  "completed_games": ["loop-expedition"],
  "activity_days": ["2025-03-03", "2025-03-07", "2025-03-08", "2025-03-09"],
  "onboarding_complete": true,
  "lesson_hints": {"variables": 2},
  "profile_name": "Ada",
  "xp": 45
}
"""

# The marked rows each scene shows for that learner, top to bottom.
C, N, L = "completed", "not completed", "locked"
EXPECTED_ROWS = {
    # The lesson rows, then the shown lesson's practice set ("Exercise 1 of 5: …"), none passed yet.
    "Lessons": [C] * 4 + [N] * 11 + [N] * 5,
    "Challenges": [C] + [N] * 3,
    "Games": [C] + [N] * 2,
    "Projects": [C, L, L, L, L],
    "pack lessons": [N, N],
    "pack challenges": [N, N, N],
    "pack milestones": [N] * 5,
}

# The button beside a lesson's task or a challenge's prompt that goes to its practice card.
TRY_IT_HERE = "Try it here"
REACHES_TRY_IT_HERE = {"Lessons", "Challenges", "pack section Lessons", "pack section Challenges"}

failures = []


def fail(scene, message):
    failures.append(f"[{scene}] {message}")
    print(f"FAIL [{scene}] {message}", flush=True)


class Session:
    def __init__(self, program):
        self.program = program
        self.processes = []
        self.data = tempfile.mkdtemp(prefix="kelvara-a11y-")
        folder = os.path.join(self.data, "Kelvara - Trelvan")
        os.makedirs(folder)
        with open(os.path.join(folder, "progress.json"), "w", encoding="utf-8") as out:
            out.write(PROGRESS)

    def start_x_server(self):
        """An Xvfb of our own that takes connections; one that does not is replaced, up to three
        times. The server must not reset when its last client leaves (-noreset): an X server that
        resets closes its sockets for a moment and clears the root window's properties, so the
        program could find no server, or no accessibility bus address, just after the probe or the
        bus launcher had been and gone."""
        for _ in range(3):
            read_end, write_end = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=[write_end], stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as pipe:
                display = ":" + pipe.readline().strip()
            deadline = time.monotonic() + 5.0
            while display != ":" and server.poll() is None and time.monotonic() < deadline:
                probe = subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
                if probe.returncode == 0:
                    self.processes.append(server)
                    return display
                time.sleep(0.1)
            print(f"Xvfb on {display} took no connection; starting another", flush=True)
            if server.poll() is None:
                server.kill()
            server.wait()
        raise RuntimeError("Xvfb did not start")

    def start(self):
        os.environ["DISPLAY"] = self.start_x_server()
        # The accessibility bus and its registry, started here so that they end with this test.
        self.processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                               stderr=subprocess.DEVNULL))
        env = dict(os.environ, APPDATA=self.data, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_SCALE_FACTOR", None)
        self.app = subprocess.Popen([self.program], env=env)
        self.processes.append(self.app)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.data, ignore_errors=True)


def wait_for(what, probe, timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under us while a page is rebuilt
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.1)


# --- reading the tree ---------------------------------------------------------------------------

def role(obj):
    return obj.getRoleName()


def states(obj):
    import pyatspi
    return obj.getState()


def has(obj, state):
    return obj.getState().contains(state)


def extents(obj):
    import pyatspi
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def children(obj):
    result = []
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is not None:
            result.append(child)
    return result


def showing(obj):
    import pyatspi
    return has(obj, pyatspi.STATE_SHOWING) and has(obj, pyatspi.STATE_VISIBLE)


def descendants(obj):
    """Every showing descendant, depth first in tree order."""
    found = []
    for child in children(obj):
        try:
            if not showing(child):
                continue
        except Exception:
            continue
        found.append(child)
        found.extend(descendants(child))
    return found


def find_application(name):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == name:
            return app
    return None


def windows(app):
    return [w for w in children(app) if showing(w)]


def main_window(app):
    for window in windows(app):
        if window.name == WINDOW_TITLE:
            return window
    return None


def nav_buttons(window):
    """The navigation buttons, in the order the header shows them."""
    left, top, width, _ = extents(window)
    headers = [c for c in children(window) if showing(c) and extents(c)[1] == top and extents(c)[3] <= 80]
    buttons = [o for header in headers for o in descendants(header)
               if role(o) == "push button" and nav_page(o)]
    return sorted(buttons, key=lambda b: extents(b)[0])


def nav_page(button):
    for page in PAGES:
        if button.name == page or button.name.startswith(page + ","):
            return page
    return None


def is_current(button):
    import pyatspi
    words = (button.name + " " + button.description).lower()
    return ("current page" in words or has(button, pyatspi.STATE_CHECKED)
            or has(button, pyatspi.STATE_SELECTED) or has(button, pyatspi.STATE_PRESSED))


def press(obj):
    action = obj.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click", "Toggle"):
            action.doAction(index)
            return
    action.doAction(0)


def describe(obj):
    try:
        return f"{role(obj)} {obj.name!r} at {extents(obj)[:2]}"
    except Exception:
        return "(gone)"


# --- the checks ------------------------------------------------------------------------------------

def check_names(scene, scope):
    for obj in scope:
        if role(obj) in NAMED_ROLES and not obj.name.strip():
            fail(scene, f"{role(obj)} without a name at {extents(obj)[:2]}, inside {obj.parent.name!r}")


def marked_state(name):
    parts = [part.strip() for part in name.split(",")]
    for state in STATES:
        if len(parts) >= 2 and state in parts[1:] and parts[0]:
            return state
    return None


def check_rows(scene, scope, expected):
    rows = [o for o in scope if marked_state(o.name)]
    got = [marked_state(o.name) for o in rows]
    if got != expected:
        fail(scene, f"marked rows say {got}, expected {expected}; rows: {[o.name for o in rows]}")
    for obj in scope:
        if any(glyph in (obj.name or "") for glyph in MARK_GLYPHS) and role(obj) != "label":
            fail(scene, f"{role(obj)} {obj.name!r} reads a bare mark")


def check_current_page(scene, window, page):
    marked = [nav_page(b) for b in nav_buttons(window) if is_current(b)]
    if marked != [page]:
        fail(scene, f"navigation buttons marked as the current page: {marked}, expected [{page!r}]")


def visual_key(a, b):
    """Negative when a comes before b when reading: side by side left first, else top first."""
    ax, ay, aw, ah = extents(a)
    bx, by, bw, bh = extents(b)
    if ay < by + bh and by < ay + ah and (ax + aw <= bx or bx + bw <= ax):
        return ax - bx
    if ay != by:
        return ay - by
    return ax - bx


def visual_order(obj):
    """Focusable showing controls, in reading order of the containers that hold them."""
    import functools
    import pyatspi
    result = []
    kids = [c for c in children(obj) if showing(c)]
    for child in sorted(kids, key=functools.cmp_to_key(visual_key)):
        if (role(child) in TAB_ROLES and has(child, pyatspi.STATE_FOCUSABLE)
                and has(child, pyatspi.STATE_SENSITIVE)):
            result.append(child)
        result.extend(visual_order(child))
    return result


def focused(window):
    import pyatspi
    for obj in descendants(window):
        if has(obj, pyatspi.STATE_FOCUSED):
            return obj
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def tab_stops(window):
    """The controls in reading order, a group of radio buttons being one stop (arrows move inside)."""
    stops = []
    for obj in visual_order(window):
        if (role(obj) == "radio button" and stops and role(stops[-1][0]) == "radio button"
                and stops[-1][0].parent == obj.parent):
            stops[-1].append(obj)
        else:
            stops.append([obj])
    return stops


def tab_round(window, limit):
    """Tabs once round the window from the first navigation button (or `limit` times), without checks:
    a page that builds a part when the keyboard first reaches it has built every part afterwards."""
    first = nav_buttons(window)[0]
    first.queryComponent().grabFocus()
    wait_for("focus on the first navigation button", lambda: focused(window) == first)
    for _ in range(limit):
        before = focused(window)
        key("ctrl+Tab" if before is not None and before.name == "Code editor" else "Tab")
        try:
            now = wait_for("focus to move", lambda: (lambda f: f if f is not None and f != before else None)(
                focused(window)), timeout=10)
        except TimeoutError:
            return
        if now == first:
            return


def check_tab_order(scene, window):
    """Walks the window with Tab and returns the controls it reached, in order."""
    tab_round(window, len(tab_stops(window)) + 60)
    stops = tab_stops(window)
    first = nav_buttons(window)[0]
    first.queryComponent().grabFocus()
    start = wait_for("focus on the first navigation button", lambda: focused(window) == first)
    visited = [first]
    for _ in range(len(stops) + 5):
        before = visited[-1]
        # The code editor keeps Tab for indenting (four spaces); it leaves by Ctrl+Tab, as its
        # description tells a screen-reader user.
        key("ctrl+Tab" if before.name == "Code editor" else "Tab")
        try:
            now = wait_for("focus to move", lambda: (lambda f: f if f is not None and f != before else None)(
                focused(window)), timeout=10)
        except TimeoutError:
            fail(scene, f"Tab does not move focus away from {describe(before)}")
            return visited
        if now == first:
            break
        visited.append(now)
    else:
        fail(scene, "Tab never comes back round to the first navigation button")
    names = lambda objs: [f"{role(o)} {o.name!r}" for o in objs]
    matches = lambda obj, stop: any(obj == member for member in stop)
    position = next((i for i, (obj, stop) in enumerate(zip(visited, stops)) if not matches(obj, stop)),
                    None)
    if position is None and len(visited) == len(stops):
        return visited
    if position is None:
        position = min(len(visited), len(stops))
    missing = [stop[0] for stop in stops if not any(matches(v, stop) for v in visited)]
    stray = [v for v in visited if not any(matches(v, stop) for stop in stops)]
    fail(scene, f"Tab order leaves the reading order at stop {position}: Tab gives "
         f"{names(visited[position:position + 3])}, reading order has "
         f"{names([stop[0] for stop in stops[position:position + 3]])}; never reached by Tab: "
         f"{names(missing)}; reached but not a control in reading order: {names(stray)}")
    return visited


def dump(scene, window):
    print(f"--- {scene}")
    for obj in descendants(window):
        print(f"  {role(obj):14} {obj.name!r} {obj.description!r} {extents(obj)}")


def check_scene(scene, window, page, rows=None, tab=True):
    scope = descendants(window)
    if "--dump" in sys.argv:
        dump(scene, window)
    check_names(scene, scope)
    check_current_page(scene, window, page)
    if rows is not None:
        check_rows(scene, scope, EXPECTED_ROWS[rows])
    if tab:
        visited = check_tab_order(scene, window)
        if scene in REACHES_TRY_IT_HERE and not any(
                role(o) == "push button" and o.name == TRY_IT_HERE for o in visited):
            fail(scene, f"Tab never reaches the push button {TRY_IT_HERE!r}")


def check_window_icon():
    """The window carries the application's icon, and the class that the menu entry's StartupWMClass
    names."""
    window_id = subprocess.run(["xdotool", "search", "--name", "^Kelvara \\| Trelvan$"], check=True,
                               capture_output=True, text=True).stdout.split()[0]
    properties = subprocess.run(["xprop", "-id", window_id, "_NET_WM_ICON", "WM_CLASS"], check=True,
                                capture_output=True, text=True).stdout
    # Qt hands the window manager the sizes up to 128 pixels.
    for size in (48, 128):
        if f"Icon ({size} x {size})" not in properties:
            fail("window", f"no {size}x{size} window icon in _NET_WM_ICON")
    if 'WM_CLASS(STRING) = "kelvara"' not in properties:
        fail("window", "WM_CLASS does not begin with kelvara: " + properties.splitlines()[-1])


def show_page(app, page):
    window = main_window(app)
    button = next(b for b in nav_buttons(window) if nav_page(b) == page)
    press(button)
    return settle(app, lambda w: any(is_current(b) and nav_page(b) == page for b in nav_buttons(w)))


def settle(app, condition):
    """Waits until the main window meets the condition and its tree stops changing."""
    def ready():
        window = main_window(app)
        return window if window is not None and condition(window) else None
    wait_for("the page", ready)
    previous = None
    for _ in range(30):
        time.sleep(0.2)
        try:
            window = main_window(app)
            shape = [(role(o), o.name) for o in descendants(window)]
        except Exception:
            continue
        if shape == previous:
            return window
        previous = shape
    return main_window(app)


def section_buttons(window):
    """The buttons or tabs that switch the installed pack's sections."""
    for obj in descendants(window):
        if obj.name == "Pack sections":
            return [c for c in children(obj) if showing(c)]
    return []


def is_current_section(button):
    return is_current(button) or "current section" in button.description.lower()


def press_named(app, name):
    window = main_window(app)
    matches = [o for o in descendants(window) if role(o) in ("push button", "toggle button", "page tab")
               and o.name == name]
    if not matches:
        raise LookupError(f"no button named {name!r}")
    press(matches[0])


def run(program):
    session = Session(program)
    try:
        session.start()
        import pyatspi  # noqa: F401  (after DISPLAY and the bus exist)
        app = wait_for("the application on the accessibility bus", lambda: find_application("kelvara"))
        wait_for("the main window", lambda: main_window(app))
        # Keyboard input goes to the main window (there is no window manager to give it focus).
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Kelvara \\| Trelvan$", "windowfocus",
                        "--sync"], check=True, stdout=subprocess.DEVNULL)
        check_window_icon()
        rows_of = {"Lessons": "Lessons", "Challenges": "Challenges", "Games": "Games",
                   "Projects": "Projects"}
        for page in PAGES:
            window = show_page(app, page)
            check_scene(page, window, page, rows_of.get(page))

        window = show_page(app, "Games")
        press_named(app, next(o.name for o in descendants(window) if o.name in ("Start game", "Play again")))
        window = settle(app, lambda w: any(role(o) == "radio button" for o in descendants(w)))
        check_scene("a game round", window, "Games", "Games")

        show_page(app, "My Packs")
        press_named(app, "Install free sample pack")
        window = settle(app, lambda w: section_buttons(w))
        check_scene("the installed pack", window, "My Packs")
        for section, rows in (("Lessons", "pack lessons"), ("Challenges", "pack challenges"),
                              ("Project", None)):
            target = next((b for b in section_buttons(main_window(app)) if b.name.startswith(section)), None)
            if target is None:
                fail("the installed pack", f"no section named {section!r}")
                continue
            press(target)
            window = settle(app, lambda w: any(b.name.startswith(section) and is_current_section(b)
                                               for b in section_buttons(w)))
            check_scene(f"pack section {section}", window, "My Packs", rows)
        check_rows("pack section Project", descendants(window), EXPECTED_ROWS["pack milestones"])

        show_page(app, "Lessons")
        press_named(app, next(o.name for o in descendants(main_window(app)) if o.name.startswith("Take quiz")))
        quiz = wait_for("the quiz window", lambda: next((w for w in windows(app) if w.name != WINDOW_TITLE),
                                                         None))
        time.sleep(0.5)
        scope = descendants(quiz)
        if "--dump" in sys.argv:
            dump("quiz", quiz)
        check_names("the quiz window", scope)
        if not any(role(o) == "radio button" for o in scope):
            fail("the quiz window", "shows no answer choices")
    finally:
        session.stop()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    run(os.path.abspath(sys.argv[1]))
    if failures:
        print(f"{len(failures)} screen-reader check(s) failed", flush=True)
        return 1
    print("every screen-reader check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
