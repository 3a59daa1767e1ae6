#include "terminalCoach.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

void terminalCoach::fields(const std::vector<std::string>& values) {
  for (const std::string& v : values) {
    if (!v.empty()) session_.sendText(v);
    session_.sendKeys({"Tab"});
  }
}

AssertionResult terminalCoach::shown(const std::string& text, std::chrono::milliseconds timeout) {
  if (session_.waitForText(text, timeout)) return AssertionSuccess();
  return AssertionFailure() << "waiting for \"" << text << "\"\n" << session_.capture();
}

AssertionResult terminalCoach::gone(const std::string& text) {
  if (session_.waitForGone(text)) return AssertionSuccess();
  return AssertionFailure() << "waiting for \"" << text << "\" to go\n" << session_.capture();
}

namespace {

// The words of `text`, one blank between them; frames, shading and other
// characters beyond ASCII count as blanks.
std::string words(const std::string& text) {
  std::string out;
  bool blank = true;
  for (unsigned char c : text) {
    if (c > ' ' && c < 0x7f) {
      if (blank && !out.empty()) out += ' ';
      out += static_cast<char>(c);
      blank = false;
    } else {
      blank = true;
    }
  }
  return out;
}

}  // namespace

AssertionResult terminalCoach::says(const std::string& text) {
  const std::string want = words(text);
  if (session_.waitFor([&](const std::string& s) { return words(s).find(want) != std::string::npos; }))
    return AssertionSuccess();
  return AssertionFailure() << "waiting for the message \"" << text << "\"\n" << session_.capture();
}

AssertionResult terminalCoach::stopsSaying(const std::string& text) {
  const std::string want = words(text);
  if (session_.waitFor([&](const std::string& s) { return words(s).find(want) == std::string::npos; }))
    return AssertionSuccess();
  return AssertionFailure() << "waiting for the message \"" << text << "\" to go\n" << session_.capture();
}

AssertionResult terminalCoach::opens(const std::string& menu, const std::string& letter, const std::string& title) {
  keys({menu, letter});
  return shown(title);
}

AssertionResult terminalCoach::addTeam(const std::string& name) {
  if (auto r = opens("M-t", "a", "Add Team"); !r) return r;
  type(name);
  keys({"Enter"});
  if (auto r = gone("Add Team"); !r) return r;
  return shown("Team: " + name);
}

AssertionResult terminalCoach::addPlayers(const std::vector<std::pair<std::string, std::string>>& names) {
  if (auto r = opens("M-p", "a", "Add Player to Roster"); !r) return r;
  for (const auto& [first, last] : names) {
    fields({first});
    type(last);
    // Typed into its field first, so that its going below is the store.
    if (auto r = shown(last); !r) return r;
    keys({"Enter"});
    // The dialog comes back empty for the next player: its last name goes.
    if (auto r = session_.waitFor([&](const std::string& s) {
          return s.find("Add Player to Roster") != std::string::npos && s.find(last) == std::string::npos;
        });
        !r)
      return AssertionFailure() << "adding " << last << ", " << first << "\n" << session_.capture();
  }
  keys({"Escape"});
  return gone("Add Player to Roster");
}

AssertionResult terminalCoach::addGames(const std::vector<game>& games) {
  if (auto r = opens("M-g", "a", "Add Game to Schedule"); !r) return r;
  for (const game& g : games) {
    fields({g.opponent, g.date});
    for (int i = 0; i < g.location; ++i) keys({"Down"});
    keys({"M-o"});
    if (auto r = shown("Game: " + g.opponent); !r) return r;
  }
  keys({"Escape"});
  return gone("Add Game to Schedule");
}

AssertionResult terminalCoach::gameScore(int innings, const std::vector<std::string>& values) {
  keys({"M-e", "g"});
  if (auto r = shown("Enter Number of Innings Played:"); !r) return r;
  type(std::to_string(innings));
  keys({"Enter"});
  if (auto r = shown("Inning Scores"); !r) return r;
  fields(values);
  keys({"Enter"});
  return gone("Inning Scores");
}

AssertionResult terminalCoach::pickPlayer(int downs, const std::string& displayName) {
  if (auto r = shown("Select player:"); !r) return r;
  // The list opens on the first player not yet entered: from the top.
  keys({"Home"});
  for (int i = 0; i < downs; ++i) keys({"Down"});
  keys({"Enter"});
  return shown("Player: " + displayName);
}

AssertionResult terminalCoach::store(const std::string& displayName) {
  keys({"M-o"});
  if (auto r = gone("Player: " + displayName); !r) return r;
  return shown("Select player:");
}

AssertionResult terminalCoach::closeList() {
  keys({"Escape"});
  return gone("Select player:");
}

AssertionResult terminalCoach::confirm(const std::string& title, int tabs) {
  if (auto r = shown(title); !r) return r;
  keys(std::vector<std::string>(static_cast<std::size_t>(tabs), "Tab"));
  keys({"Space"});
  return gone(title);
}

AssertionResult terminalCoach::reportToFile(const report& r, const std::string& fileName) {
  keys(r.menuKeys);
  if (auto s = shown(r.options); !s) return s;
  // The destination boxes have the focus: File on beside the Screen of the
  // standard options.
  keys({"Down", "Down", "Space"});
  if (auto s = confirm(r.options, r.optionsTabs); !s) return s;
  if (r.statistic) {
    for (auto [table, tabs] : {std::pair{"Hitting/Running", 4}, {"Fielding/Catching", 2}, {"Pitching", 2}})
      if (auto s = confirm(r.columnsTitle + " Report--" + table + " Selections", tabs); !s) return s;
  }
  if (auto s = shown("Report File Name"); !s) return s;
  type(fileName);
  keys({"Enter"});
  if (r.statistic)
    if (auto s = confirm("Enter Rating Values", 54); !s) return s;
  return shown(" " + r.window + " ");
}

AssertionResult terminalCoach::fileHolds(const std::string& name, const std::string& expected) {
  const std::string path = dataDir_ + "/" + name;
  if (session_.waitFor([&](const std::string&) { return fileText(path) == expected; })) return AssertionSuccess();
  return AssertionFailure() << name << " holds:\n" << fileText(path) << "\nexpected:\n" << expected;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string batchOutput(const std::string& dir, const std::string& args) {
  std::string command = "cd '" + dir + "' && '" + SCORELOFT_BINARY + "' " + args + " </dev/null";
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
  pclose(pipe);
  return text;
}

std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::unique_ptr<tmuxSession> startProgram(const std::string& dataDir, const std::vector<std::string>& moreEnv) {
  std::vector<std::string> env = {"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TERM=screen"};
  env.insert(env.end(), moreEnv.begin(), moreEnv.end());
  return std::make_unique<tmuxSession>(std::vector<std::string>{SCORELOFT_BINARY}, 80, 25, dataDir, env);
}

AssertionResult cameUp(tmuxSession& session, const std::string& ready) {
  if (!session.started()) return AssertionFailure() << "the program did not start";
  if (!session.waitForText(ready)) return AssertionFailure() << session.capture();
  return AssertionSuccess();
}

std::vector<std::string> hexKeys(const std::string& bytes) {
  std::vector<std::string> keys = {"-H"};
  char hex[3];
  for (unsigned char c : bytes) {
    snprintf(hex, sizeof hex, "%02x", c);
    keys.push_back(hex);
  }
  return keys;
}

std::string x10Mouse(int button, int column, int row) {
  std::string bytes = "\x1b[M";
  bytes += static_cast<char>(32 + button);
  bytes += static_cast<char>(32 + column);
  bytes += static_cast<char>(32 + row);
  return bytes;
}

std::vector<std::string> leftClick(int column, int row) {
  return hexKeys(x10Mouse(0, column, row) + x10Mouse(3, column, row));
}
