#!/usr/bin/env python3
"""The event-file check on the first game of the season, whole and then
broken one way at a time: each copying fault must be reported, word for
word, and the whole game must pass."""

import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import checkEvents  # noqa: E402

GAME_LOG = os.path.join(HERE, "..", "..", "tools", "data", "dodgers2020.txt")


def first_game():
    """The records of the season's first game (LAN202007230) as bytes, and
    the first two lines of the game log (its own and the next day's)."""
    with open(os.path.join(HERE, "2020LAN.EVN"), "rb") as f:
        data = f.read()
    with open(GAME_LOG, encoding="latin-1") as f:
        log = f.read().splitlines()
    return data[: data.index(b"id,", 1)], log[:2]


class CheckEvents(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        self.game, self.log = first_game()

    def faults(self, events, log_lines, team="LAN"):
        with open(os.path.join(self.dir, "2020LAN.EVN"), "wb") as f:
            f.write(events)
        log = os.path.join(self.dir, "log.txt")
        with open(log, "w", encoding="latin-1") as f:
            f.write("\n".join(log_lines) + "\n")
        return checkEvents.check(self.dir, log, team)

    def broken(self, old, new):
        """The first game with one piece of text replaced, which must be there."""
        self.assertIn(old, self.game)
        return self.game.replace(old, new, 1)

    def test_the_game_as_copied_passes(self):
        self.assertEqual(self.faults(self.game, self.log[:1]), [])

    def test_one_changed_record_is_reported(self):
        cases = [
            ("count", b"play,1,0,florw001,02,CSX,9/F", b"play,1,0,florw001,12,CSX,9/F",
             ["2020LAN.EVN:55: count 12 but the pitches 'CSX' make 02"]),
            ("pitch", b"florw001,02,CSX,", b"florw001,02,CZX,",
             ["2020LAN.EVN:55: pitches 'CZX' hold 'Z'"]),
            ("batter", b"play,1,0,yastm001,00,X", b"play,1,0,yastm002,00,X",
             ["2020LAN.EVN:54: batter yastm002 has not entered the game for side 0"]),
            ("advance", b"HR/F7.3-H", b"HR/F7",
             ["2020LAN.EVN:1: LAN202007230 side 1 scores [0, 0, 0, 1, 0, 0, 5, 1, None], the log 00010052x"]),
            ("hit", b"play,6,1,polla001,01,FX,S9/G", b"play,6,1,polla001,01,FX,9/F",
             ["2020LAN.EVN:1: LAN202007230 side 1 has 11 hits, the log 12"]),
            ("strikeout", b"play,1,1,bettm001,12,CFB*S,K", b"play,1,1,bettm001,12,CFB*S,2/P",
             ["2020LAN.EVN:1: LAN202007230 side 1 has 5 strikeouts, the log 6"]),
            ("earned runs", b"data,er,cuetj001,1", b"data,er,cuetj001,2",
             ["2020LAN.EVN:1: LAN202007230 side 0 has 9 earned, the log 8"]),
            ("field", b'sub,fergc001,"Caleb Ferguson",1,0,1', b'sub,fergc001,"Caleb Ferguson",1,0',
             ["2020LAN.EVN:95: sub has 4 fields, not 5",
              "2020LAN.EVN:177: earned runs of fergc001, who is not in the game",
              "2020LAN.EVN:1: LAN202007230 side 1 has 4 pitchers, the log 5"]),
            ("kind", b"com,\"Mound Visit.\"", b"cmo,\"Mound Visit.\"",
             ["2020LAN.EVN:93: unknown record kind 'cmo'"]),
            ("info", b"info,date,2020/07/23", b"info,date,2020/07/22",
             ["2020LAN.EVN:1: info date '2020/07/22', the id says 2020/07/23",
              "game log 20200723/LAN/0: no event records of this game",
              "2020LAN.EVN:1: LAN202007230 is not in the game log"]),
            ("line end", b"version,2\r\n", b"version,2\n",
             ["2020LAN.EVN:2: a line end unlike the file's others"]),
            ("carriage return", b"version,2\r\n", b"version,\r2\r\n",
             ["2020LAN.EVN:2: a carriage return inside the record"]),
        ]
        for name, old, new, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(self.broken(old, new), self.log[:1]), expected)

    def test_line_ends_follow_the_first_line(self):
        lf = self.game.replace(b"\r\n", b"\n")
        self.assertEqual(self.faults(lf, self.log[:1]), [])
        self.assertEqual(self.faults(lf.replace(b"version,2\n", b"version,2\r\n"), self.log[:1]),
                         ["2020LAN.EVN:2: a line end unlike the file's others"])
        self.assertEqual(self.faults(self.game[:-2], self.log[:1]), ["2020LAN.EVN: the last record has no line end"])

    def test_a_lost_record_is_reported(self):
        lost = b'start,heint001,"Tyler Heineman",0,9,2\r\n'
        faults = self.faults(self.broken(lost, b""), self.log[:1])
        self.assertEqual(faults[0], "2020LAN.EVN:68: batter heint001 has not entered the game for side 0")
        self.assertEqual(len(faults), 3)  # each of his three plate appearances

    def test_games_lost_doubled_or_of_another_team_are_reported(self):
        cases = [
            ("lost", self.game, self.log,
             ["game log 20200724/LAN/0: no event records of this game"]),
            ("doubled", self.game + self.game, self.log[:1],
             ["2020LAN.EVN:181: LAN202007230 is there twice"]),
            ("another team", self.game, [],
             ["2020LAN.EVN:1: LAN202007230 is not a game of SDN"]),
        ]
        for name, events, log, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(events, log, "SDN" if name == "another team" else "LAN"), expected)


class PitchCount(unittest.TestCase):
    def test_counts_of_pitch_sequences(self):
        cases = [
            ("CSX", "9/F", (0, 2)),  # the last pitch is the play's own
            ("BBCFFFX", "8/F", (2, 2)),  # fouls stop at two strikes
            ("..BCBC", "NP", (2, 2)),  # no play: every pitch counts
            ("FFBF2", "PO2(14)", (1, 2)),  # a pickoff throw last: every pitch counts
            ("C>B", "SB2", (0, 1)),
            (".BBBCF>FN", "SB3", (3, 2)),  # no pitch at all
            ("VVVV", "IW", (3, 0)),
            ("BUX", "S8/L", None),  # an unknown pitch hides the count
        ]
        for pitches, event, expected in cases:
            with self.subTest(pitches=pitches):
                self.assertEqual(checkEvents.pitch_count(pitches, event), expected)


class RunsOfPlay(unittest.TestCase):
    def test_runners_who_score(self):
        cases = [
            ("HR/F7.3-H", {"B", "3"}),
            ("H/L9D", {"B"}),
            ("HP.3-H;2-3;1-2", {"3"}),  # hit by pitch is no home run
            ("S9/L.3-H(UR);2-H(NR);B-2", {"3", "2"}),
            ("FC/G.3XH(1251);1-3;B-2", set()),
            ("FC/G.3XH(E2);1-3", {"3"}),  # the error undid the out
            ("SB2;SBH", {"3"}),
            ("K+WP.3-H(NR)", {"3"}),
            ("W.2-2", set()),
        ]
        for event, expected in cases:
            with self.subTest(event=event):
                self.assertEqual(checkEvents.runs_of_play(event), expected)


if __name__ == "__main__":
    unittest.main()
