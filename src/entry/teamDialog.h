#pragma once
// The team dialog that Add Team and Edit Team share: the team's type
// (Baseball or Softball), its innings per game (1 to 9) and its name (at most
// 26 characters). The name line has the focus when the dialog opens and
// after each refused attempt.

#include <cstdint>
#include <functional>
#include <string>

class MessageSink;
class TDeskTop;

struct teamData {
  std::uint16_t type = 0;  // 0 Baseball, 1 Softball
  std::uint16_t innings = 7;
  std::string name;
};

// Why typed team data cannot be taken, or "" when it can.
using teamDataCheck = std::function<std::string(const teamData&)>;

// Runs the dialog titled `title` (help context `helpCtx`) preset with `data`
// until the user cancels or `check` accepts what was typed. Each refusal is
// shown as an error box through `messages`, then the dialog runs again with
// what was typed and the name line focused. Returns cmOK with `data` holding
// what was typed, or cmCancel with `data` as it was.
std::uint16_t runTeamDialog(TDeskTop& deskTop, const std::string& title, std::uint16_t helpCtx, teamData& data,
                            const teamDataCheck& check, MessageSink& messages);
