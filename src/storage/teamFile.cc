/*
 * Answers questions about the open team from the roster held in memory. Lookups by display name
 * scan the roster front to back and the first match wins, while the list builders append pointers
 * into it, so those pointers last only as long as the entries they point to.
 */
#include "storage/teamFile.h"

#include <algorithm>
#include <ostream>

#include "records/stringToName.h"

std::string teamFile::getTeamFilePath() const { return directory + "/" + fileName; }

// `names` must already be sorted, because one binary search finds both the place and any
// duplicate. The return value counts roster entries, so it can exceed the number of names added.
int teamFile::getPlayerNames(std::vector<std::string>& names) const {
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const std::string& name = roster[i].getDisplayName();
    auto at = std::lower_bound(names.begin(), names.end(), name);
    if (at == names.end() || *at != name) names.insert(at, name);
  }
  return static_cast<int>(roster.size());
}

const playerNmGr* teamFile::getPlayer(std::string_view displayName) const {
  std::string last, first;
  stringToName(displayName, last, first);
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (roster[i].getLastName() == last && roster[i].getFirstName() == first) return &roster[i];
  return nullptr;
}

int teamFile::getDataEntered(const playerName& entry) const {
  const playerNmGr* found = roster.find(entry);
  return found != nullptr && found->dataEntered != 0 ? 1 : 0;
}

int teamFile::getDataEntered(std::string_view displayName) const {
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (roster[i].getDisplayName() == displayName) return roster[i].dataEntered != 0 ? 1 : 0;
  return 1;
}

// An entry whose grade is outside 0 to 3 is left out.
void teamFile::getPlListGrAscend(std::vector<const playerNmGr*>& list) const {
  for (std::uint16_t grade = 0; grade <= 3; ++grade)
    for (std::size_t i = 0; i < roster.size(); ++i)
      if (roster[i].grade == grade) list.push_back(&roster[i]);
}

void teamFile::getPlListGrDescend(std::vector<const playerNmGr*>& list) const {
  // The counter is signed so that it can reach -1 and end the loop.
  for (int grade = 3; grade >= 0; --grade)
    for (std::size_t i = 0; i < roster.size(); ++i)
      if (roster[i].grade == grade) list.push_back(&roster[i]);
}

void teamFile::getPlListSortNum(std::vector<const playerNmGr*>& list) const {
  // Each entry goes before the first one already placed whose number is
  // greater or equal, so equal numbers come out in reverse roster order.
  std::vector<const playerNmGr*> placed;
  // Numbers 7, 3, 7 in roster order come out as 3, the second 7, the first 7.
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const playerNmGr* e = &roster[i];
    auto at = std::find_if(placed.begin(), placed.end(),
                           [e](const playerNmGr* p) { return p->uniformNumber >= e->uniformNumber; });
    placed.insert(at, e);
  }
  list.insert(list.end(), placed.begin(), placed.end());
}

void teamFile::closeTeamFile() {
  directory.clear();
  fileName.clear();
  teamName.clear();
  marker = 0;
  reserved = 0;
  roster.clear();
}

std::ostream& operator<<(std::ostream& os, const teamFile& team) {
  return os << "team \"" << team.getTeamName() << "\" " << team.getTeamFilePath() << ' '
            << team.getPlayerList();
}
