#pragma once
// The cross-field checks of the game dialog and the text of the Remove Game
// question, as pure functions.

#include <iosfwd>
#include <string>
#include <string_view>

#include "storage/messageSink.h"

struct gameRefusal {
  std::string message;  // empty when the entry is accepted
  MessageKind kind = MessageKind::error;
  bool accepted() const { return message.empty(); }
  bool operator==(const gameRefusal&) const = default;
};

// Add Game: the opponent is required ("A game cannot be added without an
// opponent name.", error). The other refusals of Add Game (a game with the
// same description, a full schedule) come from the game directory.
gameRefusal checkAddedGame(std::string_view opponent);

// Edit Game: the opponent is required as in Add Game; then the new
// description `newDescription` is accepted when no game has it
// (`descriptionTaken` false) or when it is the open game's own description
// `ownDescription` (only the year or the type changed, or nothing).
// Otherwise: "A game with this opponent and date already exists--another
// cannot be added." (information).
gameRefusal checkEditedGame(std::string_view opponent, std::string_view newDescription, bool descriptionTaken,
                            std::string_view ownDescription);

// `text` with every run of blanks cut to one blank: the game's line as the
// Remove Game question shows it.
std::string singleBlanks(std::string_view text);

std::ostream& operator<<(std::ostream& os, const gameRefusal& refusal);
