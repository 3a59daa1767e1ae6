#include "entry/checks/scoreChecks.h"

std::vector<std::uint16_t> scoreWords(const inningScores& s) {
  std::vector<std::uint16_t> words;
  for (std::size_t i = 0; i < s.upper.size(); ++i) {
    words.push_back(s.upper[i]);
    words.push_back(i < s.lower.size() ? s.lower[i] : 0);
  }
  words.push_back(s.upperFinal);
  words.push_back(s.lowerFinal);
  return words;
}

inningScores scoresFromWords(const std::vector<std::uint16_t>& words, std::size_t innings) {
  auto word = [&](std::size_t i) -> std::uint16_t { return i < words.size() ? words[i] : 0; };
  inningScores s;
  for (std::size_t i = 0; i < innings; ++i) {
    s.upper.push_back(word(2 * i));
    s.lower.push_back(word(2 * i + 1));
  }
  s.upperFinal = word(2 * innings);
  s.lowerFinal = word(2 * innings + 1);
  return s;
}

inningScores scoresForDialog(const gameScores& stored, std::size_t innings, bool teamBattedFirst) {
  inningScores s;
  std::vector<std::uint16_t> team, opnt;
  for (std::size_t i = 0; i < innings && i < 18; ++i) {
    team.push_back(stored[scoreIndex::teamInning1 + i]);
    opnt.push_back(stored[scoreIndex::opntInning1 + i]);
  }
  s.upper = teamBattedFirst ? team : opnt;
  s.lower = teamBattedFirst ? opnt : team;
  s.upperFinal = stored[teamBattedFirst ? scoreIndex::teamScore : scoreIndex::opntScore];
  s.lowerFinal = stored[teamBattedFirst ? scoreIndex::opntScore : scoreIndex::teamScore];
  return s;
}

std::optional<std::string_view> checkFinals(const inningScores& s) {
  if (s.upperFinal == 0 && s.lowerFinal == 0) return "A zero to zero game score cannot be entered.";
  return std::nullopt;
}

std::optional<std::string_view> inningSumWarning(const gameScores& n) {
  std::uint16_t team = 0, opnt = 0;
  for (std::size_t i = 0; i < 18; ++i) {
    team = static_cast<std::uint16_t>(team + n[scoreIndex::teamInning1 + i]);
    opnt = static_cast<std::uint16_t>(opnt + n[scoreIndex::opntInning1 + i]);
  }
  if (team != n[scoreIndex::teamScore]) return "The team inning scores entered do not add up to the final score.";
  if (opnt != n[scoreIndex::opntScore]) return "The opponent inning scores entered do not add up to the final score.";
  return std::nullopt;
}

gameScores scoresToStore(const inningScores& s, std::size_t innings, bool teamBattedFirst) {
  gameScores n{};
  n[scoreIndex::innings] = static_cast<std::uint16_t>(innings);
  n[scoreIndex::battedFirst] = teamBattedFirst ? 1 : 0;
  const auto& team = teamBattedFirst ? s.upper : s.lower;
  const auto& opnt = teamBattedFirst ? s.lower : s.upper;
  for (std::size_t i = 0; i < innings && i < 18; ++i) {
    n[scoreIndex::teamInning1 + i] = i < team.size() ? team[i] : 0;
    n[scoreIndex::opntInning1 + i] = i < opnt.size() ? opnt[i] : 0;
  }
  n[scoreIndex::teamScore] = teamBattedFirst ? s.upperFinal : s.lowerFinal;
  n[scoreIndex::opntScore] = teamBattedFirst ? s.lowerFinal : s.upperFinal;
  return n;
}
