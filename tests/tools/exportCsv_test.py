#!/usr/bin/env python3
"""The CSV exports of the sample season, read back with Python's csv module
and compared with the figures of the reports the program prints: the totals
and rates, the empty fields of what cannot be computed, innings as outs and
as 12.1, the game key, the roster's attributes, and UTF-8 in any locale."""
import csv
import io
import re
import subprocess
import sys
import tempfile

scoreloft, make_season = sys.argv[1], sys.argv[2]
TEAM = "Lakeside Loons"
failures = []


def run(directory, *args, env=None):
    done = subprocess.run([scoreloft, *args], cwd=directory, capture_output=True, env=env)
    if done.returncode != 0:
        sys.exit(f"{args} ended with {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("utf-8")


def rows(text):
    return list(csv.DictReader(io.StringIO(text, newline="")))


def report_tables(text):
    """Every statistic table of a season players report: {first column: {row name: {column: text}}}."""
    tables, lines = {}, text.split("\n")
    for i, line in enumerate(lines):
        if not (line.startswith("====") and i + 2 < len(lines) and lines[i + 2].startswith("----")):
            continue
        columns = lines[i + 1].split()
        rows = {}
        for row in lines[i + 3:]:
            if row.startswith("----") or not row.strip():
                break
            match = re.match(r"^\s*(\S.*?)\s{2,}(\S.*)$", row)
            values = match.group(2).split()
            if len(values) == len(columns):
                rows[match.group(1)] = dict(zip(columns, values))
        tables[columns[0]] = rows
    return tables


def innings_pitched(text):
    """The report's 12-1/3 as the export writes it: 12.1."""
    whole, _, third = text.partition("-")
    return whole + {"": ".0", "1/3": ".1", "2/3": ".2"}[third]


with tempfile.TemporaryDirectory() as season:
    subprocess.run([make_season, season], check=True, capture_output=True)
    players = rows(run(season, "export", "players", "--team", TEAM))
    tables = report_tables(run(season, "report", "season-players", "--team", TEAM))
    if len(players) != 15:
        failures.append(f"{len(players)} player rows, the roster has 15")
    compared = 0
    for row in players:
        name = f"{row['Last']}, {row['First']}"
        for first, table in tables.items():
            pitching = first in ("IP", "CG")
            for column, shown in table.get(name, {}).items():
                if column in ("Rtg", "ToE"):
                    continue  # the rating and the total errors are report columns only
                key = ("P_" if pitching else "") + column
                expected = innings_pitched(shown) if column == "IP" else shown
                if row.get(key) == "" and shown in (".000", "0.00"):
                    continue  # a rate over nothing: the report prints 0, the CSV nothing (checked below)
                if row.get(key) != expected:
                    failures.append(f"{name} {key}: CSV {row.get(key)!r}, report {shown!r}")
                compared += 1
    if compared < 15 * 40:
        failures.append(f"only {compared} figures compared; the report tables were not all found")

    games = rows(run(season, "export", "games", "--team", TEAM))
    results = [g["Result"] for g in games]
    record = re.search(r"Season Total\s+(\d+)\s+(\d+)", run(season, "report", "season-games", "--team", TEAM))
    if (len(games), results.count("W"), results.count("L")) != (24, int(record.group(1)), int(record.group(2))):
        failures.append(f"games export results {results}, the report's record {record.groups()}")
    if (results.count("T"), results.count("")) != (1, 2):
        failures.append(f"games export results {results}: one tie and two games to play")
    for g in games:
        if not g["Result"]:
            continue  # checked below
        for side in ("", "Opp_"):
            runs = sum(int(g[f"{side}Inn{i}"]) for i in range(1, 19) if g[f"{side}Inn{i}"])
            if runs != int(g[f"{side}Final"]):
                failures.append(f"{g['Date']} {side}innings add up to {runs}, final {g[side + 'Final']}")
        if g["Result"] and int(g["R"]) != int(g["Final"]):
            failures.append(f"{g['Date']}: players' runs {g['R']}, final {g['Final']}")

    home = rows(run(season, "export", "player-games", "--team", TEAM, "--at", "home"))
    if not home or any(r["Location"] != "Home" for r in home):
        failures.append("the --at home split let other games through")

    # Column names a database and a data frame take without quoting: no
    # blanks, the opponent's under Opp_.
    for name, table in (("players", players), ("games", games), ("player-games", home)):
        blanks = [c for c in table[0] if " " in c or not c]
        if blanks:
            failures.append(f"{name}: column names with blanks {blanks}")
    for column in ("Opp_AB", "Opp_P_IP", "Opp_P_OUT", "Opp_Final", "P_OUT", "Game", "Home"):
        if column not in games[0]:
            failures.append(f"games: no column {column}")

    # Nothing to compute is an empty field, never 0: the rates over nothing,
    # and everything a game to be played does not have yet.
    for row in players:
        name = f"{row['Last']}, {row['First']}"
        for rate, over in (("Avg", ["AB"]), ("SLA", ["AB"]), ("OBA", ["AB", "BB", "HP"]),
                           ("FldA", ["PO", "IA", "OA", "DPA", "FE", "TE"]), ("RCAvg", ["SA"]), ("P_ERA", ["P_OUT"])):
            nothing = sum(int(row[c]) for c in over) == 0
            if nothing != (row[rate] == ""):
                failures.append(f"{name} {rate} {row[rate]!r} over {[row[c] for c in over]}")
    if not any(r["Avg"] == "" for r in players) or not any(r["P_ERA"] == "" for r in players):
        failures.append("no player without at bats or without innings: the empty rates went untested")
    to_play = [g for g in games if not g["Result"]]
    for g in to_play:
        filled = [c for c in ("Home", "Innings", "Final", "Opp_Final", "AB", "R", "P_OUT", "Opp_AB", "Opp_P_IP")
                  if g[c] != ""]
        if filled:
            failures.append(f"game {g['Game']} is still to be played but has {filled}")

    # Innings pitched: P_OUT is the outs, P_IP the same in the 12.1 form, and
    # the outs add up where the innings could not.
    for table in (players, games, home):
        for row in table:
            if row["P_OUT"] and row["P_IP"] != f"{int(row['P_OUT']) // 3}.{int(row['P_OUT']) % 3}":
                failures.append(f"P_IP {row['P_IP']} for P_OUT {row['P_OUT']}")
    if sum(int(r["P_OUT"]) for r in players) != sum(int(g["P_OUT"]) for g in games if g["P_OUT"]):
        failures.append("the players' outs do not add up to the games'")

    # The game key: Game is the schedule's number (what --game takes) and a
    # split keeps it; Home is 1 when the team batted second.
    if [g["Game"] for g in games] != [str(n) for n in range(1, 25)]:
        failures.append(f"games numbered {[g['Game'] for g in games]}")
    by_number = {g["Game"]: g for g in games}
    for row in home:
        game = by_number[row["Game"]]
        if (row["Date"], row["Opponent"], row["Home"]) != (game["Date"], game["Opponent"], game["Home"]):
            failures.append(f"player-games game {row['Game']} is not the games export's")
    for g in games:
        if g["Location"] in ("Home", "Away") and g["Result"] and g["Home"] != ("1" if g["Location"] == "Home" else "0"):
            failures.append(f"game {g['Game']} at {g['Location']} has Home {g['Home']}")
    box = run(season, "report", "game", "--team", TEAM, "--game", "3")
    if "Lincoln" not in box or by_number["3"]["Opponent"] != "Lincoln":
        failures.append("Game 3 of the export is not the report's game 3")

    # The roster's attributes, as the roster report shows them.
    roster = run(season, "report", "roster", "--team", TEAM)
    for row in players:
        inches = int(row["Height"])
        shown = f"{inches // 12}'{inches % 12:2d}\"   {int(row['Weight'])} lb  {row['Grade']:<9}  "
        shown += row["Positions"].replace(" ", ",")
        line = next((l for l in roster.split("\n") if f" {row['First']} {row['Last']} " in l), "")
        if not line.startswith(f"{int(row['No']):4d}   ") or not line.rstrip().endswith(shown):
            failures.append(f"{row['Last']}: {row['No']} {shown!r}, the roster report {line!r}")

    # The CSV is UTF-8 whatever the locale: a scheduled job's C locale gets
    # the same bytes as a UTF-8 terminal.
    outputs = {run(season, "export", "players", env={"PATH": "/usr/bin:/bin", "LC_ALL": lc}) for lc in ("C", "C.UTF-8")}
    if len(outputs) != 1:
        failures.append("the export differs between the C and the C.UTF-8 locale")

for failure in failures:
    print(failure)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
