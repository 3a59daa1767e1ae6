#include "scoring/playerRename.h"

#include <algorithm>
#include <optional>

#include "records/scheduleItem.h"
#include "scoring/eventNames.h"
#include "scoring/playerIds.h"

namespace {

// The field of a record that holds a player's id, if it has one such field
// (a box score's stat and event records are taken field by field).
std::optional<std::size_t> idField(const eventRecord& record) {
  switch (record.type) {
    case recordType::start:
    case recordType::sub:
    case recordType::badj:
    case recordType::padj:
    case recordType::radj:
    case recordType::presadj: return 0;
    case recordType::play: return 2;
    case recordType::data: return 1;
    case recordType::info: {
      const std::string& key = record.field(0);
      if (key == "wp" || key == "lp" || key == "save") return 1;
      return std::nullopt;
    }
    case recordType::id:
    case recordType::version:
    case recordType::com:
    case recordType::ladj:
    case recordType::stat:
    case recordType::line:
    case recordType::event: return std::nullopt;
  }
  return std::nullopt;
}

// The player `from` named `to` in the record. A box score's stat and event
// records name players among their figures: every field after the kind
// that is the id (no figure, side or inning reads like one) is his.
void renameId(eventRecord& record, const std::string& from, const std::string& to) {
  if (record.type == recordType::stat || record.type == recordType::event) {
    for (std::size_t i = 1; i < record.fields.size(); ++i)
      if (record.fields[i] == from) record.fields[i] = to;
    return;
  }
  const std::optional<std::size_t> field = idField(record);
  if (field && *field < record.fields.size() && record.fields[*field] == from) record.fields[*field] = to;
}

bool entersGame(const eventRecord& record) {
  return record.type == recordType::start || record.type == recordType::sub;
}

bool ourPlayer(const eventRecord& record, side ours, std::string_view name) {
  return entersGame(record) && record.number(2) == static_cast<unsigned>(ours) && record.field(1) == name;
}

}  // namespace

side ourSideOf(std::uint16_t location, bool weBattedFirst, std::span<const eventRecord> records) {
  if (location == locHome) return side::home;
  if (location == locAway) return side::visitors;
  bool homeFirst = false;
  for (const eventRecord& record : records)
    if (record.type == recordType::info && record.field(0) == "htbf") homeFirst = record.field(1) == "true";
  const side first = homeFirst ? side::home : side::visitors;
  return weBattedFirst ? first : otherSide(first);
}

renamedRecords renamePlayer(std::span<const eventRecord> records, side ours, std::string_view oldName,
                            const playerName& renamed) {
  renamedRecords result;
  result.records.assign(records.begin(), records.end());
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const eventRecord& r) { return ourPlayer(r, ours, oldName); });
  if (found == records.end()) return result;
  const std::string oldId = found->field(0);
  const std::string& last = renamed.getLastName();
  const std::string& first = renamed.getFirstName();

  std::string newId = oldId;
  const std::optional<std::string> stem = makePlayerId(last, first, {});
  if (!stem || oldId.compare(0, 5, *stem, 0, 5) != 0) {
    std::vector<std::string> taken;
    for (const eventRecord& record : records) {
      // The ids of the players who enter a game, and of a box score's
      // players, who may enter only through their lines.
      const std::string& id = record.type == recordType::stat ? record.field(1) : record.field(0);
      if ((entersGame(record) || record.type == recordType::stat) && id != oldId) taken.push_back(id);
    }
    const std::optional<std::string> made = makePlayerId(last, first, taken);
    if (!made) {
      result.problem = "every id for " + eventName(last, first) + " is taken in the game.";
      return result;
    }
    newId = *made;
  }
  const std::string newName = eventName(last, first);
  for (eventRecord& record : result.records) {
    if (ourPlayer(record, ours, oldName)) record.fields[1] = newName;
    renameId(record, oldId, newId);
  }
  result.changed = true;
  return result;
}

bool renamePlayerInLines(std::vector<std::string>& lines, std::uint16_t location, bool weBattedFirst,
                         const playerName& before, const playerName& renamed, std::string& problem) {
  std::vector<eventRecord> records;
  records.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    recordRead read = parseRecord(lines[i], static_cast<std::uint32_t>(i + 1));
    if (!read.ok()) {
      problem = "line " + std::to_string(read.error.line) + ": " + read.error.reason;
      return false;
    }
    records.push_back(std::move(read.record));
  }
  const side ours = ourSideOf(location, weBattedFirst, records);
  const renamedRecords result =
      renamePlayer(records, ours, eventName(before.getLastName(), before.getFirstName()), renamed);
  if (!result.ok()) {
    problem = result.problem;
    return false;
  }
  if (!result.changed) return true;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = formatRecord(result.records[i]);
  return true;
}
