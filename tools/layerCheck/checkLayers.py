#!/usr/bin/env python3
"""Reads every #include of src/ and reports each one that runs against the
layers. Exit status 0 when there is none, 1 otherwise (one line per include:
file:line: what is wrong), 2 when the arguments or the layer table are wrong.

    checkLayers.py LAYER_TABLE SRC_DIR [TESTS_DIR]

The layers are the build's: LAYER_TABLE is the file CMake writes at
configuration (build/layers.txt), one line per library of src/ with its
name, its folder below src/ and the libraries of its USES. A folder may
include its own headers and those of the folders of the libraries it uses;
where two libraries share a folder (the kit and its terminal back end) the
folder may use what either uses.

With TESTS_DIR, the tests of a layer (tests/kit, tests/storage, ...) are held
to their layer too, so that a kit test never needs the program; their own
helpers beside them ("kitFixture.h") are theirs to include.

Headers of ours are named from src/ ("records/playerName.h"); curses is seen
by the terminal back end alone, and the kit never names the program's
environment variables (it is handed what it needs by its caller).
"""

import os
import re
import sys


class LayerTableError(Exception):
    """A layer table that cannot be read as one: the message names the line."""


def read_layers(text, source="layers.txt"):
    """The layers of a layer table's text: folder (below src/) -> the folders
    whose headers it may include, its own among them. `source` names the
    table in the messages. Raises LayerTableError on a line without a folder,
    a library named twice, or a USES that names no library of the table
    (imported targets, "A::B", are not ours and are passed over)."""
    libraries = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, *rest = line.split()
        if not rest:
            raise LayerTableError(f"{source}:{number}: {name} has no folder")
        if name in libraries:
            raise LayerTableError(f"{source}:{number}: {name} is stated twice")
        libraries[name] = (rest[0], rest[1:], number)
    layers = {}
    for name, (folder, uses, number) in libraries.items():
        allowed = layers.setdefault(folder, {folder})
        for used in uses:
            if "::" in used:
                continue
            if used not in libraries:
                raise LayerTableError(f"{source}:{number}: {name} uses {used}, which is no library of src/")
            allowed.add(libraries[used][0])
    return layers


def read_layer_file(path):
    """The layers of the table at `path` (read_layers)."""
    with open(path, encoding="utf-8") as f:
        return read_layers(f.read(), path)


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


def layer_of(path, layers):
    """The layer of a path below src/ ("reports/ui/x.h" -> "reports/ui"): the
    most specific folder of `layers` that holds it, or None."""
    best = None
    for layer in layers:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def check_file(rel, text, layers, test=False):
    """The problems of one file of src/ (path relative to src/, its text)
    against `layers` (read_layers), or with `test` of one file of the tests
    (path relative to tests/)."""
    problems = []
    own = layer_of(rel, layers)
    if own is None:
        if test:
            return []
        return [f"{rel}: belongs to no layer; make its folder's library with scoreloft_library"]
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
        target = layer_of(header, layers)
        if target is None:
            if quote == '"' and not test:
                problems.append(f'{where}: "{header}" is not named from src/ (e.g. "{own}/{header}")')
            continue
        if target not in layers[own]:
            allowed = ", ".join(sorted(layers[own]))
            problems.append(f"{where}: {own} may not include {header} ({own} uses only {allowed})")
    return problems


def check_tree(src, layers, test=False):
    """Every problem below the folder src (with `test`, a tests folder)
    against `layers`, in file order."""
    problems = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="latin-1") as f:
                problems.extend(check_file(rel, f.read(), layers, test))
    return problems


def main(argv):
    if len(argv) not in (3, 4) or not os.path.isfile(argv[1]) or not all(os.path.isdir(d) for d in argv[2:]):
        print("usage: checkLayers.py LAYER_TABLE SRC_DIR [TESTS_DIR]", file=sys.stderr)
        return 2
    try:
        layers = read_layer_file(argv[1])
    except LayerTableError as e:
        print(e, file=sys.stderr)
        return 2
    problems = check_tree(argv[2], layers)
    if len(argv) == 4:
        problems.extend(check_tree(argv[3], layers, test=True))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
