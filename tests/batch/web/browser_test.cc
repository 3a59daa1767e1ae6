// The site in a real browser (headless chromium) and a real HTML5 parser
// (python3-html5lib): every page parses, each game page's text holds the
// figures of `scoreloft report game` for that game, a hostile name is text,
// and the index is drawn at a desktop's and a phone's size. Each test skips,
// saying what is missing, where the browser or the parser is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "processRun.h"
#include "reportFixture.h"
#include "siteFixture.h"

namespace {

#define NEED_CHROMIUM()                                                                                 \
  do {                                                                                                  \
    if (chromiumPath().empty()) GTEST_SKIP() << "chromium is not installed (apt-get install chromium)"; \
  } while (0)

// The page's document as the browser built it.
std::string domOf(const std::string& file) {
  ScratchDir profile("sl-chromium");
  std::vector<std::string> args = chromiumArgs(profile.path());
  args.push_back("--dump-dom");
  args.push_back("file://" + file);
  const processResult r = runProcess(args, 90);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// The figures of each table row of a team game report, tables in order
// (hitting, fielding, pitching), the blocks of one table joined row by row:
// the 16-character label taken off, the rest split at blanks.
std::vector<std::vector<std::vector<std::string>>> reportTables(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::vector<std::vector<std::string>>> tables;
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i].rfind("====", 0) != 0 || lines[i + 2].rfind("----", 0) != 0) continue;
    const bool firstBlock = i >= 1 && (lines[i - 1].find("Hitting and Running") != std::string::npos ||
                                       lines[i - 1].find("Fielding and Catching") != std::string::npos ||
                                       lines[i - 1].find("Pitching") != std::string::npos);
    std::vector<std::vector<std::string>> rows;
    std::size_t j = i + 3;
    for (; j < lines.size() && lines[j].rfind("====", 0) != 0; ++j) {
      if (lines[j].rfind("----", 0) == 0) continue;
      std::istringstream figures(lines[j].size() > 16 ? lines[j].substr(16) : "");
      std::vector<std::string> row;
      for (std::string word; figures >> word;) row.push_back(word);
      rows.push_back(row);
    }
    if (firstBlock || tables.empty()) {
      tables.push_back(rows);
    } else {
      auto& table = tables.back();
      for (std::size_t r = 0; r < rows.size() && r < table.size(); ++r)
        table[r].insert(table[r].end(), rows[r].begin(), rows[r].end());
    }
    i = j;
  }
  return tables;
}

const std::string kDash = "\xE2\x80\x93";

TEST(Browser, EachGamePageHoldsTheFiguresOfTheBoxScore) {
  NEED_CHROMIUM();
  seasonDirectory season("sample");
  const writtenSite site = season.web("site");
  ASSERT_EQ(site.status, 0) << site.err;
  int pages = 0;
  for (int number = 1; number <= 24; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "game-%02d.html", number);
    if (site.files.count(name) == 0) continue;
    SCOPED_TRACE(name);
    ++pages;
    const auto text =
        reportTables(season.run({"report", "game", "--team", season.teamName(), "--game", std::to_string(number)}));
    const std::string dom = domOf(season.path() + "/site/" + name);
    // The browser's tables: header row off, the label cell off, the cells
    // the line leaves blank (no tokens in the text) dropped.
    const auto shown = tableRows(dom, "stats");
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const auto& row : shown) {
      if (!row.empty() && row[0] == "Player") {
        tables.emplace_back();
        continue;
      }
      std::vector<std::string> figures;
      for (std::size_t c = 1; c < row.size(); ++c)
        if (!row[c].empty()) figures.push_back(row[c]);
      tables.back().push_back(figures);
    }
    ASSERT_EQ(tables.size(), text.size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
      ASSERT_EQ(tables[t].size(), text[t].size()) << "table " << t;
      for (std::size_t r = 0; r < tables[t].size(); ++r) {
        ASSERT_EQ(tables[t][r].size(), text[t][r].size()) << "table " << t << " row " << r;
        for (std::size_t c = 0; c < tables[t][r].size(); ++c) {
          const std::string& page = tables[t][r][c];
          const std::string& report = text[t][r][c];
          // A dash where the report prints .000 or 0.00 without a denominator.
          if (page == kDash)
            EXPECT_TRUE(report == ".000" || report == "0.00") << "table " << t << " row " << r << ": " << report;
          else EXPECT_EQ(page, report) << "table " << t << " row " << r << " column " << c;
        }
      }
    }
  }
  EXPECT_EQ(pages, 22);
}

TEST(Browser, AHostileNameIsShownAsText) {
  NEED_CHROMIUM();
  reportFixture team;
  team.makeTeam("<script>alert(1)</script>", 7, 0);
  team.addPlayer("<img src=x>", "Al", 1, 5, 10, 150, 2, 0);
  const writtenSite site = writeSite("<script>alert(1)</script>", "site");
  ASSERT_EQ(site.status, 0) << site.err;
  const std::string dom = domOf(team.directory() + "/site/index.html");
  EXPECT_NE(dom.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>"), std::string::npos) << dom.substr(0, 2000);
  EXPECT_NE(dom.find("&lt;img src=x&gt;, Al"), std::string::npos);
  EXPECT_EQ(dom.find("<script"), std::string::npos);
  EXPECT_EQ(dom.find("<img"), std::string::npos);
}

// A PNG's width and height from its header, or 0 x 0.
std::pair<unsigned, unsigned> pngSize(const std::string& png) {
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    return (unsigned(static_cast<unsigned char>(png[at])) << 24) |
           (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) | unsigned(static_cast<unsigned char>(png[at + 3]));
  };
  return {word(16), word(20)};
}

TEST(Browser, TheIndexIsDrawnOnADesktopAndOnAPhone) {
  NEED_CHROMIUM();
  const std::string shots = SCORELOFT_SCREENSHOT_DIR;
  std::filesystem::create_directories(shots);
  for (const char* which : {"sample", "real"}) {
    seasonDirectory season(which);
    const writtenSite site = season.web("site");
    ASSERT_EQ(site.status, 0) << site.err;
    for (auto [width, height] : {std::pair{1280u, 900u}, std::pair{390u, 844u}}) {
      const std::string png =
          shots + "/" + which + "-index-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
      std::filesystem::remove(png);
      ScratchDir profile("sl-chromium");
      std::vector<std::string> args = chromiumArgs(profile.path());
      args.push_back("--window-size=" + std::to_string(width) + "," + std::to_string(height));
      args.push_back("--screenshot=" + png);
      args.push_back("file://" + season.path() + "/site/index.html");
      const processResult r = runProcess(args, 90);
      ASSERT_EQ(r.status, 0) << r.err;
      const std::string bytes = readBytes(png);
      EXPECT_EQ(pngSize(bytes), std::make_pair(width, height)) << png;
      // A blank page of this size compresses to a few kilobytes; the drawn
      // index, with its text and tables, to many times that.
      EXPECT_GT(bytes.size(), 20000u) << png << " looks blank";
    }
  }
}

TEST(Html5, EveryPageOfTheSampleAndTheRealSeasonParses) {
  // Debian's own python3 first: python3-html5lib is installed for it.
  const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : findProgram("python3");
  if (python.empty()) GTEST_SKIP() << "python3 is not installed";
  for (const char* which : {"sample", "real"}) {
    SCOPED_TRACE(which);
    seasonDirectory season(which);
    const writtenSite site = season.web("site");
    ASSERT_EQ(site.status, 0) << site.err;
    std::vector<std::string> args = {python, SCORELOFT_HTML5_CHECK};
    for (const auto& [name, bytes] : site.files)
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".html") == 0)
        args.push_back(season.path() + "/site/" + name);
    ASSERT_GT(args.size(), 20u);
    const processResult r = runProcess(args, 120);
    if (r.status == 2) GTEST_SKIP() << "python3-html5lib is not installed (apt-get install python3-html5lib)";
    EXPECT_EQ(r.status, 0) << r.out << r.err;
  }
}

}  // namespace
