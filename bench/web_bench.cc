// The season's web site over the largest season (40 players, 40 games,
// figures in every slot) with every column of the box score and the player
// season on: the goal is the whole site written in under 50 ms.
//
// BM_webSitePages: the season gathered from the team's files and every page
// made in memory. BM_webSiteWritten: the same, then written into a folder
// as `scoreloft web` does it (a new folder beside it, every file flushed to
// disk, the earlier site moved aside and removed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchSeason.h"
#include "web/siteFiles.h"
#include "web/siteModel.h"
#include "web/sitePublish.h"

namespace {

std::size_t siteBytes(const std::vector<siteFile>& files) {
  std::size_t bytes = 0;
  for (const siteFile& f : files) bytes += f.bytes.size();
  return bytes;
}

void BM_webSitePages(benchmark::State& state) {
  benchTeam open(settledSeason());
  std::size_t bytes = 0, files = 0;
  for (auto _ : state) {
    seasonSite site;
    if (!gatherSite(open.team, *open.games, siteRequest{}, site)) {
      state.SkipWithError("the season could not be read");
      break;
    }
    const std::vector<siteFile> pages = buildSite(site);
    files = pages.size();
    bytes = siteBytes(pages);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["site_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_webSitePages)->Unit(benchmark::kMillisecond);

void BM_webSiteWritten(benchmark::State& state) {
  benchTeam open(settledSeason());
  const std::string folder = settledSeason().directory() + "/site";
  for (auto _ : state) {
    seasonSite site;
    if (!gatherSite(open.team, *open.games, siteRequest{}, site) ||
        publishSite(folder, open.team.getTeamName(), buildSite(site)).result != publishResult::written) {
      state.SkipWithError("the site could not be written");
      break;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_webSiteWritten)->Unit(benchmark::kMillisecond);

}  // namespace
