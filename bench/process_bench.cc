// The program as a whole process, against the floors it is measured by, over
// the largest season (40 players, 40 games): each benchmark alternates the
// two commands it compares, run after run, and reports the median of the
// run-by-run ratios of their wall times (and of their CPU times), so that
// the load of the machine falls on both alike.
//
//   seasonPlayers_vs_cat    scoreloft report season-players ÷ cat of its files
//   seasonPlayers_vs_floor  the same ÷ bench/floor/seasonFloor (reads the
//                           files, parses every number, writes the report)
//   boxScore_vs_roster      report game --game 1 ÷ a roster report that reads
//                           only the team file (its title off)
//   version_vs_true         scoreloft --version ÷ /bin/true
//   peakMemory              the largest resident set of check, export
//                           player-games and season-players, at 20 and at 40
//                           games (flat: the same at both)
//   firstScreen             the program started in a 240 x 67 terminal (a
//                           pseudo-terminal), its first screen drawn, Alt-X:
//                           its CPU time, and the bytes the terminal got
//                           until the first screen was out
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "seasonGen.h"
#include "storage/reportMgr.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct childRun {
  double wall = 0;  // seconds
  double cpu = 0;   // seconds, user and system
};

// Runs `argv` in `dir` with its output to /dev/null; aborts when it fails.
childRun run(const std::vector<std::string>& argv, const std::string& dir) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  childRun r;
  r.wall = std::chrono::duration<double>(Clock::now() - start).count();
  r.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return r;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A season of `games` games in a directory of its own, with the settings a
// measured report needs; removed at exit.
class season {
 public:
  explicit season(int games) {
    char pattern[] = "/tmp/sl-process-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    dir = pattern;
    seasonSpec spec;
    spec.games = games;
    if (makeSeason(dir, spec) != 0) std::abort();
    for (int g = 1; g <= games; ++g) gameFiles.push_back(dir + "/" + seasonGameFileName(g));
  }
  ~season() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // The roster report with its title off reads the team file alone.
  void rosterWithoutTitle() {
    reportMgr settings(dir);
    rosterReport words = settings.getRosterRpt();
    words[8] = 0;
    if (settings.setRosterRpt(words) != StoreResult::ok) std::abort();
  }
  std::string dir;
  std::vector<std::string> gameFiles;
};

season& bigSeason() {
  static season s(bigSeasonGames);
  return s;
}

const std::string kTeam = "Lakeside Loons";
const std::string kProgram = SCORELOFT_BINARY;

std::vector<std::string> report(std::vector<std::string> words) {
  words.insert(words.begin(), {kProgram, "report"});
  words.insert(words.end(), {"--team", kTeam});
  return words;
}

// Alternates `a` and `b`, one of each an iteration, and reports the medians
// of the ratios a ÷ b.
void compare(benchmark::State& state, const std::vector<std::string>& a, const std::vector<std::string>& b,
             const std::string& dir) {
  std::vector<double> wallRatios, cpuRatios, aWall, bWall;
  for (auto _ : state) {
    const childRun first = run(a, dir);
    const childRun second = run(b, dir);
    wallRatios.push_back(first.wall / second.wall);
    if (second.cpu > 0) cpuRatios.push_back(first.cpu / second.cpu);
    aWall.push_back(first.wall);
    bWall.push_back(second.wall);
  }
  state.counters["ratio"] = median(wallRatios);
  state.counters["cpu_ratio"] = median(cpuRatios);
  state.counters["a_ms"] = median(aWall) * 1e3;
  state.counters["b_ms"] = median(bWall) * 1e3;
}

void BM_seasonPlayers_vs_cat(benchmark::State& state) {
  season& s = bigSeason();
  std::vector<std::string> cat = {"/bin/cat", s.dir + "/" + seasonTeamFileName};
  cat.insert(cat.end(), s.gameFiles.begin(), s.gameFiles.end());
  compare(state, report({"season-players"}), cat, s.dir);
}
BENCHMARK(BM_seasonPlayers_vs_cat)->Iterations(101)->Unit(benchmark::kMillisecond);

void BM_seasonPlayers_vs_floor(benchmark::State& state) {
  season& s = bigSeason();
  const std::string text = s.dir + "/season-players.txt";
  {
    // The report's own bytes, for the floor to write.
    const std::string command =
        "cd '" + s.dir + "' && '" + kProgram + "' report season-players --team '" + kTeam + "' > '" + text + "'";
    if (std::system(command.c_str()) != 0) std::abort();
  }
  std::vector<std::string> floor = {SEASON_FLOOR_BINARY, text, s.dir + "/" + seasonTeamFileName};
  floor.insert(floor.end(), s.gameFiles.begin(), s.gameFiles.end());
  compare(state, report({"season-players"}), floor, s.dir);
}
BENCHMARK(BM_seasonPlayers_vs_floor)->Iterations(101)->Unit(benchmark::kMillisecond);

void BM_boxScore_vs_roster(benchmark::State& state) {
  static season s(bigSeasonGames);
  s.rosterWithoutTitle();
  compare(state, report({"game", "--game", "1"}), report({"roster"}), s.dir);
}
BENCHMARK(BM_boxScore_vs_roster)->Iterations(101)->Unit(benchmark::kMillisecond);

void BM_version_vs_true(benchmark::State& state) { compare(state, {kProgram, "--version"}, {"/bin/true"}, "/"); }
BENCHMARK(BM_version_vs_true)->Iterations(101)->Unit(benchmark::kMillisecond);

// The peak resident set of `argv` run in `dir`, in kilobytes (peak_rss.cc).
double peakKb(const std::vector<std::string>& argv, const std::string& dir) {
  std::string command = "cd '" + dir + "' && '" PEAK_RSS_BINARY "'";
  for (const std::string& word : argv) command += " '" + word + "'";
  FILE* out = popen(command.c_str(), "r");
  if (!out) std::abort();
  long kb = 0;
  if (std::fscanf(out, "%ld", &kb) != 1) std::abort();
  if (pclose(out) != 0) std::abort();
  return static_cast<double>(kb);
}

void BM_peakMemory(benchmark::State& state) {
  static season half(bigSeasonGames / 2);
  season& whole = bigSeason();
  struct form {
    const char* name;
    std::vector<std::string> argv;
  };
  const form forms[] = {
      {"check", {kProgram, "check", "--team", kTeam}},
      {"export_player_games", {kProgram, "export", "player-games", "--team", kTeam}},
      {"season_players", report({"season-players"})},
  };
  for (auto _ : state) {
    for (const form& f : forms) {
      state.counters[std::string(f.name) + "_kb_40"] = peakKb(f.argv, whole.dir);
      state.counters[std::string(f.name) + "_kb_20"] = peakKb(f.argv, half.dir);
    }
  }
}
BENCHMARK(BM_peakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reads what the terminal shows until `text` has come (false after 10 s).
bool readUntil(int fd, const std::string& text, std::string& seen) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  char buffer[65536];
  while (seen.find(text) == std::string::npos) {
    if (Clock::now() > deadline) return false;
    struct pollfd p {
      fd, POLLIN, 0
    };
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

void BM_firstScreen(benchmark::State& state) {
  season& s = bigSeason();
  std::vector<double> cpu, bytes;
  for (auto _ : state) {
    struct winsize size {};
    size.ws_col = 240;
    size.ws_row = 67;
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
    if (pid < 0) std::abort();
    if (pid == 0) {
      if (chdir(s.dir.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string seen;
    // The status line is the last thing drawn.
    if (!readUntil(terminal, "Exit", seen)) std::abort();
    bytes.push_back(static_cast<double>(seen.size()));
    if (write(terminal, "\x1bx", 2) != 2) std::abort();
    std::string rest;
    readUntil(terminal, "\x01never", rest);  // drains until the program closes the terminal
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) std::abort();
    close(terminal);
    cpu.push_back(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
  }
  state.counters["cpu_ms"] = median(cpu);
  state.counters["bytes"] = median(bytes);
}
BENCHMARK(BM_firstScreen)->Iterations(31)->Unit(benchmark::kMillisecond);

}  // namespace
