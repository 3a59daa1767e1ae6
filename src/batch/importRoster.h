#pragma once
// Our players of imported games as roster players. A record's player is
// the roster's player whose names, joined as the records carry them
// (scoring/eventNames.h), are his quoted name; a player the roster does not
// have yet is made from his quoted name split (its first word the first
// name, the rest the last name, one word a last name alone, no name at all
// his id as the last name), cut to the roster's sizes. Two ids of one name
// are two players: the later one's last name carries its number, "Smith
// (2)", as the later games of a doubleheader do. Each id keeps the names it
// was first given, so that the same files give the same roster each time.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records/playerList.h"
#include "records/playerName.h"

class importRoster {
 public:
  // `roster` must outlive the object.
  explicit importRoster(const playerList& teamRoster) : roster(teamRoster) {}

  // The roster names of our player `id`, whose records call him `quoted`.
  const playerName& namesFor(const std::string& id, const std::string& quoted);
  // Whether the names were made here, for a player the roster does not have.
  bool isNew(const playerName& names) const;

 private:
  bool taken(const playerName& names) const;

  const playerList& roster;
  std::map<std::string, playerName> byId;
  std::set<std::pair<std::string, std::string>> given;  // last and first names given to an id
  std::set<std::pair<std::string, std::string>> made;   // of those, the ones not on the roster
};
