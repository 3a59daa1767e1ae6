#include "app/enablingRules.h"

#include "app/commands.h"

namespace {

void put(commandChanges& changes, bool on, std::initializer_list<uint16_t> commands) {
  auto& list = on ? changes.enable : changes.disable;
  list.insert(list.end(), commands);
}

}  // namespace

commandChanges enablingRules(const sessionFacts& facts) {
  commandChanges changes;
  put(changes, facts.teamSelected,
      {cmEditTeam, cmSelectGame, cmAddGame, cmRemoveGame, cmDisplaySched, cmAddPlayer, cmRemovePlayer, cmEditPlayer,
       cmDisplayRoster, cmTeamSeasonGmRpt, cmTeamSeasonRpt, cmPlayerSeasonRpt});
  put(changes, facts.gameSelected, {cmEditGame, cmGameScore, cmTeamGameRpt});
  put(changes, facts.gameSelected && facts.scoreEntered,
      {cmOpntStats, cmHittingStats, cmFieldingStats, cmPitchingStats, cmCatchingStats});
  put(changes, facts.reportOpen, {cmCloseReport});
  return changes;
}
