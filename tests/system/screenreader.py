#!/usr/bin/env python3
"""Reads the running program through the desktop's accessibility bus (AT-SPI), as a screen
reader does, while it walks a few user paths, and checks the names, texts, values and states
a screen reader gets. Keys and pointer moves go through xdotool, buttons are pressed through
their AT-SPI actions. Every wait polls a condition until a time-out.

Usage: screenreader.py PID    (the program's process, already showing its main window)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 30
PID = int(sys.argv[1])

R = pyatspi
TAB, LIST, ITEM, TABLE, LABEL, IMAGE, BUTTON, TEXT, COMBO = (
    R.ROLE_PAGE_TAB, R.ROLE_LIST, R.ROLE_LIST_ITEM, R.ROLE_TABLE, R.ROLE_LABEL, R.ROLE_IMAGE,
    R.ROLE_PUSH_BUTTON, R.ROLE_TEXT, R.ROLE_COMBO_BOX)
TAB_NAMES = ["Corvanta USA", "Mileage", "Alternate Airports", "Contract of Carriage",
             "Airline Ticket Tutorial", "Airport Finder"]


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls condition until it returns something true; fails with what after timeout."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            result = condition()
            if result:
                return result
        except Exception as error:  # the tree changes under us while the program works
            last = error
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}" + (f" ({last})" if last else ""))
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, stdout=subprocess.DEVNULL)


class Announcements:
    """What the program announces on the bus, as a screen reader hears it: (event, source name,
    detail) for text changes and value changes."""
    KINDS = ("object:text-changed", "object:property-change:accessible-value", "object:value-changed")

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self._hear)
        for kind in self.KINDS:
            self.listener.register(kind)

    def _hear(self, event):
        try:
            detail = event.any_data if isinstance(event.any_data, str) else None
            self.heard.append((event.type, event.source.get_name(), detail))
        except Exception:
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.heard

    def expect(self, what, kind, source, detail=None):
        def heard():
            return any(k.startswith(kind) and n == source and (detail is None or d == detail)
                       for k, n, d in self.pump())
        try:
            wait_for(what, heard, timeout=10)
        except Failure:
            raise Failure(f"{what}: not heard; heard {[h for h in self.heard if h[1] == source]}")


def states(obj):
    return {R.stateToString(s) for s in obj.getState().getStates()}


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def find(root, role, name, depth=0):
    """The first object of role and name below root; lists and tables are entered only when
    their items are looked for."""
    if root is None or depth > 30:
        return None
    if root.getRole() == role and root.name == name:
        return root
    if root.getRole() in (R.ROLE_LIST, R.ROLE_TABLE) and role not in (R.ROLE_LIST_ITEM, R.ROLE_TABLE_CELL):
        return None
    for child in root:
        found = find(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


class Session:
    def __init__(self):
        desktop = R.Registry.getDesktop(0)
        self.app = wait_for("the program on the accessibility bus",
                            lambda: next((a for a in desktop if a and a.get_process_id() == PID), None))
        # Every read goes to the program: what it says now, not what was said before.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def window(self, name):
        return wait_for(f'the window "{name}"',
                        lambda: next((w for w in self.app if w.name == name and "showing" in states(w)), None))

    def get(self, role, name, window="Corvanta - USA"):
        return wait_for(f'{Atspi.role_get_name(role)} "{name}"', lambda: find(self.window(window), role, name))

    # What the user does.
    def key(self, *keys):
        xdotool("key", *keys)

    def type(self, text):
        xdotool("type", "--delay", "30", text)

    def focus_window(self, title):
        """Gives the keyboard to the program's window of exactly this title."""
        def name(window):
            return subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout
        def found():
            # The title a desktop shows is the UTF-8 one; the older Latin-1 one may differ.
            # The search's pattern is a regular expression read in the C locale: the title's
            # ASCII beginning; the whole title is compared below.
            prefix = re.match(r"[ -~]*", title).group(0).rstrip()
            out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(PID), "--name",
                                  f"^{prefix}"], capture_output=True, text=True).stdout.split()
            return next((w for w in out if name(w) == title + "\n"), None)
        window = wait_for(f'an X window titled exactly "{title}"', found)
        xdotool("windowfocus", window)
        wait_for(f'the keyboard in "{title}"',
                 lambda: subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                                        text=True).stdout.strip() == window)

    def press(self, obj):
        action = obj.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if "press" not in names:
            raise Failure(f"{obj.name}: no press action among {names}")
        action.doAction(names.index("press"))

    def point_at(self, obj, click=False):
        box = obj.queryComponent().getExtents(R.DESKTOP_COORDS)
        xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2))
        if click:
            xdotool("click", "1")

    def grab_focus(self, obj):
        if not obj.queryComponent().grabFocus():
            raise Failure(f"{obj.name}: cannot take the focus")
        wait_for(f'the focus on "{obj.name}"', lambda: "focused" in states(obj))

    def choose_row(self, table, label):
        """Down the grid with the keyboard to the row whose first cell is label; Enter."""
        grid = table.queryTable()
        row = next((r for r in range(grid.nRows) if grid.getAccessibleAt(r, 0).name == label), None)
        if row is None:
            raise Failure(f'no row "{label}" in "{table.name}"')
        self.grab_focus(table)
        self.key("ctrl+Home", *(["Down"] * row), "Return")

    # What the user hears.
    def expect(self, obj, what, **want):
        def matches():
            got = {}
            if "name" in want:
                got["name"] = obj.name
            if "text" in want:
                got["text"] = text_of(obj)
            if "value" in want:
                got["value"] = obj.queryValue().currentValue
            if "description_has" in want:
                got["description_has"] = want["description_has"] if want["description_has"] in obj.description \
                    else obj.description
            if "selected" in want:
                got["selected"] = "selected" in states(obj)
            self.last = got
            return got == want
        try:
            wait_for(what, matches, timeout=10)
        except Failure:
            raise Failure(f"{what}: want {want}, got {self.last}")

    def expect_tab(self, name):
        tabs = [self.get(TAB, n) for n in TAB_NAMES]
        for tab in tabs:
            self.expect(tab, f'tab "{tab.name}"', selected=tab.name == name)


def trip(s):
    s.key("alt+m")
    s.expect_tab("Mileage")
    s.point_at(s.get(ITEM, "Aberdeen SD"), click=True)
    destinations = s.get(TABLE, "Select Second city")
    wait_for("the destinations of Aberdeen SD", lambda: destinations.queryTable().nRows > 1)
    total = s.get(LABEL, "Trip Total:")
    announced = Announcements()
    s.choose_row(destinations, "Minneapolis MN")
    s.expect(total, "the trip total after one pair", text="257", value=257.0)
    s.choose_row(destinations, "Pierre SD")
    s.expect(total, "the trip total after two pairs", text="375", value=375.0)
    announced.expect("the new total announced as text", "object:text-changed:insert", "Trip Total:", "375")
    announced.expect("the new total announced as a value", "object:property-change:accessible-value",
                     "Trip Total:")
    trip_list = s.get(LIST, "Trip List")
    wait_for("two pairs in the trip list", lambda: trip_list.childCount == 2)
    items = [trip_list.getChildAtIndex(i).name for i in range(trip_list.childCount)]
    if items != ["Aberdeen SD  -  Minneapolis MN  =  257", "Aberdeen SD  -  Pierre SD  =  118"]:
        raise Failure(f"trip list reads {items}")
    # Every cell is a cell: no row headers or corner button the grid never shows.
    grid = destinations.queryTable()
    if destinations.childCount != grid.nRows * grid.nColumns:
        raise Failure(f"destination grid: {destinations.childCount} objects for {grid.nRows} x {grid.nColumns} cells")
    s.point_at(trip_list)
    s.expect(s.get(LABEL, "Help tip"), "the help tip over the trip list",
             text="After your city pair selection, the two cities including their mileage will be added here, "
                  "the trip list")


def sheet(s):
    """The trip sheet (Ctrl+R) reads the trip of two pairs in the order added, each leg's cells,
    the total with its value, and the total again in kilometres."""
    s.key("ctrl+r")
    s.window("Route")
    s.focus_window("Route \u2014 Corvanta - USA")
    legs = s.get(TABLE, "Trip sheet", window="Route")
    wait_for("two legs on the trip sheet", lambda: legs.queryTable().nRows == 2)
    grid = legs.queryTable()
    headers = [grid.getColumnHeader(c).name for c in range(grid.nColumns)]
    if headers != ["Leg", "From", "To", "Distance", "Clock"]:
        raise Failure(f"trip sheet headers read {headers}")
    rows = [[grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)] for r in range(grid.nRows)]
    if rows != [["1", "ABR Aberdeen SD", "MSP Minneapolis MN", "257 mi", "same time"],
                ["2", "ABR Aberdeen SD", "PIR Pierre SD", "118 mi", "same time"]]:
        raise Failure(f"trip sheet reads {rows}")
    total = s.get(LABEL, "Trip sheet total", window="Route")
    s.expect(total, "the sheet's total", text="Total: 375 statute miles", value=375.0)
    # The units box is heard by what it is, with the unit it shows.
    units = s.get(COMBO, "Units", window="Route")
    s.expect(units, "the units box", name="Units", text="Statute miles")
    s.key("alt+u", "Down")
    s.expect(units, "the units box in kilometres", name="Units", text="Kilometres")
    s.expect(total, "the sheet's total in kilometres", text="Total: 604 kilometres", value=604.0)
    wait_for("the legs in kilometres", lambda: legs.queryTable().getAccessibleAt(0, 3).name == "414 km")
    s.key("alt+u", "Up")
    s.expect(units, "the units box back in statute miles", name="Units", text="Statute miles")
    s.key("Escape")
    s.focus_window("Corvanta - USA")


def sheet_files(s):
    """Saved as CSV and printed to a file, the sheet's message says where each file went, and
    is announced."""
    s.key("ctrl+r")
    s.focus_window("Route \u2014 Corvanta - USA")
    message = s.get(LABEL, "Trip sheet message", window="Route")
    folder = tempfile.mkdtemp(prefix="screenreader-")
    try:
        path = os.path.join(folder, "trip.csv")
        announced = Announcements()
        s.key("ctrl+s")
        s.focus_window("Save trip sheet \u2014 Corvanta - USA")
        s.key("ctrl+a")
        s.type(path)
        s.key("Return")
        saved = f"Saved {path}."
        s.expect(message, "where the sheet was saved", text=saved)
        announced.expect("the save announced", "object:text-changed:insert", "Trip sheet message", saved)
        if not os.path.getsize(path):
            raise Failure(f"{path} is empty")
        # Printed to a file: the print dialog offers one in the home folder, named after the sheet.
        s.focus_window("Route \u2014 Corvanta - USA")
        s.key("ctrl+p")
        s.focus_window("Print Trip sheet \u2014 Corvanta - USA")
        s.key("Return")
        printed = wait_for("the message after printing", lambda: re.fullmatch(
            r"The trip sheet was printed to the file (/.+\.pdf)\.", text_of(message)))
        announced.expect("the print announced", "object:text-changed:insert", "Trip sheet message", printed.group(0))
        if not os.path.getsize(printed.group(1)):
            raise Failure(f"{printed.group(1)} is empty")
    finally:
        subprocess.run(["rm", "-rf", folder], check=False)
    s.key("Escape")
    s.focus_window("Corvanta - USA")


def ticket(s):
    s.key("alt+k")
    s.expect_tab("Airline Ticket Tutorial")
    s.press(s.get(BUTTON, "B. Conjunction Tickets"))
    s.expect(s.get(LABEL, "Section title"), "the section title", text="B. Conjunction Ticket(s)")
    s.expect(s.get(LABEL, "Marker of section B"), "marker B", selected=True)
    s.expect(s.get(LABEL, "Marker of section A"), "marker A", selected=False)
    s.expect(s.get(IMAGE, "Enlargement of the section"), "the enlargement",
             description_has="B. Conjunction Ticket(s): ")
    commentary = s.get(TEXT, "Section commentary")
    wait_for("the commentary of B", lambda: text_of(commentary).startswith("The Conjunction Ticket(s) box"))
    s.press(s.get(BUTTON, "Important points to know about an Airline Ticket"))
    s.expect(s.get(LABEL, "Section title"), "the title of the important points", text="Important points to remember")
    s.expect(s.get(LABEL, "Marker of section B"), "marker B after the important points", selected=False)


def booklet(s):
    s.key("alt+o")
    s.expect_tab("Contract of Carriage")
    page = s.get(IMAGE, "Contract of Carriage page 1 of 12")
    s.expect(page, "the cover", description_has="Contract of Carriage")
    s.press(s.get(BUTTON, "Next page"))
    s.expect(page, "the page after a turn", name="Contract of Carriage page 2 of 12",
             description_has="A Fare Changes and Tickets, page 4")
    s.key("alt+less")
    s.expect(page, "the page after turning back", name="Contract of Carriage page 1 of 12")


def state(s):
    s.key("alt+f")
    s.expect_tab("Airport Finder")
    s.point_at(s.get(ITEM, "Alaska"), click=True)
    s.expect(s.get(IMAGE, "Map of Alaska with airport locations"), "the map of Alaska", description_has="ANC")
    finder = s.get(TABLE, "Airport finder")
    wait_for("the finder rows of Alaska", lambda: finder.queryTable().nRows == 37)
    grid = finder.queryTable()
    headers = [grid.getColumnHeader(c).name for c in range(grid.nColumns)]
    if headers != ["City", "Miles", "Direction", "Airport"]:
        raise Failure(f"finder grid headers read {headers}")
    if finder.childCount != (grid.nRows + 1) * grid.nColumns:
        raise Failure(f"finder grid: {finder.childCount} objects for {grid.nRows} rows, a header and "
                      f"{grid.nColumns} columns")


def credits(s):
    s.key("alt+a")
    s.focus_window("About Corvanta - USA")
    s.point_at(s.get(IMAGE, "Program icon", window="About Corvanta - USA"))
    s.key("q", "z", "v")
    s.window("Credits")
    s.focus_window("Credits")  # the title the desktop shows is exactly "Credits"
    line = s.get(LABEL, "Credits", window="Credits")
    wait_for("the credits line", lambda: "OurAirports" in text_of(line) and "Corvanta - USA" in text_of(line))
    s.key("Escape")
    s.focus_window("About Corvanta - USA")
    s.key("Escape")
    s.focus_window("Corvanta - USA")


def find_window(s):
    s.key("ctrl+f")
    s.focus_window("Find \u2014 Corvanta - USA")  # the desktop shows the program's name after the window's
    status = s.get(LABEL, "Find status", window="Find")
    s.expect(status, "the hint before anything is typed", text="Type a place, a ZIP code, an airport code or a city. Airline service checked 15 Dec 2026.")
    announced = Announcements()
    s.type("Freedom, PA")
    results = s.get(LIST, "Results", window="Find")
    wait_for("the results of Freedom, PA", lambda: results.childCount > 0)
    count = f"{results.childCount} found."
    s.expect(status, "the number of results", text=count)
    announced.expect("the number of results announced", "object:text-changed:insert", "Find status", count)
    s.type("qq")
    wait_for("no result for Freedom, PAqq", lambda: results.childCount == 0)
    nothing = ("Nothing matches \u201cFreedom, PAqq\u201d. Did you mean Freedom CA, Freedom NH, Freedom PA, "
               "Fredonia NY, Fredonia KS?")
    s.expect(status, "why there is no result, with the nearest names", text=nothing)
    announced.expect("why there is no result, announced", "object:text-changed:insert", "Find status", nothing)
    # The reading matter: an everyday word finds the booklet's page, read as the line shows it,
    # and Enter on it brings the booklet to the front at that page.
    s.key("ctrl+a")
    s.type("bumped")
    line = "Booklet page 9: I. Overbooking"
    names = lambda: [results.getChildAtIndex(i).name for i in range(results.childCount)]
    wait_for(f"the result {line!r}", lambda: line in names())
    s.expect(status, "the number of results with the reading matter", text=f"{results.childCount} found.")
    s.key(*["Down"] * names().index(line), "Return")
    s.expect_tab("Contract of Carriage")
    s.expect(s.get(IMAGE, "Contract of Carriage page 9 of 12"), "the page found", description_has="I Overbooking")
    s.key("Escape")
    s.focus_window("Corvanta - USA")


def route_window(s):
    s.key("ctrl+r")
    s.focus_window("Route \u2014 Corvanta - USA")
    total = s.get(LABEL, "Route total", window="Route")
    s.expect(total, "the hint before anything is typed", text="Type two stops or more.")
    announced = Announcements()
    s.type("PIT-ORD-DEN")
    s.expect(total, "the route total", text="Total: 1300 miles")
    announced.expect("the route total announced", "object:text-changed:insert", "Route total", "Total: 1300 miles")
    # The units apply to the route too: its legs and total are read in kilometres.
    s.key("alt+u", "Down")
    s.expect(s.get(COMBO, "Units", window="Route"), "the units box", name="Units", text="Kilometres")
    s.expect(total, "the route total in kilometres", text="Total: 2094 kilometres")
    announced.expect("the total in kilometres announced", "object:text-changed:insert", "Route total",
                     "Total: 2094 kilometres")
    legs = s.get(LIST, "Legs", window="Route")
    wait_for("the legs in kilometres", lambda: [legs.getChildAtIndex(i).name for i in range(legs.childCount)] == [
        "Pittsburgh PA  -  Chicago IL  =  664 km", "Chicago IL  -  Denver CO  =  1430 km"])
    s.key("alt+u", "Up")
    s.expect(total, "the route total back in miles", text="Total: 1300 miles")
    s.key("alt+s")  # back in the stops
    # A stop that names no known place (and has no one clear fix): the label says so, and Enter says it again in a message.
    s.key("ctrl+a")
    s.type("PIT-Pittsbrg")
    wait_for("the problem with the stop Pittsbrg", lambda: "\u201cPittsbrg\u201d" in text_of(total))
    problem = text_of(total)
    announced.expect("the problem announced", "object:text-changed:insert", "Route total", problem)
    s.key("Return")
    alert = wait_for("the message box", lambda: next(
        (w for w in s.app if w.getRole() == R.ROLE_ALERT and "showing" in states(w)), None))
    heard = wait_for("the message read out", lambda: [o.name for o in pyatspi.findAllDescendants(
        alert, lambda o: o.getRole() == LABEL and "Pittsbrg" in o.name)])
    if problem not in heard:
        raise Failure(f"the message box reads {heard}, the window {problem!r}")
    s.key("Return")
    wait_for("the message box closed", lambda: "showing" not in states(alert))
    s.key("Escape")
    s.focus_window("Corvanta - USA")


PATHS = [
    ("a trip of two pairs", trip),
    ("the trip sheet", sheet),
    ("the trip sheet's files", sheet_files),
    ("a ticket section", ticket),
    ("a booklet page turn", booklet),
    ("a state choice", state),
    ("the credits", credits),
    ("Find", find_window),
    ("Route", route_window),
]


def main():
    session = Session()
    failures = 0
    for name, path in PATHS:
        try:
            path(session)
            print(f"screenreader: {name}: ok")
        except Exception as failure:  # one path's fault must not hide the others'
            failures += 1
            print(f"screenreader: {name}: FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
