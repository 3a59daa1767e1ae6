// The pages of the season's site as written: names from the files escaped
// and in UTF-8, a dash for a rate that cannot be computed, the leaders as
// the players export sorts them, the splits, and the folders and arguments
// the command refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "batch/batchWeb.h"
#include "reportFixture.h"
#include "siteFixture.h"

namespace {

using namespace statSlot;

// Splits CSV text without quoted fields (none of these exports has one).
std::vector<std::map<std::string, std::string>> csvRows(const std::string& text) {
  std::vector<std::map<std::string, std::string>> rows;
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> header;
  auto split = [](const std::string& l) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream parts(l);
    while (std::getline(parts, field, ',')) fields.push_back(field);
    if (!l.empty() && l.back() == ',') fields.push_back("");
    return fields;
  };
  std::getline(in, line);
  header = split(line);
  while (std::getline(in, line)) {
    std::vector<std::string> fields = split(line);
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
    rows.push_back(row);
  }
  return rows;
}

unsigned number(const std::map<std::string, std::string>& row, const std::string& column) {
  return static_cast<unsigned>(std::stoul(row.at(column)));
}

// A leader list as the index page shows it: rank, name, figure.
using listRows = std::vector<std::vector<std::string>>;

// The list captioned `title` on the index page.
listRows leaderList(const std::string& index, const std::string& title) {
  const std::size_t at = index.find("<caption>" + title + " (");
  if (at == std::string::npos) return {};
  const std::size_t start = index.rfind("<table", at), end = index.find("</table>", at);
  listRows rows = tableRows(index.substr(start, end - start + 8), "leaders");
  rows.erase(rows.begin());  // the header
  return rows;
}

struct ranked {
  std::string name;
  std::uint64_t num, den;  // the figure as a fraction
  std::string shown;
};

// The CSV players sorted best first (lowest first with `ascending`), ranked
// with ties sharing a rank, cut after the fifth place.
listRows expectedList(std::vector<ranked> players, bool ascending) {
  std::stable_sort(players.begin(), players.end(), [ascending](const ranked& a, const ranked& b) {
    const std::uint64_t l = a.num * b.den, r = b.num * a.den;
    if (l != r) return ascending ? l < r : l > r;
    return a.name < b.name;
  });
  listRows rows;
  unsigned rank = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const bool tied = i > 0 && players[i].num * players[i - 1].den == players[i - 1].num * players[i].den;
    if (!tied) rank = static_cast<unsigned>(i + 1);
    if (rank > 5) break;
    rows.push_back({std::to_string(rank), players[i].name, players[i].shown});
  }
  return rows;
}

TEST(WebPages, TheLeadersAreThePlayersExportSortedWithTheQualifiersOfThePage) {
  seasonDirectory season("sample");
  const writtenSite site = season.web("site", {"--pa-per-game", "2.5", "--ip-per-game", "1.5"});
  ASSERT_EQ(site.status, 0) << site.err;
  const std::string& index = site.files.at("index.html");
  auto players = csvRows(season.run({"export", "players", "--team", season.teamName()}));
  auto games = csvRows(season.run({"export", "games", "--team", season.teamName()}));
  const unsigned played =
      static_cast<unsigned>(std::count_if(games.begin(), games.end(), [](auto& g) { return !g.at("Result").empty(); }));
  ASSERT_EQ(played, 22u);
  EXPECT_NE(index.find("Rates qualify with 2.5 plate appearances and 1.5 innings per team game (55 plate "
                       "appearances and 33 innings in 22 team games)."),
            std::string::npos);

  std::vector<ranked> average, homeRuns, era, saves;
  for (const auto& p : players) {
    const std::string name = p.at("Last") + ", " + p.at("First");
    const unsigned pa = number(p, "AB") + number(p, "BB") + number(p, "HP") + number(p, "Sac");
    if (10 * pa >= 25 * played && number(p, "AB") > 0)
      average.push_back({name, number(p, "H"), number(p, "AB"), p.at("Avg")});
    if (number(p, "HR") > 0) homeRuns.push_back({name, number(p, "HR"), 1, p.at("HR")});
    const unsigned outs = number(p, "P_OUT");
    if (10 * outs >= 3 * 15 * played && outs > 0) era.push_back({name, 3ull * number(p, "P_ER"), outs, p.at("P_ERA")});
    if (number(p, "P_S") > 0) saves.push_back({name, number(p, "P_S"), 1, p.at("P_S")});
  }
  ASSERT_FALSE(average.empty());
  ASSERT_FALSE(era.empty());
  EXPECT_EQ(leaderList(index, "Batting Average"), expectedList(average, false));
  EXPECT_EQ(leaderList(index, "Home Runs"), expectedList(homeRuns, false));
  EXPECT_EQ(leaderList(index, "Earned Run Average"), expectedList(era, true));
  EXPECT_EQ(leaderList(index, "Saves"), expectedList(saves, false));

  // The text report ranks the same players with the same figures.
  const std::string report =
      season.run({"report", "leaders", "--team", season.teamName(), "--pa-per-game", "2.5", "--ip-per-game", "1.5"});
  for (const auto& row : expectedList(average, false)) EXPECT_NE(report.find(row[1]), std::string::npos) << row[1];
}

// A team whose names hold markup, quotes and an accent.
struct hostileTeam : reportFixture {
  hostileTeam() {
    makeTeam("<script>alert(1)</script>", 7, 0);
    addPlayer("<b>Bold", "O'Neil&Co", 1, 5, 10, 150, 2, 0);
    addPlayer("Mu\xF1oz", "Jos\xE9", 2, 5, 9, 140, 1, 0);
    addGame("04/05/26", "\"Tigers\" & <i>", locHome, gameConference);
    setScore(true, {1, 0, 0}, {0, 0, 0});
    setStats("<b>Bold", "O'Neil&Co", {{atBats, 3}, {hits, 1}, {runs, 1}});
    setStats("Mu\xF1oz", "Jos\xE9", {{walks, 1}, {putOuts, 2}});
  }
};

TEST(WebPages, NamesFromTheFilesAreEscapedAndShowInUtf8) {
  hostileTeam team;
  const writtenSite site = writeSite("<script>alert(1)</script>", "site");
  ASSERT_EQ(site.status, 0) << site.err;
  ASSERT_EQ(site.files.size(), 6u);  // index, style, one game, two players, the marker
  for (const auto& [name, bytes] : site.files) {
    SCOPED_TRACE(name);
    for (const char* raw : {"<script", "<b>", "<i>", "\"Tigers\""})
      EXPECT_EQ(bytes.find(raw), std::string::npos) << raw;
    EXPECT_EQ(bytes.find("\xF1"), std::string::npos) << "Latin-1 left in the page";
  }
  const std::string& index = site.files.at("index.html");
  EXPECT_NE(index.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>"), std::string::npos);
  EXPECT_NE(index.find("&lt;b&gt;Bold, O&#39;Neil&amp;Co"), std::string::npos);
  EXPECT_NE(index.find("Mu\xC3\xB1oz, Jos\xC3\xA9"), std::string::npos);
  EXPECT_NE(site.files.at("game-01.html").find("&quot;Tigers&quot; &amp; &lt;i&gt;"), std::string::npos);
  EXPECT_NE(index.find("<meta charset=\"utf-8\">"), std::string::npos);
  // Nothing is loaded from elsewhere.
  for (const auto& [name, bytes] : site.files)
    for (const char* outside : {"http:", "https:", "//", "@import", "<script", "<img"})
      EXPECT_EQ(bytes.find(outside), std::string::npos) << name << " holds " << outside;
}

TEST(WebPages, ARateThatCannotBeComputedIsADashAndAComputedZeroIsShown) {
  hostileTeam team;
  const writtenSite site = writeSite("<script>alert(1)</script>", "site");
  ASSERT_EQ(site.status, 0) << site.err;
  // Hitting: Avg, SLA, OBA; the walk alone gives an on-base average.
  std::map<std::string, std::vector<std::string>> byName;
  for (const auto& row : tableRows(site.files.at("game-01.html"), "stats"))
    if (!row.empty() && byName.count(row[0]) == 0) byName[row[0]] = row;
  const auto avgOf = [](const std::vector<std::string>& row) {
    return std::vector<std::string>(row.begin() + 17, row.begin() + 20);
  };
  EXPECT_EQ(avgOf(byName.at("<b>Bold, O'Neil&Co")), (std::vector<std::string>{".333", ".333", ".333"}));
  EXPECT_EQ(avgOf(byName.at("Mu\xC3\xB1oz, Jos\xC3\xA9")),
            (std::vector<std::string>{"\xE2\x80\x93", "\xE2\x80\x93", "1.000"}));
  // The team never pitched: no ERA of 0.00 on the index page, a dash.
  const auto totals = tableRows(site.files.at("index.html"), "stats");
  bool sawPitching = false;
  for (const auto& row : totals)
    if (!row.empty() && row[0] == "<script>alert(1)</script>" && row.size() == 11) {
      sawPitching = true;
      EXPECT_EQ(row[5], "\xE2\x80\x93") << "ERA";
    }
  EXPECT_TRUE(sawPitching);
}

TEST(WebPages, SplitsChooseTheGamesAndTheIndexSaysWhichOnes) {
  seasonDirectory season("sample");
  const writtenSite site = season.web("home", {"--at", "home", "--type", "conference"});
  ASSERT_EQ(site.status, 0) << site.err;
  const std::string& index = site.files.at("index.html");
  EXPECT_NE(index.find("These pages cover "), std::string::npos);
  EXPECT_NE(index.find("(at home, type conference)."), std::string::npos);
  const auto schedule = tableRows(index, "schedule");
  ASSERT_GT(schedule.size(), 1u);
  for (std::size_t r = 1; r < schedule.size(); ++r) {
    EXPECT_EQ(schedule[r][3], "Home");
    EXPECT_EQ(schedule[r][4], "Conference");
  }
  const auto pages =
      std::count_if(site.files.begin(), site.files.end(), [](const auto& f) { return f.first.rfind("game-", 0) == 0; });
  EXPECT_EQ(static_cast<std::size_t>(pages), schedule.size() - 1);
  // The values given after "=", and in another case, say the same.
  const writtenSite joined = season.web("joined", {"--at=Home", "--type", "Conference"});
  ASSERT_EQ(joined.status, 0) << joined.err;
  EXPECT_NE(joined.files.at("index.html").find("(at Home, type Conference)."), std::string::npos);
  EXPECT_EQ(tableRows(joined.files.at("index.html"), "schedule"), schedule);
}

TEST(WebPages, TheCommandRefusesWhatItCannotDoAndChangesNothing) {
  seasonDirectory season("sample");
  writeBytes(season.path() + "/notes.txt", "mine");
  struct refusal {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::string team = season.teamName();
  const std::string tryHelp = "Try 'scoreloft --help'.\n";
  const refusal cases[] = {
      {{"--team", team}, 2, "scoreloft: Name the folder of the pages with --out.\n" + tryHelp},
      {{"--team", team, "--out"}, 2, "scoreloft: --out needs a value.\n" + tryHelp},
      {{"--team", team, "--out", "x", "--pa-per-game", "2.55"},
       2,
       "scoreloft: --pa-per-game takes a number from 0 to 9.9 with at most one decimal, not \"2.55\".\n" + tryHelp},
      {{"--team", team, "--out", "x", "--ip-per-game", "ten"},
       2,
       "scoreloft: --ip-per-game takes a number from 0 to 9.9 with at most one decimal, not \"ten\".\n" + tryHelp},
      {{"--team", "Nobody", "--out", "x"}, 1, ""},
      {{"--team", team, "--out", "x", "--from", "2030-01-01"},
       1,
       "scoreloft: No game of the schedule matches the splits given.\n"},
      {{"--team", team, "--out", "."},
       1,
       "scoreloft: The folder \".\" holds files that are not this team's web pages.  Choose another folder.\n"},
      {{"--team", team, "--out", "notes.txt"}, 1, "scoreloft: \"notes.txt\" is not a folder.  Choose another name.\n"},
  };
  const std::vector<std::string> before = season.names();
  for (const refusal& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(runBatchWeb(c.args, out, err), c.status) << c.args.back();
    if (!c.err.empty()) {
      EXPECT_EQ(err.str(), c.err);
    }
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(season.names(), before) << "something was written for " << c.args.back();
  }
  EXPECT_EQ(readBytes(season.path() + "/notes.txt"), "mine");
}

}  // namespace
