// Importing one park's event file of a whole 162-game season, as
// `scoreloft import events` runs it: the home file's 81 games read and
// replayed, and the 40 a team keeps written (the team file, 40 game files
// and their 40 play-by-play files). The file is made from the real
// season's home file (tests/scoring/data/2020LAN.EVN, 30 games), its games
// taken in turn and given the dates of a season's home games, every other
// day from April 1. The import's target is under 100 milliseconds.
//
// Each run imports into a directory of its own, made before the timing
// and removed after it: in memory (/dev/shm) for the program's own work,
// and on the disk of the temporary directory, where each of the 81 safe
// writes also waits for the disk to flush the file and its directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchImport.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  return whole.str();
}

// The games of an event file's text, each from its id line.
std::vector<std::string> gamesOf(const std::string& text) {
  std::vector<std::string> games;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = text.find("\nid,", at + 1);
    next = next == std::string::npos ? text.size() : next + 1;
    games.push_back(text.substr(at, next - at));
    at = next;
  }
  return games;
}

std::string replaceLine(const std::string& game, const std::string& start, const std::string& line) {
  const std::size_t at = game.find(start);
  if (at == std::string::npos) return game;
  const std::size_t end = game.find('\r', at);
  return game.substr(0, at) + line + game.substr(end);
}

// 81 home games of 2021, every other day from April 1.
const std::string& seasonFile() {
  static const std::string text = [] {
    const std::vector<std::string> games = gamesOf(readAll(SCORELOFT_EVENT_FILE));
    static const int monthDays[] = {30, 31, 30, 31, 31, 30, 31};  // April to October
    std::string season;
    for (int g = 0; g < 81; ++g) {
      int day = 2 * g, month = 0;
      while (day >= monthDays[month]) day -= monthDays[month++];
      char date[32], id[32];
      std::snprintf(date, sizeof date, "2021/%02d/%02d", month + 4, day + 1);
      std::snprintf(id, sizeof id, "LAN2021%02d%02d0", month + 4, day + 1);
      const std::string& game = games[static_cast<std::size_t>(g) % games.size()];
      season += replaceLine(replaceLine(game, "id,", std::string("id,") + id), "info,date,",
                            std::string("info,date,") + date);
    }
    return season;
  }();
  return text;
}

void importSeason(benchmark::State& state, const fs::path& base) {
  std::error_code error;
  if (!fs::is_directory(base, error)) {
    state.SkipWithError(("no directory " + base.string()).c_str());
    return;
  }
  const fs::path root = base / ("sl-import-bench-" + std::to_string(::getpid()));
  fs::create_directories(root);
  const std::string file = (root / "2021LAN.EVN").string();
  std::ofstream(file, std::ios::binary) << seasonFile();
  const fs::path previous = fs::current_path();
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path here = root / std::to_string(run++);
    fs::create_directory(here);
    fs::current_path(here);
    state.ResumeTiming();
    std::ostringstream out, err;
    const int status = runBatchImport({"events", "--team", "Dodgers", "--code", "LAN", file}, out, err);
    state.PauseTiming();
    fs::current_path(previous);
    fs::remove_all(here);
    // The 40-game limit leaves the last 41 games out: status 1, and the
    // sentence that says so.
    if (status != 1 || out.str().find("40 added") == std::string::npos) state.SkipWithError(err.str().c_str());
    state.ResumeTiming();
  }
  fs::remove_all(root);
}

void BM_ImportHomeSeasonFileInMemory(benchmark::State& state) { importSeason(state, "/dev/shm"); }
BENCHMARK(BM_ImportHomeSeasonFileInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportHomeSeasonFileOnDisk(benchmark::State& state) { importSeason(state, fs::temp_directory_path()); }
BENCHMARK(BM_ImportHomeSeasonFileOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
