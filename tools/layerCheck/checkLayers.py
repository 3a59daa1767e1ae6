#!/usr/bin/env python3
"""Reads every #include of src/ and reports each one that runs against the
layers. Exit status 0 when there is none, 1 otherwise (one line per include:
file:line: what is wrong).

    checkLayers.py SRC_DIR [TESTS_DIR]

With TESTS_DIR, the tests of a layer (tests/kit, tests/storage, ...) are held
to their layer too, so that a kit test never needs the program; their own
helpers beside them ("kitFixture.h") are theirs to include.

The layers, from the bottom: records, scoring (the replay of a game's
plays, over the records alone) and storage beside it, reports (the report
text), batch (the command-line forms) above reports and scoring, the kit
beside them, controls (the shared input controls and pickers), entry and
reports/ui side by side above controls, app. A folder names what it may use;
its own headers are always allowed. Headers of ours are named from src/
("records/playerName.h"); curses is seen by the terminal back end alone, and
the kit never names the program's environment variables (it is handed what
it needs by its caller).
"""

import os
import re
import sys

# Folder (below src/) -> the folders whose headers it may include. The most
# specific folder of a file decides (reports/ui before reports).
LAYERS = {
    "records": {"records"},
    "scoring": {"scoring", "records"},
    "storage": {"storage", "records"},
    "reports": {"reports", "storage", "records"},
    "batch": {"batch", "reports", "scoring", "storage", "records"},
    "kit": {"kit"},
    "controls": {"controls", "kit", "storage", "records"},
    "entry": {"entry", "controls", "kit", "scoring", "storage", "records"},
    "reports/ui": {"reports/ui", "reports", "controls", "kit", "storage", "records"},
    "app": {"app", "reports/ui", "batch", "reports", "entry", "controls", "kit", "scoring", "storage", "records"},
}

# The only files that may include curses.
CURSES_USERS = {
    "kit/platform/terminalCapabilities.cc",
    "kit/platform/terminalKeys.cc",
    "kit/platform/terminalMouse.cc",
    "kit/platform/terminalRestore.cc",
    "kit/platform/terminalScreen.cc",
}
CURSES_HEADERS = re.compile(r"^(n?curses(w)?/)?(n?cursesw?|term|panel|menu|form)\.h$")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PROGRAM_VARIABLE = re.compile(r"\bSCORELOFT_[A-Z_]+")
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".cc", ".cpp", ".inc")


def layer_of(path):
    """The layer of a path below src/ ("reports/ui/x.h" -> "reports/ui"), or
    None when no layer holds it."""
    best = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def check_file(rel, text, test=False):
    """The problems of one file of src/ (path relative to src/, its text), or
    with `test` of one file of the tests (path relative to tests/)."""
    problems = []
    own = layer_of(rel)
    if own is None:
        if test:
            return []
        return [f"{rel}: belongs to no layer; name its folder in {os.path.basename(__file__)}"]
    shown = f"tests/{rel}" if test else rel
    for number, line in enumerate(text.splitlines(), 1):
        where = f"{shown}:{number}"
        if own == "kit" and not test:
            for name in PROGRAM_VARIABLE.findall(line):
                problems.append(f"{where}: the kit names the program's variable {name}; "
                                "let the caller hand the value in")
        m = INCLUDE.match(line)
        if not m:
            continue
        quote, header = m.groups()
        if CURSES_HEADERS.match(header):
            if rel not in CURSES_USERS:
                problems.append(f"{where}: includes <{header}>; only the terminal back end sees curses")
            continue
        target = layer_of(header)
        if target is None:
            if quote == '"' and not test:
                problems.append(f'{where}: "{header}" is not named from src/ (e.g. "{own}/{header}")')
            continue
        if target not in LAYERS[own]:
            allowed = ", ".join(sorted(LAYERS[own]))
            problems.append(f"{where}: {own} may not include {header} ({own} uses only {allowed})")
    return problems


def check_tree(src, test=False):
    """Every problem below the folder src (with `test`, a tests folder), in
    file order."""
    problems = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="latin-1") as f:
                problems.extend(check_file(rel, f.read(), test))
    return problems


def main(argv):
    if len(argv) not in (2, 3) or not all(os.path.isdir(d) for d in argv[1:]):
        print("usage: checkLayers.py SRC_DIR [TESTS_DIR]", file=sys.stderr)
        return 2
    problems = check_tree(argv[1])
    if len(argv) == 3:
        problems.extend(check_tree(argv[2], test=True))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
