#include "entry/checks/gameChecks.h"

#include <ostream>

namespace {

const char* const kNoOpponent = "A game cannot be added without an opponent name.";
const char* const kTaken = "A game with this opponent and date already exists--another cannot be added.";

}  // namespace

gameRefusal checkAddedGame(std::string_view opponent) {
  if (opponent.empty()) return {kNoOpponent, MessageKind::error};
  return {};
}

gameRefusal checkEditedGame(std::string_view opponent, std::string_view newDescription, bool descriptionTaken,
                            std::string_view ownDescription) {
  if (gameRefusal added = checkAddedGame(opponent); !added.accepted()) return added;
  if (descriptionTaken && newDescription != ownDescription) return {kTaken, MessageKind::information};
  return {};
}

std::string singleBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')) out += text[i];
  return out;
}

std::ostream& operator<<(std::ostream& os, const gameRefusal& refusal) {
  const char* kind = refusal.kind == MessageKind::error ? "error" : "information";
  return os << '"' << refusal.message << "\" (" << kind << ')';
}
