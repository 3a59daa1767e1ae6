#include "entry/scorebook/scorebookStore.h"

#include <algorithm>

#include "entry/rosterMark.h"
#include "entry/scorebook/scoredFigures.h"
#include "scoring/gameBox.h"
#include "scoring/scorebookGame.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

const char* const kDamaged = "The play-by-play information is damaged.  It cannot be used.";

}  // namespace

scorebookStore::scorebookStore(gameFile& gameImage, slTmFile& teamFile, gameFileMgr* gameDir)
    : game(gameImage), team(teamFile), games(gameDir), plays(gameImage.getPath()) {}

StoreResult scorebookStore::read(std::vector<eventRecord>& records) {
  records.clear();
  figuresFromPlays = false;
  if (plays.read() != StoreResult::ok) return StoreResult::failed;
  const std::vector<std::string>& lines = plays.getLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    recordRead line = parseRecord(lines[i], static_cast<std::uint32_t>(i + 1));
    if (!line.ok()) {
      records.clear();
      showFileMessage(plays.getPath(), kDamaged, MessageKind::error, mbOK);
      return StoreResult::failed;
    }
    figuresFromPlays = figuresFromPlays || line.record.type == recordType::play;
    records.push_back(std::move(line.record));
  }
  return StoreResult::ok;
}

std::vector<eventRecord> scorebookStore::recordsOnDisk() const {
  std::vector<eventRecord> records;
  for (const std::string& line : plays.getLines()) {
    recordRead read = parseRecord(line, static_cast<std::uint32_t>(records.size() + 1));
    if (!read.ok()) break;
    records.push_back(std::move(read.record));
  }
  return records;
}

scorebookStore::saved scorebookStore::save(const scorebookGame& scored, side ours) {
  std::vector<std::string> lines;
  lines.reserve(scored.records().size());
  for (const eventRecord& record : scored.records()) lines.push_back(formatRecord(record));
  if (plays.write(std::move(lines)) != StoreResult::ok) return saved::noPlays;
  if (!scored.hasPlays() && !figuresFromPlays) return saved::all;
  const playerRecordList* records = game.getPlayerRecList();
  std::vector<playerName> hadFigures;
  for (std::size_t i = 0; records != nullptr && i < records->size(); ++i)
    if ((*records)[i].played()) hadFigures.push_back((*records)[i].getName());
  const gameFigureSet figures =
      scoredFigures(boxScore(scored.state()), ours, team.getPlayerList(), records, scored.over());
  if (game.setGameFigures(figures) != StoreResult::ok) return saved::noFigures;
  figuresFromPlays = scored.hasPlays();
  return markPlayers(figures, hadFigures) ? saved::all : saved::noFigures;
}

bool scorebookStore::markPlayers(const gameFigureSet& figures, const std::vector<playerName>& hadFigures) {
  const std::vector<playerName> withFigures = playersWithFigures(figures);
  const bool marked = team.setDataEntered(withFigures) == StoreResult::ok;
  if (games == nullptr) return marked;
  for (const playerName& names : hadFigures) {
    const bool still = std::any_of(withFigures.begin(), withFigures.end(),
                                   [&names](const playerName& p) { return p.sameNames(names); });
    if (!still) markFollowsFigures(team, *games, names, false);
  }
  return marked;
}

bool scorebookStore::figuresTypedByHand() const {
  if (figuresFromPlays) return false;
  if (game.dataEntered() != 0) return true;
  const playerRecordList* records = game.getPlayerRecList();
  if (records == nullptr) return false;
  for (std::size_t i = 0; i < records->size(); ++i)
    if ((*records)[i].played()) return true;
  return false;
}

std::string gameIdOf(const std::string& gamePath) {
  const std::size_t slash = gamePath.find_last_of('/');
  std::string name = slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}
