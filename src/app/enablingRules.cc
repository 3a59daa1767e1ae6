#include "app/enablingRules.h"

bool ruleHolds(enableRule rule, const sessionFacts& facts) {
  switch (rule) {
    case enableRule::always: return true;
    case enableRule::teamSelected: return facts.teamSelected;
    case enableRule::gameSelected: return facts.gameSelected;
    case enableRule::scoreEntered: return facts.gameSelected && facts.scoreEntered;
    case enableRule::reportOpen: return facts.reportOpen;
  }
  return false;
}

commandChanges enablingRules(const sessionFacts& facts) {
  commandChanges changes;
  for (const menuRow& menu : commandTable())
    for (const commandRow& row : menu.items) {
      if (row.command == 0 || row.rule == enableRule::always) continue;
      (ruleHolds(row.rule, facts) ? changes.enable : changes.disable).push_back(row.command);
    }
  return changes;
}
