#!/usr/bin/env python3
"""The layer check on small made-up files: what it lets through and what it
reports, word for word."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkLayers  # noqa: E402


class CheckFile(unittest.TestCase):
    def test_allowed_includes_pass(self):
        cases = [
            ("records/a.cc", '#include "records/b.h"\n#include <string>\n'),
            ("storage/a.cc", '#include "records/b.h"\n#include "storage/c.h"\n'),
            ("reports/a.cc", '#include "storage/b.h"\n#include "records/c.h"\n'),
            ("kit/help/a.cc", '#include "kit/platform/screen.h"\n'),
            ("entry/checks/a.cc", '#include "kit/view.h"\n#include "storage/gameFile.h"\n'),
            ("reports/ui/a.cc", '#include "controls/pickers.h"\n#include "reports/psReport.h"\n'),
            ("app/a.cc", '#include "reports/ui/viewer.h"\n#include "kit/menu.h"\n'),
            ("kit/platform/terminalScreen.cc", "#include <ncursesw/ncurses.h>\n#include <term.h>\n"),
            ("kit/a.cc", "// #include is mentioned here, nothing more\n"),
        ]
        for rel, text in cases:
            with self.subTest(rel=rel):
                self.assertEqual(checkLayers.check_file(rel, text), [])

    def test_includes_against_the_layers_are_reported(self):
        cases = [
            ("records/a.cc", '#include "storage/b.h"',
             "records/a.cc:1: records may not include storage/b.h (records uses only records)"),
            ("storage/a.h", '  #  include "kit/view.h"',
             "storage/a.h:1: storage may not include kit/view.h (storage uses only records, storage)"),
            ("reports/a.cc", '#include "reports/ui/viewer.h"',
             "reports/a.cc:1: reports may not include reports/ui/viewer.h "
             "(reports uses only records, reports, storage)"),
            ("reports/a.cc", '#include "kit/view.h"',
             "reports/a.cc:1: reports may not include kit/view.h (reports uses only records, reports, storage)"),
            ("kit/platform/a.cc", '#include "app/commands.h"',
             "kit/platform/a.cc:1: kit may not include app/commands.h (kit uses only kit)"),
            ("kit/a.cc", "#include <storage/gameFile.h>",
             "kit/a.cc:1: kit may not include storage/gameFile.h (kit uses only kit)"),
            ("entry/a.cc", '#include "app/appState.h"',
             "entry/a.cc:1: entry may not include app/appState.h "
             "(entry uses only controls, entry, kit, records, scoring, storage)"),
            ("scoring/a.cc", '#include "storage/gameFile.h"',
             "scoring/a.cc:1: scoring may not include storage/gameFile.h (scoring uses only records, scoring)"),
            ("reports/ui/a.cc", '#include "app/appState.h"',
             "reports/ui/a.cc:1: reports/ui may not include app/appState.h "
             "(reports/ui uses only controls, kit, records, reports, reports/ui, storage)"),
            ("entry/a.cc", '#include "selListBox.h"',
             'entry/a.cc:1: "selListBox.h" is not named from src/ (e.g. "entry/selListBox.h")'),
            ("kit/menu.cc", "#include <curses.h>",
             "kit/menu.cc:1: includes <curses.h>; only the terminal back end sees curses"),
            ("app/main.cc", "#include <ncursesw/ncurses.h>",
             "app/main.cc:1: includes <ncursesw/ncurses.h>; only the terminal back end sees curses"),
            ("kit/a.cc", 'const char* v = getenv("SCORELOFT_SCREEN");',
             "kit/a.cc:1: the kit names the program's variable SCORELOFT_SCREEN; let the caller hand the value in"),
            ("tools/a.cc", '#include "kit/view.h"',
             "tools/a.cc: belongs to no layer; name its folder in checkLayers.py"),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel, text=text):
                self.assertEqual(checkLayers.check_file(rel, text + "\n"), [expected])

    def test_the_line_number_is_the_include_line(self):
        text = '#include "records/a.h"\n\n#include "kit/b.h"\n'
        self.assertEqual(checkLayers.check_file("storage/x.cc", text),
                         ["storage/x.cc:3: storage may not include kit/b.h (storage uses only records, storage)"])


def run_main(src):
    """checkLayers.main on src, its output kept out of the test's."""
    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
        return checkLayers.main(["checkLayers.py", src])


class CheckTests(unittest.TestCase):
    def test_the_tests_of_a_layer_keep_to_it(self):
        cases = [
            ("kit/a_test.cc", '#include "kitFixture.h"\n#include "kit/view.h"\n', []),
            ("kit/a_test.cc", 'setenv("SCORELOFT_SOURCE_DIR", "x", 1);\n', []),
            ("e2e/a_test.cc", '#include "app/statApp.h"\n', []),
            ("kit/a_test.cc", '#include "app/commands.h"\n',
             ["tests/kit/a_test.cc:1: kit may not include app/commands.h (kit uses only kit)"]),
            ("storage/a_test.cc", '#include "scratchDir.h"\n#include "reports/rating.h"\n',
             ["tests/storage/a_test.cc:2: storage may not include reports/rating.h "
              "(storage uses only records, storage)"]),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel, text=text):
                self.assertEqual(checkLayers.check_file(rel, text, test=True), expected)


class CheckTree(unittest.TestCase):
    def test_a_tree_is_read_whole_and_its_status_says_so(self):
        with tempfile.TemporaryDirectory() as src:
            def write(rel, text):
                path = os.path.join(src, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            write("records/a.h", "#pragma once\n")
            write("kit/help/b.cc", '#include "kit/a.h"\n')
            write("kit/README.md", "SCORELOFT_SCREEN picks the mode\n")  # not a source
            self.assertEqual(run_main(src), 0)
            write("kit/platform/c.cc", '#include "records/a.h"\n')
            write("records/z.cc", '#include "app/x.h"\n')
            self.assertEqual(checkLayers.check_tree(src), [
                "kit/platform/c.cc:1: kit may not include records/a.h (kit uses only kit)",
                "records/z.cc:1: records may not include app/x.h (records uses only records)",
            ])
            self.assertEqual(run_main(src), 1)

    def test_a_tests_folder_is_read_after_src(self):
        with tempfile.TemporaryDirectory() as top:
            for rel, text in [("src/kit/a.h", "#pragma once\n"),
                              ("tests/kit/a_test.cc", '#include "app/commands.h"\n'),
                              ("tests/support/x.h", '#include "app/commands.h"\n')]:
                path = os.path.join(top, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            self.assertEqual(run_main(os.path.join(top, "src")), 0)
            self.assertEqual(checkLayers.check_tree(os.path.join(top, "tests"), test=True),
                             ["tests/kit/a_test.cc:1: kit may not include app/commands.h (kit uses only kit)"])
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(checkLayers.main(["checkLayers.py", os.path.join(top, "src"),
                                                   os.path.join(top, "tests")]), 1)


if __name__ == "__main__":
    unittest.main()
