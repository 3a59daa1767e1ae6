// The coach who totals after the game: a whole nine-inning game's box score
// typed into Enter > Box Score at 80 x 24, our batters and pitchers and the
// opponent's totals, stored with F2. `scoreloft report game` then shows the
// same box score as a game file written straight from the figures typed,
// `scoreloft export pitch-counts` the pitches typed, and the number of key
// presses it took is told.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/scratchDir.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

// A batting row as the newspaper prints it: AB R H 2B 3B HR RBI BB SO SB CS
// Sac HP, then PO A E.
using battingLine = std::array<int, 16>;
// A pitching row: outs, H R ER BB SO WP HB BK, the pitches, and the
// decision (W L S or ' ').
struct pitchingLine {
  int outs;
  std::array<int, 8> figures;
  int pitches;
  char decision;
};

struct player {
  const char* last;
  const char* first;
  bool pitcher;  // on the roster as a pitcher
};

const player kRoster[] = {{"Adams", "Al", false}, {"Baker", "Bo", true},  {"Cruz", "Cy", false},
                          {"Diaz", "Dan", false}, {"Evans", "Ed", false}, {"Foster", "Fay", false},
                          {"Gray", "Gus", false}, {"Hill", "Hal", false}, {"Irwin", "Ike", false},
                          {"Jones", "Jim", true}, {"Kent", "Ken", true},  {"Lowe", "Lou", false}};

// The first ten batted; Kent and Lowe did not play. Baker won, Jones saved.
const battingLine kBatting[] = {
    {4, 1, 2, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 2, 3, 0},  {4, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0},
    {3, 2, 2, 0, 0, 1, 2, 1, 0, 1, 0, 0, 0, 10, 0, 0}, {4, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 4, 1},
    {3, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 3, 0, 0},  {4, 1, 2, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 2, 0, 0},
    {3, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 5, 1, 0},  {2, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 2, 2, 0},
    {3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0},  {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}};
const pitchingLine kPitching[] = {{21, {5, 3, 2, 2, 6, 0, 0, 0}, 92, 'W'}, {6, {1, 0, 0, 1, 2, 0, 0, 0}, 23, 'S'}};
const battingLine kTheirBatting = {32, 3, 6, 1, 0, 0, 3, 3, 8, 1, 0, 0, 0, 27, 8, 1};
const pitchingLine kTheirPitching = {27, {9, 5, 4, 3, 10, 1, 1, 0}, 131, ' '};

// How many digits a batting column takes: two in ours R, PO, A, E and in
// all of the opponent's, else one.
int battingPlaces(bool ours, int column) {
  return !ours || column == 1 || column == 13 || column == 14 || column == 15 ? 2 : 1;
}

// The keys that type one row: each figure up to the last that is not 0; a
// figure the cell cannot hold more of moves on by itself (as many digits as
// the column's `places`), any other moves on with Tab; Enter ends the row
// unless its last cell moved on already.
std::vector<std::string> rowKeys(const std::vector<int>& figures, const std::vector<int>& places,
                                 const std::vector<std::string>& texts = {}) {
  int last = -1;
  for (int c = 0; c < static_cast<int>(figures.size()); ++c)
    if (figures[static_cast<std::size_t>(c)] != 0) last = c;
  std::vector<std::string> keys;
  bool movedOn = false;
  for (int c = 0; c <= last; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    const std::string text = i < texts.size() && !texts[i].empty() ? texts[i] : std::to_string(figures[i]);
    for (char ch : text) keys.push_back(std::string(1, ch));
    const bool complete = static_cast<int>(text.size()) == places[i] || text == "0" ||
                          text.find('.') != std::string::npos ||
                          (texts.size() > i && text.size() == 1 && !std::isdigit(static_cast<unsigned char>(text[0])));
    movedOn = complete;
    if (!complete && c != last) keys.push_back("Tab");
  }
  if (!(movedOn && last == static_cast<int>(figures.size()) - 1)) keys.push_back("Enter");
  return keys;
}

std::vector<int> battingFigures(const battingLine& line) { return {line.begin(), line.end()}; }
std::vector<int> pitchingFigures(const pitchingLine& line, bool ours) {
  std::vector<int> f{line.outs};
  f.insert(f.end(), line.figures.begin(), line.figures.end());
  f.push_back(line.pitches);
  if (ours) f.push_back(line.decision == ' ' ? 0 : 1);
  return f;
}
std::vector<std::string> pitchingTexts(const pitchingLine& line, bool ours) {
  std::vector<std::string> t{line.outs % 3 ? std::to_string(line.outs / 3) + "." + std::to_string(line.outs % 3)
                                           : std::to_string(line.outs / 3)};
  t.resize(10);
  if (ours) t.push_back(line.decision == ' ' ? "" : std::string(1, line.decision));
  return t;
}

// The game file's numbers of our player's figures, and of the opponent's.
std::string slotLine(const std::vector<int>& slots) {
  std::string out;
  for (std::size_t i = 0; i < slots.size(); ++i) out += (i ? " " : "") + std::to_string(slots[i]);
  return out + "\r\n";
}
std::vector<int> ourSlots(const battingLine* b, const pitchingLine* p) {
  std::vector<int> s(53, 0);
  if (b) {
    const int at[] = {0, 1, 2, 3, 4, 5, 7, 6, 9, 17, -1, 8, 11, 27, 24, 29};
    for (int c = 0; c < 16; ++c)
      if (at[c] >= 0) s[static_cast<std::size_t>(at[c])] = (*b)[static_cast<std::size_t>(c)];
    s[16] = (*b)[9] + (*b)[10];  // attempts: stolen and caught
  }
  if (p) {
    s[37] = p->outs / 3;
    s[38] = p->outs % 3;
    const int at[] = {39, 40, 41, 42, 46, 44, 45, 47};
    for (int c = 0; c < 8; ++c) s[static_cast<std::size_t>(at[c])] = p->figures[static_cast<std::size_t>(c)];
    s[50] = p->decision == 'W';
    s[51] = p->decision == 'L';
    s[52] = p->decision == 'S';
  }
  return s;
}
std::vector<int> theirSlots() {
  std::vector<int> s(30, 0);
  const int at[] = {0, 1, 2, 3, 4, 5, 7, 6, 9, 12, -1, 8, 10, 14, 13, 15};
  for (int c = 0; c < 16; ++c)
    if (at[c] >= 0) s[static_cast<std::size_t>(at[c])] = kTheirBatting[static_cast<std::size_t>(c)];
  s[11] = kTheirBatting[9] + kTheirBatting[10];
  s[20] = kTheirPitching.outs / 3;
  s[21] = kTheirPitching.outs % 3;
  const int at2[] = {22, 23, 24, 25, 28, 26, 27, 29};
  for (int c = 0; c < 8; ++c) s[static_cast<std::size_t>(at2[c])] = kTheirPitching.figures[static_cast<std::size_t>(c)];
  return s;
}

// The team file, and the game file as Game > Add and Game Score leave it
// (figures: false) or with the figures typed (true). We played away and won
// 5 to 3 in nine innings.
void writeFiles(const std::string& dir, bool figures) {
  std::string team = "\xE0 0\r\n9 0\r\nTigers\r\n";
  for (const player& p : kRoster)
    team += std::string(p.last) + "\r\n" + p.first + "\r\n1 0 0 5 10 170 2 " + (p.pitcher ? "4" : "1") + "\r\n";
  std::ofstream(dir + "/SLTM001.SLT", std::ios::binary) << team;
  const int ours[] = {1, 0, 0, 2, 0, 1, 0, 1, 0}, theirs[] = {0, 0, 1, 0, 0, 2, 0, 0, 0};
  std::vector<int> scores(40, 0);
  scores[0] = 9;
  scores[1] = 1;
  for (int i = 0; i < 9; ++i) {
    scores[static_cast<std::size_t>(2 + i)] = ours[i];
    scores[static_cast<std::size_t>(21 + i)] = theirs[i];
  }
  scores[20] = 5;
  scores[39] = 3;
  std::string game =
      "4 12 26\r\nEagles\r\n1 0\r\n" + slotLine(scores) + slotLine(figures ? theirSlots() : std::vector<int>(30, 0));
  for (std::size_t i = 0; i < std::size(kRoster); ++i) {
    const battingLine* b = figures && i < std::size(kBatting) ? &kBatting[i] : nullptr;
    const pitchingLine* p = !figures ? nullptr : i == 1 ? &kPitching[0] : i == 9 ? &kPitching[1] : nullptr;
    const bool played = b || p;
    game += std::string(kRoster[i].last) + "\r\n" + kRoster[i].first + "\r\n1 " + (played ? "1" : "0") +
            " 0 0 0 0 0 0\r\n" + slotLine(ourSlots(b, p));
  }
  std::ofstream(dir + "/T001G001.SLG", std::ios::binary) << game;
}

class BoxScoreGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(typed.made());
    ASSERT_TRUE(direct.made());
    writeFiles(typed.path(), false);
    writeFiles(direct.path(), true);
    session = std::make_unique<tmuxSession>(std::vector<std::string>{SCORELOFT_BINARY}, 80, 24, typed.path(),
                                            std::vector<std::string>{"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TERM=screen"});
    ASSERT_TRUE(cameUp(*session, "Game: NONE"));
    coach = std::make_unique<terminalCoach>(*session, typed.path());
  }

  ScratchDir typed{"sl-e2e-box", "/tmp"};
  ScratchDir direct{"sl-e2e-box-direct", "/tmp"};
  std::unique_ptr<tmuxSession> session;
  std::unique_ptr<terminalCoach> coach;
};

TEST_F(BoxScoreGrid, AWholeGameTypedIntoTheGridIsTheBoxScoreTheReportShows) {
  coach->keys({"M-t", "s"});
  ASSERT_TRUE(coach->shown("Select team:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->shown("Team: Tigers"));
  coach->keys({"M-g", "s"});
  ASSERT_TRUE(coach->shown("Select game:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->shown("Game: Eagles"));

  // Every key of the box score, from the menu to the store.
  std::vector<std::string> keys = {"M-e", "b"};
  auto add = [&keys](const std::vector<std::string>& more) { keys.insert(keys.end(), more.begin(), more.end()); };
  const std::vector<int> ourBatting = [] {
    std::vector<int> w;
    for (int c = 0; c < 16; ++c) w.push_back(battingPlaces(true, c));
    return w;
  }();
  const std::vector<int> allWide(16, 2);
  // IP (ended by its outs or Tab), H R ER BB SO WP HB BK, the pitches, and
  // our pitchers' decision.
  const std::vector<int> ourPitchingWide = {4, 2, 2, 2, 2, 2, 2, 2, 2, 3, 1};
  const std::vector<int> theirPitchingWide = {4, 2, 2, 2, 2, 2, 2, 2, 2, 3};

  coach->keys({"M-e", "b"});
  ASSERT_TRUE(coach->shown("Box Score: Eagles"));
  // The ten who batted come first in the grid's order; then the pitching.
  std::vector<std::string> typing;
  for (const battingLine& line : kBatting) {
    const std::vector<std::string> row = rowKeys(battingFigures(line), ourBatting);
    typing.insert(typing.end(), row.begin(), row.end());
  }
  typing.push_back("NPage");
  for (const pitchingLine& line : kPitching) {
    const std::vector<std::string> row =
        rowKeys(pitchingFigures(line, true), ourPitchingWide, pitchingTexts(line, true));
    typing.insert(typing.end(), row.begin(), row.end());
  }
  typing.push_back("F6");
  {
    const std::vector<std::string> row = rowKeys(battingFigures(kTheirBatting), allWide);
    typing.insert(typing.end(), row.begin(), row.end());
    const std::vector<std::string> pitching =
        rowKeys(pitchingFigures(kTheirPitching, false), theirPitchingWide, pitchingTexts(kTheirPitching, false));
    typing.insert(typing.end(), pitching.begin(), pitching.end());
  }
  add(typing);
  // In chunks, as a coach types: the grid takes each key in turn.
  for (std::size_t i = 0; i < typing.size(); i += 20)
    coach->keys(
        std::vector<std::string>(typing.begin() + static_cast<std::ptrdiff_t>(i),
                                 typing.begin() + static_cast<std::ptrdiff_t>(std::min(typing.size(), i + 20))));
  // Before the store every total agrees with what it is compared with.
  ASSERT_TRUE(coach->shown("Ins Add player")) << "a disagreement is named on the status line";
  coach->keys({"F2"});
  keys.push_back("F2");
  ASSERT_TRUE(coach->gone("Box Score: Eagles"));
  const std::string told = "the whole box score took " + std::to_string(keys.size()) + " key presses";
  RecordProperty("boxScoreKeyPresses", static_cast<int>(keys.size()));
  std::cout << "[ box score ] " << told << " (" << typing.size() << " of them in the grid)\n";
  coach->keys({"M-x"});
  ASSERT_TRUE(session->waitForExit()) << session->capture();

  const std::string shown = batchOutput(typed.path(), "report game --team Tigers --game 1");
  const std::string expected = batchOutput(direct.path(), "report game --team Tigers --game 1");
  ASSERT_NE(expected.find("Adams, Al"), std::string::npos) << expected;
  EXPECT_EQ(shown, expected);

  // The pitches typed are the team's pitch counts: ours by name, the
  // opponent's under their name.
  EXPECT_EQ(batchOutput(typed.path(), "export pitch-counts --team Tigers --opponent"),
            "Date,Game,Opponent,Team,Pitcher,Pitches,BF,RestDays,EligibleOn\n"
            "2026-04-12,1,Eagles,Tigers,\"Baker, Bo\",92,0,,\n"
            "2026-04-12,1,Eagles,Tigers,\"Jones, Jim\",23,0,,\n"
            "2026-04-12,1,Eagles,Eagles,Eagles,131,0,,\n");
}

}  // namespace
