#pragma once
// The cross-field checks of the player dialog, as pure functions: what the
// coach typed against the roster, without windows or files.

#include <iosfwd>
#include <string>
#include <string_view>

#include "records/playerList.h"

// The field of the player dialog that gets the focus after a refusal.
enum class playerField { none, lastName, firstName };

struct playerRefusal {
  std::string message;  // empty when the entry is accepted
  playerField field = playerField::none;
  bool accepted() const { return message.empty(); }
  bool operator==(const playerRefusal&) const = default;
};

// Checks, in this order, and answers the first that fails (each is shown in
// an error box):
// - the last name is required: "A player cannot be added without a last
//   name.", focus on the last name;
// - neither name may hold a comma, since display names are split at the
//   first comma and such a player could never be found again: "A player
//   name cannot contain a comma.", focus on the name that holds it (the last
//   name first);
// - no other roster entry may have both names: "This player is already on
//   the team roster.", focus on the first name.
// `editing` is the entry being edited, whose own names are not another
// player's; null in Add Player.
playerRefusal checkPlayerEntry(std::string_view lastName, std::string_view firstName, const playerList& roster,
                               const playerName* editing);

std::ostream& operator<<(std::ostream& os, const playerRefusal& refusal);
