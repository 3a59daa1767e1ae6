#include "support/scorebook.h"

#include <sstream>
#include <stdexcept>

#include "scoring/replay.h"

scorebook::scorebook(unsigned innings, std::vector<std::string> extra, bool designatedHitters) {
  std::vector<std::string> lines = {"id,HOM202604050",      "version,2",
                                    "info,visteam,VIS",     "info,hometeam,HOM",
                                    "info,date,2026/04/05", "info,innings," + std::to_string(innings)};
  lines.insert(lines.end(), extra.begin(), extra.end());
  for (int team = 0; team < 2; ++team) {
    const std::string letter = team == 0 ? "v" : "h", side = std::to_string(team);
    for (int n = 1; n <= 9; ++n) {
      const std::string id = letter + std::to_string(n), number = std::to_string(n);
      if (n == 1 && designatedHitters) {
        lines.push_back("start," + letter + "10,\"\"," + side + ",1,10");
        lines.push_back("start," + id + ",\"\"," + side + ",0,1");
      } else {
        lines.push_back("start," + id + ",\"\"," + side + "," + number + "," + number);
      }
    }
  }
  for (const std::string& line : lines) {
    const std::string refusal = add(line);
    if (!refusal.empty()) throw std::logic_error(line + ": " + refusal);
  }
}

std::string scorebook::add(std::string_view line) {
  recordRead read = parseRecord(line, static_cast<std::uint32_t>(records_.size() + 1));
  if (!read.ok()) return read.error.reason;
  stepResult result = applyRecord(state_, read.record);
  if (!result.ok()) return result.refusal;
  records_.push_back(std::move(read.record));
  return {};
}

std::string scorebook::play(std::string_view event, std::string_view pitches, std::string_view count) {
  const playerIndex due = state_.batterDue();
  const std::string batter = due == nobody ? "nobody" : state_.at(state_.batting()).players[due].id;
  return add("play," + std::to_string(state_.inning) + "," + (state_.batting() == side::home ? "1" : "0") + "," +
             batter + "," + std::string(count) + "," + std::string(pitches) + "," + std::string(event));
}

std::string scorebook::plays(std::initializer_list<std::string_view> events) {
  for (std::string_view event : events)
    if (std::string refusal = play(event); !refusal.empty()) return std::string(event) + ": " + refusal;
  return {};
}

void scorebook::retireSide() {
  const unsigned inning = state_.inning;
  const bool bottom = state_.bottom;
  while (!state_.over && state_.inning == inning && state_.bottom == bottom)
    if (!play("K").empty()) throw std::logic_error("a strikeout was refused");
}

void scorebook::skipTo(unsigned inning, bool bottom) {
  while (!state_.over && (state_.inning < inning || (state_.inning == inning && state_.bottom != bottom))) retireSide();
}

std::string scorebook::sub(std::string_view id, int team, int slot, int position) {
  return add("sub," + std::string(id) + ",\"\"," + std::to_string(team) + "," + std::to_string(slot) + "," +
             std::to_string(position));
}

std::string scorebook::figures(std::string_view id) const {
  for (const sideState& team : state_.sides) {
    const playerIndex who = team.find(std::string(id));
    if (who == nobody) continue;
    std::ostringstream out;
    printStatRecord(out, team.players[who].stats);
    return out.str();
  }
  return "no such player";
}

std::string scorebook::bases() const {
  std::string text;
  for (int b = 1; b <= 3; ++b) {
    const baseRunner& runner = state_.bases[b];
    if (runner.empty()) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(b) + ":" + state_.at(state_.batting()).players[runner.player].id;
  }
  return text;
}

std::string playFigures(const scorebook& before, const scorebook& after, std::string_view id) {
  const side team = id[0] == 'v' ? side::visitors : side::home;
  const playerIndex who = after.state().at(team).find(std::string(id));
  const gamePlayer& is = after.state().at(team).players[who];
  const playerIndex was = before.state().at(team).find(std::string(id));
  const gamePlayer none;
  const gamePlayer& then = was == nobody ? none : before.state().at(team).players[was];
  statRecord figures{};
  for (std::size_t slot = 0; slot < figures.size(); ++slot)
    if (slot != statSlot::fullInnings && slot != statSlot::thirdInnings)
      figures[slot] = static_cast<std::uint16_t>(is.stats[slot] - then.stats[slot]);
  std::ostringstream text;
  printStatRecord(text, figures);
  const int outs = is.outsRecorded - then.outsRecorded;
  if (outs == 0) return text.str();
  return (text.str() == "all zero" ? "" : text.str() + " ") + "outs=" + std::to_string(outs);
}
