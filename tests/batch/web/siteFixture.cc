#include "siteFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

std::vector<std::vector<std::string>> tableRows(const std::string& html, const std::string& tableClass) {
  std::vector<std::vector<std::string>> rows;
  const std::string open = "<table class=\"" + tableClass + "\">";
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const std::size_t end = html.find("</table>", at);
    const std::string table = html.substr(at, end - at);
    static const std::regex row("<tr[^>]*>(.*?)</tr>"), cell("<t[dh][^>]*>(.*?)</t[dh]>"), tag("<[^>]*>");
    for (std::sregex_iterator r(table.begin(), table.end(), row), stop; r != stop; ++r) {
      const std::string inside = (*r)[1];
      std::vector<std::string> cells;
      for (std::sregex_iterator c(inside.begin(), inside.end(), cell); c != stop; ++c)
        cells.push_back(unescaped(std::regex_replace((*c)[1].str(), tag, "")));
      rows.push_back(cells);
    }
  }
  return rows;
}
