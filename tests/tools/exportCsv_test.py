#!/usr/bin/env python3
"""The CSV exports of the sample season, read back with Python's csv module
and compared with the figures of the reports the program prints."""
import csv
import io
import re
import subprocess
import sys
import tempfile

scoreloft, make_season = sys.argv[1], sys.argv[2]
TEAM = "Lakeside Loons"
failures = []


def run(directory, *args):
    done = subprocess.run([scoreloft, *args], cwd=directory, capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{args} ended with {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("latin-1")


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


def innings_decimal(text):
    whole, _, third = text.partition("-")
    return whole + {"": "", "1/3": ".333", "2/3": ".667"}[third]


with tempfile.TemporaryDirectory() as season:
    subprocess.run([make_season, season], check=True, capture_output=True)
    players = list(csv.DictReader(io.StringIO(run(season, "export", "players", "--team", TEAM), newline="")))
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
                expected = innings_decimal(shown) if column == "IP" else shown
                if row.get(key) != expected:
                    failures.append(f"{name} {key}: CSV {row.get(key)!r}, report {shown!r}")
                compared += 1
    if compared < 15 * 40:
        failures.append(f"only {compared} figures compared; the report tables were not all found")

    games = list(csv.DictReader(io.StringIO(run(season, "export", "games", "--team", TEAM), newline="")))
    results = [g["Result"] for g in games]
    record = re.search(r"Season Total\s+(\d+)\s+(\d+)", run(season, "report", "season-games", "--team", TEAM))
    if (len(games), results.count("W"), results.count("L")) != (24, int(record.group(1)), int(record.group(2))):
        failures.append(f"games export results {results}, the report's record {record.groups()}")
    if (results.count("T"), results.count("")) != (1, 2):
        failures.append(f"games export results {results}: one tie and two games to play")
    for g in games:
        for side in ("", "Opp "):
            runs = sum(int(g[f"{side}Inn{i}"]) for i in range(1, 19) if g[f"{side}Inn{i}"])
            if runs != int(g[f"{side}Final"]):
                failures.append(f"{g['Date']} {side}innings add up to {runs}, final {g[side + 'Final']}")
        if g["Result"] and int(g["R"]) != int(g["Final"]):
            failures.append(f"{g['Date']}: players' runs {g['R']}, final {g['Final']}")

    home = list(csv.DictReader(io.StringIO(
        run(season, "export", "player-games", "--team", TEAM, "--at", "home"), newline="")))
    if not home or any(r["Location"] != "Home" for r in home):
        failures.append("the --at home split let other games through")

for failure in failures:
    print(failure)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
