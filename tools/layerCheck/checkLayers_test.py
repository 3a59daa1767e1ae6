#!/usr/bin/env python3
"""The layer check on small made-up files and layer tables: what it lets
through and what it reports, word for word."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkLayers  # noqa: E402

# A layer table as the build writes it, shaped like the program's.
TABLE = """# The libraries of src/ as CMake states them: name, folder below src/, USES.
sl_records records
sl_scoring scoring sl_records
sl_storage storage sl_records
sl_kit kit
sl_controls controls sl_kit sl_storage sl_records
sl_reports reports sl_storage sl_records
sl_web web sl_reports sl_storage sl_records
sl_reports_ui reports/ui sl_web sl_reports sl_controls sl_storage sl_records sl_kit
sl_entry entry sl_controls sl_kit sl_scoring sl_storage sl_records
sl_app app sl_entry sl_reports_ui sl_reports sl_controls sl_storage sl_records sl_kit_terminal sl_kit
sl_kit_terminal kit sl_kit
"""
LAYERS = checkLayers.read_layers(TABLE)


def check_file(rel, text, test=False):
    return checkLayers.check_file(rel, text, LAYERS, test)


def write_files(top, files):
    """Writes each (path below `top`, text) of `files`."""
    for rel, text in files:
        path = os.path.join(top, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


class ReadLayers(unittest.TestCase):
    def test_each_folder_may_use_its_own_and_the_folders_of_its_uses(self):
        self.assertEqual(LAYERS, {
            "records": {"records"},
            "scoring": {"scoring", "records"},
            "storage": {"storage", "records"},
            "kit": {"kit"},
            "controls": {"controls", "kit", "storage", "records"},
            "reports": {"reports", "storage", "records"},
            "web": {"web", "reports", "storage", "records"},
            "reports/ui": {"reports/ui", "web", "reports", "controls", "storage", "records", "kit"},
            "entry": {"entry", "controls", "kit", "scoring", "storage", "records"},
            "app": {"app", "entry", "reports/ui", "reports", "controls", "storage", "records", "kit"},
        })

    def test_two_libraries_of_one_folder_give_it_what_either_uses(self):
        layers = checkLayers.read_layers("a lower\nb lower\nc mid a\nd mid b\ne top\n")
        self.assertEqual(layers["mid"], {"mid", "lower"})
        layers = checkLayers.read_layers("a lower\nb other\nc mid a\nd mid b\n")
        self.assertEqual(layers["mid"], {"mid", "lower", "other"})

    def test_a_use_is_not_passed_on(self):
        # Only what a library names itself: app here does not name records.
        layers = checkLayers.read_layers("r records\ns storage r\na app s\n")
        self.assertEqual(layers["app"], {"app", "storage"})

    def test_imported_targets_are_not_layers(self):
        self.assertEqual(checkLayers.read_layers("t kit Threads::Threads\n"), {"kit": {"kit"}})

    def test_a_table_that_cannot_be_read_says_where(self):
        cases = [
            ("sl_records\n", "t.txt:1: sl_records has no folder"),
            ("sl_records records\n\nsl_records storage\n", "t.txt:3: sl_records is stated twice"),
            ("# a comment\nsl_entry entry sl_kit\n", "t.txt:2: sl_entry uses sl_kit, which is no library of src/"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                with self.assertRaises(checkLayers.LayerTableError) as caught:
                    checkLayers.read_layers(text, "t.txt")
                self.assertEqual(str(caught.exception), expected)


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
                self.assertEqual(check_file(rel, text), [])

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
             "(reports/ui uses only controls, kit, records, reports, reports/ui, storage, web)"),
            ("entry/a.cc", '#include "selListBox.h"',
             'entry/a.cc:1: "selListBox.h" is not named from src/ (e.g. "entry/selListBox.h")'),
            ("kit/menu.cc", "#include <curses.h>",
             "kit/menu.cc:1: includes <curses.h>; only the terminal back end sees curses"),
            ("app/main.cc", "#include <ncursesw/ncurses.h>",
             "app/main.cc:1: includes <ncursesw/ncurses.h>; only the terminal back end sees curses"),
            ("kit/a.cc", 'const char* v = getenv("SCORELOFT_SCREEN");',
             "kit/a.cc:1: the kit names the program's variable SCORELOFT_SCREEN; let the caller hand the value in"),
            ("tools/a.cc", '#include "kit/view.h"',
             "tools/a.cc: belongs to no layer; make its folder's library with scoreloft_library"),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel, text=text):
                self.assertEqual(check_file(rel, text + "\n"), [expected])

    def test_the_line_number_is_the_include_line(self):
        text = '#include "records/a.h"\n\n#include "kit/b.h"\n'
        self.assertEqual(check_file("storage/x.cc", text),
                         ["storage/x.cc:3: storage may not include kit/b.h (storage uses only records, storage)"])


def run_main(*args):
    """checkLayers.main on args, its output kept out of the test's."""
    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as err:
        status = checkLayers.main(["checkLayers.py", *args])
    return status, err.getvalue()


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
                self.assertEqual(check_file(rel, text, test=True), expected)


class CheckTree(unittest.TestCase):
    def test_a_tree_is_read_whole_and_its_status_says_so(self):
        with tempfile.TemporaryDirectory() as top:
            table, src = os.path.join(top, "layers.txt"), os.path.join(top, "src")
            write_files(top, [("layers.txt", TABLE),
                              ("src/records/a.h", "#pragma once\n"),
                              ("src/kit/help/b.cc", '#include "kit/a.h"\n'),
                              ("src/kit/README.md", "SCORELOFT_SCREEN picks the mode\n")])  # not a source
            self.assertEqual(run_main(table, src), (0, ""))
            write_files(src, [("kit/platform/c.cc", '#include "records/a.h"\n'),
                              ("records/z.cc", '#include "app/x.h"\n')])
            self.assertEqual(checkLayers.check_tree(src, LAYERS), [
                "kit/platform/c.cc:1: kit may not include records/a.h (kit uses only kit)",
                "records/z.cc:1: records may not include app/x.h (records uses only records)",
            ])
            self.assertEqual(run_main(table, src), (1, "2 include(s) against the layers\n"))

    def test_the_table_decides_what_a_layer_may_use(self):
        with tempfile.TemporaryDirectory() as top:
            src = os.path.join(top, "src")
            write_files(top, [("src/storage/a.cc", '#include "kit/view.h"\n'),
                              ("narrow.txt", "r records\nk kit\ns storage r\n"),
                              ("wide.txt", "r records\nk kit\ns storage r k\n")])
            self.assertEqual(run_main(os.path.join(top, "narrow.txt"), src)[0], 1)
            self.assertEqual(run_main(os.path.join(top, "wide.txt"), src)[0], 0)

    def test_a_tests_folder_is_read_after_src(self):
        with tempfile.TemporaryDirectory() as top:
            table, src, tests = (os.path.join(top, d) for d in ("layers.txt", "src", "tests"))
            write_files(top, [("layers.txt", TABLE),
                              ("src/kit/a.h", "#pragma once\n"),
                              ("tests/kit/a_test.cc", '#include "app/commands.h"\n'),
                              ("tests/support/x.h", '#include "app/commands.h"\n')])
            self.assertEqual(run_main(table, src)[0], 0)
            self.assertEqual(checkLayers.check_tree(tests, LAYERS, test=True),
                             ["tests/kit/a_test.cc:1: kit may not include app/commands.h (kit uses only kit)"])
            self.assertEqual(run_main(table, src, tests)[0], 1)

    def test_wrong_arguments_and_a_wrong_table_end_with_status_2(self):
        with tempfile.TemporaryDirectory() as top:
            src = os.path.join(top, "src")
            write_files(top, [("bad.txt", "sl_entry entry sl_kit\n"), ("src/entry/a.cc", "\n")])
            self.assertEqual(run_main(os.path.join(top, "bad.txt"), src),
                             (2, f"{os.path.join(top, 'bad.txt')}:1: sl_entry uses sl_kit, which is no library of src/\n"))
            usage = "usage: checkLayers.py LAYER_TABLE SRC_DIR [TESTS_DIR]\n"
            self.assertEqual(run_main(src), (2, usage))
            self.assertEqual(run_main(os.path.join(top, "missing.txt"), src), (2, usage))


if __name__ == "__main__":
    unittest.main()
