// Each pitcher's pitches and batters faced from a game's plays: small games
// that show the rules of the count, and every game of a real season against
// an independent count of the sequence characters that are pitches.
//
// The real season is the one in tests/scoring/data unless the environment
// variable SCORELOFT_EVENT_SEASON names another folder of event files
// (*.EVN, *.EVA), so that any season can be held to the same check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "scoring/gamePitches.h"

namespace {

std::vector<eventRecord> recordsOf(const std::vector<std::string>& lines) {
  std::vector<eventRecord> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    recordRead read = parseRecord(lines[i], static_cast<std::uint32_t>(i + 1));
    EXPECT_TRUE(read.ok()) << lines[i] << ": " << read.error.reason;
    records.push_back(read.record);
  }
  return records;
}

std::vector<std::string> lineup(const std::string& side, const std::string& prefix) {
  std::vector<std::string> lines;
  for (int slot = 1; slot <= 9; ++slot)
    lines.push_back("start," + prefix + std::to_string(slot) + ",\"" + prefix + std::to_string(slot) + "\"," + side +
                    "," + std::to_string(slot) + "," + std::to_string(slot == 9 ? 1 : slot + 1));
  return lines;
}

// A game of the visitors' batting in the top of the first: v9 and h9 pitch.
std::vector<std::string> game(const std::vector<std::string>& plays) {
  std::vector<std::string> lines = {"id,HOM202604060", "version,2", "info,visteam,VIS", "info,hometeam,HOM"};
  for (const std::string& line : lineup("0", "v")) lines.push_back(line);
  for (const std::string& line : lineup("1", "h")) lines.push_back(line);
  for (const std::string& play : plays) lines.push_back(play);
  return lines;
}

const pitcherPitches* pitcher(const gamePitchCounts& counts, const std::string& id) {
  for (const pitcherPitches& p : counts.pitchers)
    if (p.id == id) return &p;
  return nullptr;
}

TEST(GamePitches, CountsEachPitchOnceForThePitcherWhoThrewIt) {
  const gamePitchCounts counts = countGamePitches(recordsOf(game({
      "play,1,0,v1,22,BCBFX,S8",
      // a steal during a time at bat: the next record repeats its pitches
      "play,1,0,v2,10,B,SB2",
      "play,1,0,v2,12,B.CF,NP",
      "sub,h10,\"h10\",1,9,1",
      // the reliever finishes the batter: the pitches after the change are his
      "play,1,0,v2,32,B.CFBB,W",
      "play,1,0,v3,00,X,63",
      // pickoff throws (1), the runner going (>) and no pitch (N) are no pitches
      "play,1,0,v4,11,1B>SN,PO1(13)",
  })));
  ASSERT_TRUE(counts.ok()) << counts.refusal;
  EXPECT_TRUE(counts.anySequence);
  const pitcherPitches* starter = pitcher(counts, "h9");
  const pitcherPitches* reliever = pitcher(counts, "h10");
  ASSERT_TRUE(starter && reliever);
  EXPECT_EQ(starter->tally.pitches, 8);  // BCBFX and B, C, F
  EXPECT_EQ(starter->battersFaced, 1);   // the walk is the reliever's batter
  EXPECT_EQ(reliever->tally.pitches, 5);
  EXPECT_EQ(reliever->battersFaced, 2);
  // He came in on v2's time at bat and had thrown 2 pitches when v3 came up
  // and 3 when v4 did.
  EXPECT_EQ(reliever->beforeLastBatter, 3);
  EXPECT_EQ(starter->team, side::home);
  EXPECT_EQ(pitcher(counts, "v9")->tally.pitches, 0);
}

TEST(GamePitches, ARefusedPlayEndsTheCountWithItsLine) {
  const gamePitchCounts counts = countGamePitches(recordsOf(game({"play,1,0,v1,00,X,63", "play,1,0,v3,00,X,63"})));
  EXPECT_FALSE(counts.ok());
  EXPECT_EQ(counts.refusedLine, 24u);
  EXPECT_EQ(counts.refusal, "Inning 1, top: v3 bats out of turn; v2 is due up.");
  const gamePitchCounts none = countGamePitches(recordsOf(game({"play,1,0,v1,??,,63"})));
  EXPECT_FALSE(none.anySequence);
}

// The independent count: within one time at bat each record repeats the
// sequence so far, so a record adds only the characters past those of the
// record before it. A record begins a new time at bat when it is of
// another inning or half, when its sequence does not go on from the one
// before, or when it is another batter's after a play (a pinch hitter
// takes over the count after a record of no play, NP).
// The pitcher of each side is whoever a start or sub record last put at
// position 1.
struct independentCount {
  std::map<std::string, unsigned> pitches;  // by pitcher id
};

bool isPitchCharacter(char c) { return std::string_view("BCFHIKLMOPQRSTUXY").find(c) != std::string_view::npos; }

independentCount countIndependently(const std::vector<std::vector<std::string>>& records) {
  independentCount count;
  std::string mound[2];
  std::string lastHalf, lastBatter, lastSequence;
  bool lastWasNoPlay = false;
  for (const std::vector<std::string>& r : records) {
    if ((r[0] == "start" || r[0] == "sub") && r.size() >= 6 && r[5] == "1") {
      mound[r[3] == "0" ? 0 : 1] = r[1];
      count.pitches.try_emplace(r[1], 0);
    }
    if (r[0] != "play" || r.size() < 7) continue;
    const std::string half = r[1] + "," + r[2];
    const std::string& sequence = r[5];
    const bool goesOn = half == lastHalf && (r[3] == lastBatter || lastWasNoPlay) &&
                        sequence.compare(0, lastSequence.size(), lastSequence) == 0;
    const std::string added = goesOn ? sequence.substr(lastSequence.size()) : sequence;
    const std::string& thrower = mound[r[2] == "0" ? 1 : 0];
    count.pitches[thrower] += static_cast<unsigned>(std::count_if(added.begin(), added.end(), isPitchCharacter));
    lastHalf = half;
    lastBatter = r[3];
    lastSequence = sequence;
    lastWasNoPlay = r[6] == "NP";
  }
  return count;
}

// The comma-separated fields of a line, as the format writes them (names
// in quotes may hold commas).
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) fields.emplace_back();
    else if (c != '\r') fields.back() += c;
  }
  return fields;
}

std::string seasonFolder() {
  if (const char* held = std::getenv("SCORELOFT_EVENT_SEASON"); held != nullptr && *held != '\0') return held;
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  return std::string(dir != nullptr ? dir : SCORELOFT_SOURCE_DIR) + "/tests/scoring/data";
}

TEST(GamePitches, EveryRealGameAgreesWithAnIndependentCount) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(seasonFolder())) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".EVN" || extension == ".EVA") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << seasonFolder();
  // A season held out may have games the replay refuses (a game longer
  // than a game file keeps): those are named and left out of the count.
  const bool heldOut = std::getenv("SCORELOFT_EVENT_SEASON") != nullptr;
  unsigned games = 0, gamesWithPitches = 0, pitchesSeen = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::vector<std::string>> gameLines;  // the fields of a game's lines, for the independent count
    std::vector<std::string> gameRaw;                 // the lines, for the program's count
    auto check = [&](const std::vector<std::vector<std::string>>& lines, const std::vector<std::string>& raw) {
      SCOPED_TRACE(file.filename().string() + " " + lines.front()[1]);
      std::vector<eventRecord> records;
      for (std::size_t i = 0; i < raw.size(); ++i) {
        recordRead read = parseRecord(raw[i], static_cast<std::uint32_t>(i + 1));
        ASSERT_TRUE(read.ok()) << read.error.reason;
        records.push_back(read.record);
      }
      const gamePitchCounts counts = countGamePitches(records);
      if (heldOut && !counts.ok()) {
        std::cout << file.filename().string() << " " << lines.front()[1] << " left out: " << counts.refusal << '\n';
        return;
      }
      ASSERT_TRUE(counts.ok()) << counts.refusal;
      const independentCount expected = countIndependently(lines);
      ASSERT_EQ(counts.pitchers.size(), expected.pitches.size());
      for (const pitcherPitches& p : counts.pitchers) {
        EXPECT_EQ(p.tally.pitches, expected.pitches.at(p.id)) << p.id;
        pitchesSeen += p.tally.pitches;
      }
      ++games;
      if (counts.anySequence) ++gamesWithPitches;
    };
    auto finish = [&] {
      if (gameLines.empty()) return;
      check(gameLines, gameRaw);
      gameLines.clear();
      gameRaw.clear();
    };
    std::string raw;
    while (std::getline(in, raw)) {
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (raw.empty()) continue;
      if (raw.compare(0, 3, "id,") == 0) finish();
      gameLines.push_back(fieldsOf(raw));
      gameRaw.push_back(raw);
    }
    finish();
  }
  EXPECT_GT(games, 0u);
  // A real game with its pitch sequences has some 290 pitches.
  EXPECT_GT(pitchesSeen, gamesWithPitches * 200u);
  if (!heldOut) {
    EXPECT_EQ(gamesWithPitches, games) << "every game of the 2020 files gives its pitches";
  }
}

}  // namespace
