#include "replayCheck.h"

#include "scoring/boxScoreFile.h"
#include "scoring/replay.h"

gameFigures replayedFigures(const gameBox& box, side ours) {
  gameFigures figures;
  figures.item = scheduleItem("04/05/26", "Opponent", ours == side::home ? locHome : locAway, gameConference);
  figures.scores = scoresFor(box, ours);
  figures.opponent = opponentFigures(box.at(otherSide(ours)).totals);
  for (const boxPlayer& player : box.at(ours).players)
    figures.players.push_back({player.id, "", player.name.empty() ? player.id : player.name, player.stats});
  return figures;
}

std::vector<std::string> replayFindings(std::span<const eventRecord> records) {
  const replayResult replay = isBoxScoreGame(records) ? readBoxScore(records) : replayGame(records);
  if (!replay.ok()) return {"line " + std::to_string(replay.line) + ": " + replay.refusal};
  const gameBox box = boxScore(replay.state);
  std::vector<std::string> findings;
  for (side ours : {side::visitors, side::home})
    for (std::string& finding : gameFindings(replayedFigures(box, ours)))
      findings.push_back((ours == side::home ? "home: " : "visitors: ") + finding);
  return findings;
}
