#pragma once
// How our players' names meet the names of a game's records. A start or
// sub record carries the player's name in quotes as "First Last"; the
// roster keeps a last name and a first name. A record's player is the
// roster's player whose first name, a blank and last name (the last name
// alone when there is no first name) are byte for byte the quoted name:
// the roster's names are joined, never the quoted name split, since a
// first name of two words ("Mary Ann") or a last name of two ("De La Cruz")
// cannot be told from the quoted name. The player's id in the records
// only ties his records together within the game.
//
// Only a roster made from the records (the import) splits a quoted name:
// its first word is the first name, the rest the last name, and a name of
// one word is a last name alone.

#include <string>
#include <string_view>

// "Max Muncy" for Muncy, Max; "Ichiro" for Ichiro with no first name.
std::string eventName(std::string_view last, std::string_view first);

struct splitName {
  std::string last, first;
};
// Muncy, Max for "Max Muncy"; De La Cruz, Oneil for "Oneil De La Cruz";
// Ichiro with no first name for "Ichiro". Blanks around the words are
// left out.
splitName splitEventName(std::string_view quoted);
