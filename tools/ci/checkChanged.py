#!/usr/bin/env python3
"""The checks CI makes of a change: clang-format and clang-tidy over the
lines the change touched, so that code nobody touched never fails them and
a new finding in a touched line always does.

    checkChanged.py [--base REV] [--build DIR] [--jobs N]

The change runs from REV to the working tree. Without --base, REV is the
merge base with main; on main itself (CI runs on a clean clone of main) it
is the commit before the last, so that the last commit is checked (for a
merge, everything the merge brought). The layout check covers the C++
files of src, tests, tools, bench and fuzz; clang-tidy covers src, whose
compile commands DIR (default build) holds. A changed header is checked
through the source file of its name beside it, else through the first
source file of src that includes it.

Exit status 0 when both checks pass, 1 when either finds something (the
layout clang-format wants, as a diff, or the findings), 2 on a wrong
argument or when no base can be found.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

FORMATTED = ("src", "tests", "tools", "bench", "fuzz")
CXX = (".cc", ".h")


def git(root, *args, check=True):
    """The output of git `args` in `root`; None when it fails and not `check`."""
    done = subprocess.run(["git", *args], cwd=root, capture_output=True, text=True)
    if done.returncode != 0:
        if check:
            raise RuntimeError(f"git {' '.join(args)}: {done.stderr.strip()}")
        return None
    return done.stdout


def choose_base(root, branch="main"):
    """The commit the change is measured from: the merge base of HEAD with
    `branch` (or origin/`branch`), or HEAD's first parent when HEAD is on
    that branch already. None when there is no such commit (a repository of
    one commit, or no branch to compare with and no parent)."""
    head = git(root, "rev-parse", "HEAD").strip()
    for ref in (branch, f"origin/{branch}"):
        base = git(root, "merge-base", "HEAD", ref, check=False)
        if base is not None and base.strip() != head:
            return base.strip()
        if base is not None:
            break
    parent = git(root, "rev-parse", "--verify", "--quiet", "HEAD~1", check=False)
    return parent.strip() if parent else None


def changed_ranges(diff):
    """The added lines of a `git diff -U0` text: path -> [[first, last], ...]
    (1-based, inclusive). Deleted files and hunks that only delete are left
    out."""
    ranges = {}
    path = None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            target = line[4:].strip()
            path = target[2:] if target.startswith("b/") else None
            continue
        m = re.match(r"^@@ -\d+(?:,\d+)? \+(\d+)(?:,(\d+))? @@", line)
        if m and path is not None:
            first, count = int(m.group(1)), int(m.group(2) or "1")
            if count > 0:
                ranges.setdefault(path, []).append([first, first + count - 1])
    return ranges


def translation_units(root, changed):
    """The source files of src/ that clang-tidy compiles to see the changed
    files `changed` (paths from `root`): a source file itself, a header
    through the source file of its name beside it or else the first source
    file of src/ (in path order) that includes it by its name from src/.
    A header no source file includes gives none."""
    units = []
    sources = None
    for path in sorted(changed):
        if not path.startswith("src/") or not path.endswith(CXX):
            continue
        if path.endswith(".cc"):
            unit = path
        else:
            unit = path[:-2] + ".cc"
            if not os.path.isfile(os.path.join(root, unit)):
                if sources is None:
                    sources = sorted(
                        os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/")
                        for d, _, files in os.walk(os.path.join(root, "src")) for f in files if f.endswith(".cc"))
                unit = next((s for s in sources if includes(root, s, path[len("src/"):])), None)
        if unit is not None and unit not in units:
            units.append(unit)
    return units


def includes(root, source, header):
    """Whether the file `source` includes "header"."""
    with open(os.path.join(root, source), encoding="latin-1") as f:
        return f'#include "{header}"' in f.read()


def check_format(root, base):
    """The layout clang-format wants for the changed lines, as a diff; empty
    when they are laid out already."""
    done = subprocess.run(["git", "clang-format", "--diff", "--extensions", "cc,h", base, "--", *FORMATTED],
                          cwd=root, capture_output=True, text=True)
    # Its exit status says nothing of the layout (0 with a diff too): the
    # diff it prints does.
    if done.returncode != 0 or done.stderr.strip():
        raise RuntimeError(f"git clang-format: {done.stderr.strip() or done.stdout.strip()}")
    return done.stdout if re.search(r"^diff --git ", done.stdout, re.M) else ""


def check_tidy(root, base, build, jobs):
    """clang-tidy's findings in the changed lines of src/, one text per
    source file that has some."""
    diff = git(root, "diff", "-U0", "--no-color", "--diff-filter=d", base, "--", "src")
    ranges = {p: r for p, r in changed_ranges(diff).items() if p.endswith(CXX)}
    units = translation_units(root, ranges)
    if not units:
        return []
    line_filter = json.dumps([{"name": path, "lines": r} for path, r in sorted(ranges.items())])

    def tidy(unit):
        done = subprocess.run(["clang-tidy", "-p", build, "--quiet", "--warnings-as-errors=*",
                               f"--line-filter={line_filter}", unit], cwd=root, capture_output=True, text=True)
        found = done.stdout.strip()
        if done.returncode != 0 and not found:
            found = done.stderr.strip()
        return found if done.returncode != 0 or "warning:" in found else ""

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        return [text for text in pool.map(tidy, units) if text]


def main(argv, root=None):
    parser = argparse.ArgumentParser(prog="checkChanged.py", description=__doc__.splitlines()[0])
    parser.add_argument("--base", help="the commit the change runs from")
    parser.add_argument("--build", default="build", help="the build directory with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=4, help="clang-tidy runs at a time")
    args = parser.parse_args(argv)
    try:
        root = root or git(os.getcwd(), "rev-parse", "--show-toplevel").strip()
        base = args.base or choose_base(root)
        if base is None:
            print("checkChanged: no earlier commit to measure the change from; nothing to check")
            return 0
        label = git(root, "log", "-1", "--format=%h %s", base).strip()
        print(f"checkChanged: the lines changed since {label}")
        layout = check_format(root, base)
        build = os.path.join(root, args.build) if not os.path.isabs(args.build) else args.build
        findings = check_tidy(root, base, build, args.jobs)
    except RuntimeError as e:
        print(f"checkChanged: {e}", file=sys.stderr)
        return 2
    if layout:
        print("clang-format lays the changed lines out so (make format does it):")
        print(layout)
    for text in findings:
        print(text)
    if layout or findings:
        return 1
    print("checkChanged: layout and clang-tidy find nothing in the changed lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
