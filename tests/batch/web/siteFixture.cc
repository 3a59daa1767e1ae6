#include "siteFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/batchExport.h"
#include "batch/batchReport.h"
#include "batch/batchWeb.h"
#include "gameLogSeason.h"
#include "sampleSeason.h"
#include "storage/messageSink.h"

seasonDirectory::seasonDirectory(const std::string& which) {
  ScopedMessageSink guard(messages_);
  if (which == "sample") {
    EXPECT_EQ(makeSampleSeason(dir_.path()), 0);
    team_ = sampleTeamName;
  } else if (which == "real") {
    std::ifstream log(SCORELOFT_REAL_GAME_LOG);
    std::vector<gameLogGame> games;
    std::string error;
    EXPECT_TRUE(readGameLog(log, games, error)) << error;
    EXPECT_EQ(makeGameLogSeason(dir_.path(), games, "LAN", error), 0) << error;
    team_ = gameLogTeamName("LAN");
  }
}

writtenSite writeSite(const std::string& team, const std::string& folder, const std::vector<std::string>& more) {
  std::vector<std::string> args = {"--team", team, "--out", folder};
  args.insert(args.end(), more.begin(), more.end());
  std::ostringstream out, err;
  writtenSite site;
  site.status = runBatchWeb(args, out, err);
  site.out = out.str();
  site.err = err.str();
  site.folder = folder;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    site.files[entry.path().filename().string()] = readBytes(entry.path().string());
  return site;
}

writtenSite seasonDirectory::web(const std::string& folder, const std::vector<std::string>& more) {
  return writeSite(team_, folder, more);
}

std::string seasonDirectory::run(const std::vector<std::string>& words) {
  std::ostringstream out, err;
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  const int status = words[0] == "export" ? runBatchExport(rest, out, err) : runBatchReport(rest, out, err, true);
  EXPECT_EQ(status, 0) << err.str();
  return out.str();
}

namespace {

std::string unescaped(std::string text) {
  static const std::pair<const char*, const char*> refs[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [ref, ch] : refs)
    for (std::size_t at = text.find(ref); at != std::string::npos; at = text.find(ref, at + 1))
      text.replace(at, std::char_traits<char>::length(ref), ch);
  return text;
}

}  // namespace

// `html` with its tags taken out.
static std::string withoutTags(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) text += c;
  }
  return text;
}

std::vector<std::vector<std::string>> tableRows(const std::string& html, const std::string& tableClass) {
  std::vector<std::vector<std::string>> rows;
  const std::string open = "<table class=\"" + tableClass + "\">";
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const std::size_t end = html.find("</table>", at);
    for (std::size_t row = html.find("<tr", at); row < end; row = html.find("<tr", row + 1)) {
      const std::size_t rowEnd = html.find("</tr>", row);
      std::vector<std::string> cells;
      for (std::size_t cell = html.find("<t", row + 3); cell < rowEnd; cell = html.find("<t", cell + 1)) {
        const char kind = html[cell + 2], after = html[cell + 3];
        if ((kind != 'd' && kind != 'h') || (after != '>' && after != ' ')) continue;
        const std::size_t inside = html.find('>', cell) + 1;
        const std::size_t close = html.find(std::string("</t") + html[cell + 2] + ">", inside);
        cells.push_back(unescaped(withoutTags(html.substr(inside, close - inside))));
        cell = close;
      }
      rows.push_back(cells);
    }
  }
  return rows;
}
