/*
 * Holds the box score while it is edited: the players, the opponent's record and the pitches, each
 * beside a copy of its loaded state. The rows of each part are indexes into the player list, which
 * only grows, so an index stays good while rows come and go. Each change to the slots runs
 * refresh, which compares the game's figures anew for agreement() and the findings. Before a
 * store, firstRefusal checks the rows; changes() and pitchChanges() then give what differs from
 * the loaded state.
 */
#include "entry/boxScoreSheet.h"

#include <algorithm>

#include "controls/numberText.h"
#include "entry/checks/statChecks.h"
#include "records/playerNmGr.h"

namespace {

constexpr std::size_t kFirstPitchingSlot = statSlot::firstPitching;

// The slots of a part of a player's record: batting, fielding and catching,
// or pitching.
bool inPart(boxSection section, std::size_t slot) {
  return section == boxSection::pitching ? slot >= kFirstPitchingSlot : slot < kFirstPitchingSlot;
}

bool anyInPart(boxSection section, const statRecord& stats) {
  for (std::size_t slot = 0; slot < stats.size(); ++slot)
    if (inPart(section, slot) && stats[slot] != 0) return true;
  return false;
}

// The column of the part that shows `slot`, if any.
std::optional<std::size_t> columnOf(boxSide side, boxSection section, std::size_t slot) {
  // Sets the slot alone to 1 and asks each column for its figure, so a column that adds two slots
  // is found by its second one too, which its own `slot` does not name. The slot must be below
  // statSlot::count, the size of the probe.
  const auto columns = boxColumns(side, section);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::uint16_t probe[statSlot::count] = {};
    probe[slot] = 1;
    if (columns[c].slot == slot || columns[c].get(probe) != 0) return c;
  }
  return std::nullopt;
}

// The cell for a refusal: the first field its sentence names that the part
// has a column for, else the first column.
std::size_t columnFor(boxSide side, boxSection section, const checkFailure& failure) {
  if (auto c = columnOf(side, section, failure.slot)) return *c;
  for (std::size_t slot : failure.alsoNamed)
    if (auto c = columnOf(side, section, slot)) return *c;
  return 0;
}

}  // namespace

boxScoreSheet::boxScoreSheet(const scheduleItem& item, const gameScores& scores, const opntStatRecord& opponent,
                             std::vector<sheetPlayer> players, sheetPitches pitches)
    : item_(item),
      scores_(scores),
      opponent_(opponent),
      storedOpponent_(opponent),
      players_(std::move(players)),
      pitches_(pitches),
      storedTheirs_(pitches.theirs) {
  // stored_ and storedPitches_ run parallel to players_: the same index means the same player in
  // all three.
  for (std::size_t i = 0; i < players_.size(); ++i) {
    const sheetPlayer& p = players_[i];
    stored_.push_back(p.stats);
    storedPitches_.push_back(p.pitches);
    if (p.onRoster || anyInPart(boxSection::batting, p.stats)) batters_.push_back(i);
    // A pitch count gives a pitching row by being there at all, even a count of 0.
    if ((p.onRoster && p.pitcher) || anyInPart(boxSection::pitching, p.stats) || p.pitches) pitchers_.push_back(i);
  }
  // The findings must be ready once the sheet is built, since the status line copies them before
  // anything is typed.
  refresh();
}

std::size_t boxScoreSheet::rows(boxSide side, boxSection section) const {
  return side == boxSide::theirs ? 1 : shown(section).size();
}

std::string boxScoreSheet::rowLabel(boxSide side, boxSection section, std::size_t row) const {
  if (side == boxSide::theirs) return item_.getOpponent();
  return players_[shown(section)[row]].names.getDisplayName();
}

const std::uint16_t* boxScoreSheet::slotsOf(boxSide side, boxSection section, std::size_t row) const {
  // The opponent has one record for both parts, so section and row play no role.
  if (side == boxSide::theirs) return opponent_.data();
  return players_[shown(section)[row]].stats.data();
}

std::uint16_t boxScoreSheet::cell(boxSide side, boxSection section, std::size_t row, std::size_t column) const {
  const boxColumn& c = boxColumns(side, section)[column];
  // No count reads as 0 here; pitches() keeps the two apart.
  if (c.form == cellForm::pitches) return pitches(side, row).value_or(0);
  return c.get(slotsOf(side, section, row));
}

void boxScoreSheet::setCell(boxSide side, boxSection section, std::size_t row, std::size_t column,
                            std::uint16_t value) {
  // The pitches lie outside the slots and outside figures(), so the comparisons need no refresh
  // after them.
  if (boxColumns(side, section)[column].form == cellForm::pitches) {
    setPitches(side, row, value);
    return;
  }
  std::uint16_t* slots = side == boxSide::theirs ? opponent_.data() : players_[shown(section)[row]].stats.data();
  boxColumns(side, section)[column].put(slots, value);
  refresh();
}

std::optional<std::uint16_t> boxScoreSheet::pitches(boxSide side, std::size_t row) const {
  if (side == boxSide::theirs) return pitches_.theirs;
  // The row is one of the pitching part; a batting row would lead to another player.
  return players_[pitchers_[row]].pitches;
}

bool boxScoreSheet::pitchesTyped(boxSide side) const {
  return pitches_.typed && (side == boxSide::ours || pitches_.theirsTyped);
}

void boxScoreSheet::setPitches(boxSide side, std::size_t row, std::optional<std::uint16_t> count) {
  // Where the column may not be typed the call does nothing, so counts taken from the plays stay
  // as they are.
  if (!pitchesTyped(side)) return;
  if (side == boxSide::theirs) pitches_.theirs = count;
  else players_[pitchers_[row]].pitches = count;
}

unsigned boxScoreSheet::total(boxSide side, boxSection section, std::size_t column) const {
  unsigned sum = 0;
  // Innings are added as outs, so thirds carry over by themselves: 5.2 and 3.1 are 17 and 10 outs,
  // 27 in all, or 9.0.
  for (std::size_t row = 0; row < rows(side, section); ++row) sum += cell(side, section, row, column);
  return sum;
}

// A column can stand on either side of a comparison. As the figure compared, it should lie from
// `least` to `most`; as the one compared against, it should equal the comparison's value. An empty
// finding means the two agree. Of several disagreements the first is kept, and without any
// comparison the answer is empty.
std::optional<boxAgreement> boxScoreSheet::agreement(boxSide side, boxSection section, std::size_t column) const {
  const figureRef ref{side == boxSide::ours ? figureSide::ours : figureSide::theirs,
                      boxColumns(side, section)[column].slot};
  std::optional<boxAgreement> found;
  for (const figureComparison& c : comparisons_) {
    std::optional<boxAgreement> here;
    if (c.figure == ref) here = boxAgreement{c.least, c.most, c.finding.empty()};
    else if (c.against == ref) here = boxAgreement{c.value, c.value, c.finding.empty()};
    // A disagreement shows before an agreement of the same total.
    if (here && (!found || (found->agrees && !here->agrees))) found = here;
  }
  return found;
}

// Gives indexes into the player list, not rows. Players off the roster are left out, even when
// their row was removed.
std::vector<std::size_t> boxScoreSheet::notShown(boxSection section) const {
  std::vector<std::size_t> out;
  const std::vector<std::size_t>& rowsShown = shown(section);
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i].onRoster && std::find(rowsShown.begin(), rowsShown.end(), i) == rowsShown.end()) out.push_back(i);
  return out;
}

std::size_t boxScoreSheet::show(boxSection section, std::size_t player) {
  std::vector<std::size_t>& rowsShown = shown(section);
  auto at = std::find(rowsShown.begin(), rowsShown.end(), player);
  // A player already shown keeps his row, so asking twice makes no second one; a new row goes to
  // the end of the part.
  if (at != rowsShown.end()) return static_cast<std::size_t>(at - rowsShown.begin());
  rowsShown.push_back(player);
  return rowsShown.size() - 1;
}

std::size_t boxScoreSheet::addPlayer(boxSection section, const playerName& names) {
  // A player of the same names already in the sheet is shown with the figures he has, not entered
  // twice.
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i].names.sameNames(names)) return show(section, i);
  // All three lists must grow together, or the stored state would be read for the wrong player.
  // The blank copy equals his blank figures, so he is no change until something is typed for him.
  players_.push_back({playerName(names.getLastName(), names.getFirstName()), {}, true, false, std::nullopt});
  stored_.push_back({});
  storedPitches_.push_back(std::nullopt);
  return show(section, players_.size() - 1);
}

bool boxScoreSheet::rowHasFigures(boxSection section, std::size_t row) const {
  const sheetPlayer& p = players_[shown(section)[row]];
  return anyInPart(section, p.stats) || (section == boxSection::pitching && p.pitches);
}

const sheetPlayer& boxScoreSheet::rowPlayer(boxSection section, std::size_t row) const {
  return players_[shown(section)[row]];
}

void boxScoreSheet::removeRow(boxSection section, std::size_t row) {
  std::vector<std::size_t>& rowsShown = shown(section);
  // Only the row goes. The player stays in the list with this part zeroed, so changes() reports
  // the cleared figures for storing, and his other part is left alone.
  sheetPlayer& p = players_[rowsShown[row]];
  for (std::size_t slot = 0; slot < p.stats.size(); ++slot)
    if (inPart(section, slot)) p.stats[slot] = 0;
  // An emptied count is reported by pitchChanges() as one to take away. Counts that may not be
  // typed stay.
  if (section == boxSection::pitching && pitches_.typed) p.pitches.reset();
  rowsShown.erase(rowsShown.begin() + static_cast<std::ptrdiff_t>(row));
  refresh();
}

std::optional<boxRefusal> boxScoreSheet::rowRefusal(boxSection section, std::size_t row) const {
  const statRecord& stats = players_[shown(section)[row]].stats;
  // Ranges are tested before the rules between figures, and only in this row's part. The largest
  // value itself passes. The first slot above its limit is the one reported.
  for (std::size_t slot = 0; slot < stats.size(); ++slot) {
    const std::uint16_t max = statSlotInfoOf(slot).maxValue;
    if (inPart(section, slot) && stats[slot] > max)
      return boxRefusal{boxSide::ours, section, row, columnOf(boxSide::ours, section, slot).value_or(0),
                        numberRangeMessage(0, static_cast<std::int16_t>(max))};
  }
  const bool batting = section == boxSection::batting;
  // The checks that do not belong to the part stay empty, so a batting row can fail on hitting,
  // then catching, and a pitching row only on pitching.
  const std::optional<checkFailure> failures[] = {batting ? checkHitting(stats) : std::nullopt,
                                                  batting ? checkCatching(stats) : std::nullopt,
                                                  batting ? std::nullopt : checkPitching(stats)};
  for (const std::optional<checkFailure>& f : failures)
    if (f)
      return boxRefusal{boxSide::ours, section, row, columnFor(boxSide::ours, section, *f), std::string(f->message)};
  return std::nullopt;
}

std::optional<boxRefusal> boxScoreSheet::opponentRefusal() const {
  // The opponent's record is split in two at opFullInnings, so that a refusal can name the part of
  // the grid where its figure stands.
  auto partOf = [](std::size_t slot) {
    return slot >= opntSlot::opFullInnings ? boxSection::pitching : boxSection::batting;
  };
  for (std::size_t slot = 0; slot < opponent_.size(); ++slot) {
    const std::uint16_t max = opntSlotInfoOf(slot).maxValue;
    if (opponent_[slot] > max)
      return boxRefusal{boxSide::theirs, partOf(slot), 0, columnOf(boxSide::theirs, partOf(slot), slot).value_or(0),
                        numberRangeMessage(0, static_cast<std::int16_t>(max))};
  }
  if (std::optional<checkFailure> f = checkOpponent(opponent_))
    return boxRefusal{boxSide::theirs, partOf(f->slot), 0, columnFor(boxSide::theirs, partOf(f->slot), *f),
                      std::string(f->message)};
  return std::nullopt;
}

std::optional<boxRefusal> boxScoreSheet::firstRefusal() const {
  // Goes through the batting rows, the pitching rows and then the opponent, and stops at the first
  // failure. Looking at shown rows is enough: a part with figures got its row when the sheet was
  // built, and removing a row clears its part.
  for (boxSection section : {boxSection::batting, boxSection::pitching})
    for (std::size_t row = 0; row < shown(section).size(); ++row)
      if (std::optional<boxRefusal> refusal = rowRefusal(section, row)) return refusal;
  return opponentRefusal();
}

std::vector<gameFile::playerFigureChange> boxScoreSheet::changes() const {
  std::vector<gameFile::playerFigureChange> out;
  // The comparison is with the loaded figures, so a figure changed and typed back is no change.
  // Each entry carries the player's whole record, not just the altered slots.
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i].stats != stored_[i]) out.push_back({players_[i].names, players_[i].stats});
  return out;
}

std::vector<pitchChange> boxScoreSheet::pitchChanges() const {
  std::vector<pitchChange> out;
  if (!pitches_.typed) return out;
  // No count and a count of 0 differ here, so typing 0 where there was none is a change.
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i].pitches != storedPitches_[i])
      out.push_back({true, players_[i].names.getDisplayName(), players_[i].pitches});
  // The opponent's change carries no name; withPitchChanges supplies one if it needs a new line.
  if (pitches_.theirsTyped && pitches_.theirs != storedTheirs_) out.push_back({false, {}, pitches_.theirs});
  return out;
}

bool boxScoreSheet::changed() const {
  return opponent_ != storedOpponent_ || !changes().empty() || !pitchChanges().empty();
}

gameFigures boxScoreSheet::figures() const {
  gameFigures g;
  g.item = item_;
  g.scores = scores_;
  g.opponent = opponent_;
  // Every player goes in, also one without a row.
  for (const sheetPlayer& p : players_)
    g.players.push_back({p.names.getLastName(), p.names.getFirstName(), p.names.getDisplayName(), p.stats});
  return g;
}

void boxScoreSheet::refresh() {
  // Both results come from the same set of figures, so the agreement shown for a total and the
  // findings in the status line cannot drift apart.
  const gameFigures g = figures();
  comparisons_ = gameComparisons(g);
  findings_ = gameFindings(g);
}
