#!/usr/bin/env python3
"""The change check: which lines and files it looks at, the base it measures
from, and on a small repository of its own that it passes code nobody
touched and fails a new finding or a new line out of layout."""

import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkChanged  # noqa: E402


def write_files(top, files):
    """Writes each (path below `top`, text) of `files`."""
    for rel, text in files:
        path = os.path.join(top, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def git(root, *args):
    subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@example.org", *args], cwd=root,
                   check=True, capture_output=True)


def head(root):
    return subprocess.run(["git", "rev-parse", "HEAD"], cwd=root, check=True, capture_output=True,
                          text=True).stdout.strip()


class ChangedRanges(unittest.TestCase):
    def test_added_lines_of_each_file(self):
        diff = textwrap.dedent("""\
            diff --git a/src/a.cc b/src/a.cc
            --- a/src/a.cc
            +++ b/src/a.cc
            @@ -3 +3 @@ int f() {
            -  return 1;
            +  return 2;
            @@ -10,2 +10,0 @@
            -gone
            -gone too
            @@ -20,0 +19,3 @@
            +one
            +two
            +three
            diff --git a/src/new.h b/src/new.h
            new file mode 100644
            --- /dev/null
            +++ b/src/new.h
            @@ -0,0 +1,2 @@
            +#pragma once
            +int g();
            diff --git a/src/old.h b/src/old.h
            deleted file mode 100644
            --- a/src/old.h
            +++ /dev/null
            @@ -1,1 +0,0 @@
            -#pragma once
            """)
        self.assertEqual(checkChanged.changed_ranges(diff),
                         {"src/a.cc": [[3, 3], [19, 21]], "src/new.h": [[1, 2]]})


class TranslationUnits(unittest.TestCase):
    def test_a_header_is_seen_through_its_own_source_or_one_that_includes_it(self):
        with tempfile.TemporaryDirectory() as root:
            write_files(root, [("src/kit/a.h", ""), ("src/kit/a.cc", '#include "kit/a.h"\n'),
                               ("src/kit/b.h", ""),
                               ("src/app/z.cc", '#include "kit/b.h"\n'), ("src/app/y.cc", '#include "kit/b.h"\n'),
                               ("src/kit/c.h", ""), ("tests/kit/a_test.cc", "")])
            cases = [
                (["src/kit/a.cc"], ["src/kit/a.cc"]),
                (["src/kit/a.h", "src/kit/a.cc"], ["src/kit/a.cc"]),
                (["src/kit/b.h"], ["src/app/y.cc"]),   # the first in path order
                (["src/kit/c.h"], []),                 # included by nobody
                (["tests/kit/a_test.cc", "src/kit/README.md"], []),
            ]
            for changed, expected in cases:
                with self.subTest(changed=changed):
                    self.assertEqual(checkChanged.translation_units(root, changed), expected)


class ChooseBase(unittest.TestCase):
    def test_a_branch_is_measured_from_main_and_main_from_its_last_commit(self):
        with tempfile.TemporaryDirectory() as root:
            git(root, "init", "-q", "-b", "main")
            write_files(root, [("a.txt", "1\n")])
            git(root, "add", "-A")
            git(root, "commit", "-q", "-m", "first")
            self.assertIsNone(checkChanged.choose_base(root), "one commit: nothing before it")
            first = head(root)
            write_files(root, [("a.txt", "2\n")])
            git(root, "commit", "-q", "-am", "second")
            second = head(root)
            self.assertEqual(checkChanged.choose_base(root), first)
            git(root, "checkout", "-q", "-b", "topic")
            write_files(root, [("b.txt", "1\n")])
            git(root, "add", "-A")
            git(root, "commit", "-q", "-m", "topic 1")
            git(root, "commit", "-q", "--allow-empty", "-m", "topic 2")
            self.assertEqual(checkChanged.choose_base(root), second)
            git(root, "checkout", "-q", "main")
            git(root, "merge", "-q", "--no-ff", "-m", "merge topic", "topic")
            self.assertEqual(checkChanged.choose_base(root), second, "a merge brings the whole branch")


TIDY = shutil.which("clang-tidy")
FORMAT = shutil.which("clang-format") and shutil.which("git-clang-format")


@unittest.skipUnless(TIDY and FORMAT, "clang-tidy and git clang-format are not installed")
class WholeCheck(unittest.TestCase):
    """A repository whose one source file has a finding and a line out of
    layout that nobody touches."""

    OLD = textwrap.dedent("""\
        int old(int x) {
          if (x) return 1;
          return 0;
        }
        int   oldLayout( int x ){return x;}
        """)

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        root = self.root = self.dir.name
        git(root, "init", "-q", "-b", "main")
        write_files(root, [
            (".clang-format", "BasedOnStyle: Google\n"),
            (".clang-tidy", "Checks: '-*,readability-function-cognitive-complexity'\n"
                            "CheckOptions:\n"
                            "  - key: readability-function-cognitive-complexity.Threshold\n"
                            "    value: 0\n"),
            ("src/a.cc", self.OLD),
            ("build/compile_commands.json", json.dumps([{"directory": root, "file": f"{root}/src/a.cc",
                                                         "command": "c++ -std=c++20 -c src/a.cc"}])),
        ])
        git(root, "add", "src", ".clang-format", ".clang-tidy")
        git(root, "commit", "-q", "-m", "first")
        git(root, "checkout", "-q", "-b", "topic")

    def tearDown(self):
        self.dir.cleanup()

    def run_check(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            status = checkChanged.main(["--jobs", "1"], root=self.root)
        return status, out.getvalue()

    def change(self, added):
        write_files(self.root, [("src/a.cc", self.OLD + added)])
        git(self.root, "commit", "-q", "-am", "change")

    def test_untouched_findings_pass(self):
        self.change("int added(int x) { return x + 1; }\n")
        status, out = self.run_check()
        self.assertEqual(status, 0, out)

    def test_a_new_finding_in_a_changed_line_fails(self):
        self.change("int added(int x) {\n  if (x) return 2;\n  return 3;\n}\n")
        status, out = self.run_check()
        self.assertEqual(status, 1, out)
        self.assertIn("function 'added' has cognitive complexity of 1", out)
        self.assertNotIn("'old'", out)

    def test_a_changed_line_out_of_layout_fails(self):
        self.change("int  added( int x ){ return x; }\n")
        status, out = self.run_check()
        self.assertEqual(status, 1, out)
        self.assertIn("+int added(int x) { return x; }", out)
        self.assertNotIn("+int oldLayout(int x)", out, "the line nobody touched keeps its layout")


if __name__ == "__main__":
    unittest.main()
