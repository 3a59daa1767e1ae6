#!/usr/bin/env python3
"""Holds the event files beside it to the play-by-play record grammar and to
the season's game log, so that a record changed, lost or doubled on its way
into the repository shows. Exit status 0 when nothing is wrong, 1 otherwise
(one line per fault: file:line: what is wrong).

    checkEvents.py DATA_DIR GAME_LOG [TEAM]

Every *.EVN and *.EVA file of DATA_DIR is read. TEAM (default LAN) is the
club whose season the files hold: every game must involve it, and its games
must be exactly the game log's, by date, home team and game number.

Within a game: each record has the fields of its kind; a play's count agrees
with its pitches; every batter, substitute, runner placed on base and pitcher
charged with earned runs has entered the game; the halves of innings come in
order. Against the game log, side by side: the runs of each inning counted
from the plays, the hits, strikeouts and walks of the plays, and the earned
runs and number of pitchers of the data records.
"""

import csv
import os
import re
import sys

# The fields of each record kind after its name (info takes a key and a
# value, which may itself hold commas, so it is not counted).
FIELD_COUNTS = {
    "id": 1,
    "version": 1,
    "start": 5,
    "sub": 5,
    "play": 6,
    "com": 1,
    "data": 3,
    "badj": 2,
    "padj": 2,
    "ladj": 2,
    "radj": 2,
    "presadj": 2,
}

PLAYER_ID = re.compile(r"^[a-z][a-z-]{4}[0-9]{3}$")
GAME_ID = re.compile(r"^([A-Z0-9]{3})([0-9]{4})([0-9]{2})([0-9]{2})([0-9])$")
COUNT = re.compile(r"^([0-3][0-2]|\?\?)$")

# Pitch codes. Balls and strikes move the count; fouls are strikes only
# until the second; the others end the plate appearance (H, X, Y), are no
# pitch (N) or an unknown one (U), or mark what happened between pitches.
BALLS = set("BIPV")
STRIKES = set("CKLMOQST")
FOULS = set("FR")
ENDING = set("HXY")
NO_COUNT = set("NU")
MARKERS = set("+*.123>")
PITCH_CHARACTERS = BALLS | STRIKES | FOULS | ENDING | NO_COUNT | MARKERS

# The first part of a play's event ("S9" of "S9/L.1-2") for each tally.
HIT = re.compile(r"^([SDT][0-9]*|DGR|HR?[0-9]*)$")
STRIKEOUT = re.compile(r"^K[0-9]*$")
WALK = re.compile(r"^(W|IW?)$")

# The game log's fields, 0-based (glfields.txt numbers them from 1):
# per side, the line score, runs, hits, strikeouts, walks, pitchers used and
# the pitchers' earned runs.
LOG_DATE, LOG_NUMBER, LOG_VISITOR, LOG_HOME = 0, 1, 3, 6
LOG_FIELDS = {
    "0": {"runs": 9, "line": 19, "hits": 22, "walks": 30, "strikeouts": 32, "pitchers": 38, "earned": 39},
    "1": {"runs": 10, "line": 20, "hits": 50, "walks": 58, "strikeouts": 60, "pitchers": 66, "earned": 67},
}


class Game:
    """One game's records, from its id line to the line before the next."""

    def __init__(self, path, line, game_id):
        self.path, self.line, self.id = path, line, game_id
        self.info = {}
        self.records = []  # (line number, record kind, fields after the kind)

    def where(self, line=None):
        return f"{self.path}:{self.line if line is None else line}"


class Tally:
    """What one side did in a game, as far as the records tell it."""

    def __init__(self):
        self.runs = {}  # inning -> runs
        self.hits = self.strikeouts = self.walks = 0
        self.earned = self.pitchers = 0


def read_lines(path, faults):
    """The records of one file as (line number, text). Every line must end
    the way the first does (CR LF or LF alone), the last one too."""
    with open(path, "rb") as f:
        data = f.read()
    name = os.path.basename(path)
    if not data:
        faults.append(f"{name}: the file is empty")
        return []
    if not data.endswith(b"\n"):
        faults.append(f"{name}: the last record has no line end")
    lines = data.split(b"\n")
    if not lines[-1]:
        lines.pop()
    crlf = lines[0].endswith(b"\r")
    records = []
    for number, line in enumerate(lines, 1):
        ends_in_cr = line.endswith(b"\r")
        if ends_in_cr:
            line = line[:-1]
        unfinished = number == len(lines) and not data.endswith(b"\n")
        if ends_in_cr != crlf and not unfinished:
            faults.append(f"{name}:{number}: a line end unlike the file's others")
        if b"\r" in line:
            faults.append(f"{name}:{number}: a carriage return inside the record")
            line = line.replace(b"\r", b"")
        records.append((number, line.decode("latin-1")))
    return records


def split_games(name, lines, faults):
    """The games of one file; a record before the first id is a fault."""
    games = []
    for number, text in lines:
        fields = next(csv.reader([text]), [])
        kind, rest = (fields[0], fields[1:]) if fields else ("", [])
        if kind == "id":
            games.append(Game(name, number, rest[0] if rest else ""))
        elif not games:
            faults.append(f"{name}:{number}: a record before the first game's id")
            continue
        if kind == "info" and rest:
            games[-1].info[rest[0]] = ",".join(rest[1:])
        games[-1].records.append((number, kind, rest))
    return games


def pitch_count(pitches, event):
    """The balls and strikes a play's count should show: before the last
    pitch when the play happened on it, after every pitch when it did not
    (NP, or a pickoff throw last). None when an unknown pitch hides it."""
    counted = [c for c in pitches if c not in MARKERS]
    if "U" in counted:
        return None
    if counted and event != "NP" and pitches[-1] not in MARKERS:
        counted = counted[:-1]
    balls = strikes = 0
    for c in counted:
        if c in BALLS:
            balls += 1
        elif c in STRIKES or (c in FOULS and strikes < 2):
            strikes += 1
    return balls, strikes


def check_play(where, fields, faults):
    """The grammar of one play record's six fields."""
    inning, side, batter, count, pitches, event = fields
    if not inning.isdigit() or int(inning) < 1:
        faults.append(f"{where}: inning {inning!r} is not a number")
    if side not in ("0", "1"):
        faults.append(f"{where}: side {side!r} is neither 0 nor 1")
    if not PLAYER_ID.match(batter):
        faults.append(f"{where}: batter {batter!r} is not a player id")
    if not COUNT.match(count):
        faults.append(f"{where}: count {count!r} is not two digits or ??")
    strange = sorted(set(pitches) - PITCH_CHARACTERS)
    if strange:
        faults.append(f"{where}: pitches {pitches!r} hold {''.join(strange)!r}")
    if not event:
        faults.append(f"{where}: the play has no event")
    if COUNT.match(count) and count != "??" and not strange:
        expected = pitch_count(pitches, event)
        if expected is not None and expected != (int(count[0]), int(count[1])):
            faults.append(f"{where}: count {count} but the pitches {pitches!r} make {expected[0]}{expected[1]}")


def runs_of_play(event):
    """The runners who score on one play's event, as a set of B, 1, 2, 3.
    A run comes from an advance to home (B-H, 3-H), an out at home that an
    error undid (3XH(E2)), a steal of home, or the batter's home run."""
    basic, _, advances = event.partition(".")
    scored = set()
    if re.match(r"^HR?[0-9]*$", re.split(r"[/+]", basic)[0]):
        scored.add("B")
    if re.search(r"(^|[;+])SBH", basic):
        scored.add("3")
    for advance in advances.split(";") if advances else []:
        m = re.match(r"^([B123])([-X])H(.*)$", advance)
        if not m:
            continue
        runner, how, notes = m.groups()
        first_note = re.match(r"^\(([^)]*)\)", notes)
        if how == "-" or (first_note and "E" in first_note.group(1)):
            scored.add(runner)
        else:
            scored.discard(runner)
    return scored


def tally_play(tally, inning, event):
    """Adds one play's runs, hit, strikeout or walk to its side's tally."""
    tally.runs[inning] = tally.runs.get(inning, 0) + len(runs_of_play(event))
    first = re.split(r"[/+.]", event)[0]
    tally.hits += bool(HIT.match(first))
    tally.strikeouts += bool(STRIKEOUT.match(first))
    tally.walks += bool(WALK.match(first))


def check_game(game, faults):
    """The records of one game and their players. The two sides' tallies
    are returned, keyed by side ("0" visitor, "1" home)."""
    side_of = {}  # player -> side, as the game's start and sub records tell
    tallies = {"0": Tally(), "1": Tally()}
    last_half = (0, 0)
    m = GAME_ID.match(game.id)
    if not m:
        faults.append(f"{game.where()}: {game.id!r} is not a game id")
    for number, kind, fields in game.records:
        where = game.where(number)
        if kind == "info":
            continue
        if kind not in FIELD_COUNTS:
            faults.append(f"{where}: unknown record kind {kind!r}")
            continue
        if len(fields) != FIELD_COUNTS[kind]:
            faults.append(f"{where}: {kind} has {len(fields)} fields, not {FIELD_COUNTS[kind]}")
            continue
        if kind in ("start", "sub"):
            player, _, side, order, position = fields
            if not PLAYER_ID.match(player):
                faults.append(f"{where}: {player!r} is not a player id")
            if side not in tallies:
                faults.append(f"{where}: side {side!r} is neither 0 nor 1")
                continue
            if not (order.isdigit() and 0 <= int(order) <= 9):
                faults.append(f"{where}: batting order {order!r} is not 0 to 9")
            if not (position.isdigit() and 1 <= int(position) <= 12):
                faults.append(f"{where}: position {position!r} is not 1 to 12")
            side_of[player] = side
        elif kind == "play":
            check_play(where, fields, faults)
            inning, side, batter, event = fields[0], fields[1], fields[2], fields[5]
            if side in tallies and side_of.get(batter) != side:
                faults.append(f"{where}: batter {batter} has not entered the game for side {side}")
            if inning.isdigit() and side in tallies:
                half = (int(inning), int(side))
                if half < last_half:
                    faults.append(f"{where}: inning {inning}, side {side} comes after {last_half}")
                last_half = max(last_half, half)
                tally_play(tallies[side], half[0], event)
        elif kind == "data":
            what, player, value = fields
            if what != "er" or not value.isdigit():
                faults.append(f"{where}: data {what},{value} is not an earned-run count")
            elif player not in side_of:
                faults.append(f"{where}: earned runs of {player}, who is not in the game")
            else:
                tallies[side_of[player]].earned += int(value)
                tallies[side_of[player]].pitchers += 1
        elif kind in ("radj", "presadj", "badj", "padj") and fields[0] not in side_of:
            faults.append(f"{where}: {kind} names {fields[0]}, who is not in the game")
    for role in ("wp", "lp", "save"):
        player = game.info.get(role, "")
        if player and player not in side_of:
            faults.append(f"{game.where()}: info {role} {player} did not play")
    if m:
        date = "/".join(m.group(i) for i in (2, 3, 4))
        for key, value in {"hometeam": m.group(1), "date": date, "number": m.group(5)}.items():
            if game.info.get(key) != value:
                faults.append(f"{game.where()}: info {key} {game.info.get(key)!r}, the id says {value}")
    return tallies


def line_score(text):
    """A game log line score ("00010052x", "0(10)0...") as a list of runs per
    inning, None for an inning not batted."""
    return [None if x else int(a or b) for a, b, x in re.findall(r"\((\d+)\)|(\d)|(x)", text)]


def check_side(game, side, tally, row, faults):
    """One side's tally against its fields of the game's log line."""
    fields = LOG_FIELDS[side]
    expected = line_score(row[fields["line"]])
    counted = [None if batted is None else tally.runs.get(i + 1, 0) for i, batted in enumerate(expected)]
    if counted != expected or sum(tally.runs.values()) != int(row[fields["runs"]]) or max(tally.runs, default=0) > len(expected):
        faults.append(f"{game.where()}: {game.id} side {side} scores {counted}, the log {row[fields['line']]}")
    for name in ("hits", "strikeouts", "walks", "pitchers", "earned"):
        if getattr(tally, name) != int(row[fields[name]]):
            faults.append(f"{game.where()}: {game.id} side {side} has {getattr(tally, name)} {name}, the log {row[fields[name]]}")


def check_season(games, log_lines, team, faults):
    """The games of the team against the game log: the same games, and each
    side of each game as the log has it."""
    log = {}
    for row in csv.reader(log_lines):
        if row:
            log[(row[LOG_DATE], row[LOG_HOME], row[LOG_NUMBER])] = row
    found = {}
    for game, tallies in games:
        home, visitor = game.info.get("hometeam"), game.info.get("visteam")
        if team not in (home, visitor):
            faults.append(f"{game.where()}: {game.id} is not a game of {team}")
            continue
        key = (game.info.get("date", "").replace("/", ""), home, game.info.get("number"))
        if key in found:
            faults.append(f"{game.where()}: {game.id} is there twice")
        found[key] = (game, tallies)
    for key in sorted(set(log) - set(found)):
        faults.append(f"game log {'/'.join(key)}: no event records of this game")
    for key in sorted(set(found) - set(log)):
        faults.append(f"{found[key][0].where()}: {found[key][0].id} is not in the game log")
    for key in sorted(set(found) & set(log)):
        game, tallies = found[key]
        row = log[key]
        if game.info.get("visteam") != row[LOG_VISITOR]:
            faults.append(f"{game.where()}: visitor {game.info.get('visteam')}, the log says {row[LOG_VISITOR]}")
        for side, tally in tallies.items():
            check_side(game, side, tally, row, faults)


def check(data_dir, log_path, team="LAN"):
    """Every fault of the event files in data_dir, as lines of text."""
    faults, games = [], []
    names = sorted(n for n in os.listdir(data_dir) if n.upper().endswith((".EVN", ".EVA")))
    if not names:
        faults.append(f"{data_dir}: no event files")
    for name in names:
        for game in split_games(name, read_lines(os.path.join(data_dir, name), faults), faults):
            games.append((game, check_game(game, faults)))
    with open(log_path, encoding="latin-1", newline="") as f:
        check_season(games, f.read().splitlines(), team, faults)
    return faults


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(*argv[1:])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
