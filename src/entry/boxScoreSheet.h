#pragma once
// The box score of one game as the grid holds it while the coach types: our
// players, each shown in the batting part (batting, fielding, catching), the
// pitching part or both, with all 53 slots (those without a column are kept
// as they were), and the opponent's totals. The sheet totals each column,
// tells what each total must agree with and names the disagreements, both
// by the consistency check's own comparisons (reports/gameCheck.h), runs the
// entry checks of the statistics dialogs over every row, and gives the
// changes to store. It also holds each pitcher's pitches, which the game
// file has no slot for (they are kept in the team's pitch counts,
// pitchCountFile.h): a count or none, changed only where typed, so that a
// count the grid was not told to change is never lost. Kit-free: the grid
// view draws it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "entry/boxScoreColumns.h"
#include "records/playerName.h"
#include "records/scheduleItem.h"
#include "records/statRecord.h"
#include "reports/gameCheck.h"
#include "storage/gameFile.h"

// One of our players as the game file holds him (not the replay's boxPlayer
// of scoring/gameBox.h: the program links both).
struct sheetPlayer {
  playerName names;
  statRecord stats{};
  bool onRoster = true;  // active on the roster
  bool pitcher = false;  // the roster lists him as a pitcher
  std::optional<std::uint16_t> pitches;  // his pitches in the game, when counted
};

// Where the sheet's pitches come from and whether they may be typed.
struct sheetPitches {
  // The pitches column takes typing: false when the game's pitches are
  // counted from its plays, or the pitch counts could not be read.
  bool typed = true;
  // The opponent's pitches, all their pitchers together, and whether the
  // figure may be typed: not when the pitch counts hold several of their
  // pitchers by name, whose total the grid cannot split.
  std::optional<std::uint16_t> theirs;
  bool theirsTyped = true;
};

// A pitch count the coach changed: one of ours (by his display name) or
// the opponent's; no count when it was taken away.
struct pitchChange {
  bool ours = true;
  std::string pitcher;
  std::optional<std::uint16_t> pitches;
  friend bool operator==(const pitchChange&, const pitchChange&) = default;
};

// What a total must be to agree with the figure it is compared with.
struct boxAgreement {
  unsigned least, most;
  bool agrees;
};

// A figure the entry checks refuse: the row and the cell to put the cursor
// on, and the sentence the statistics dialog would show.
struct boxRefusal {
  boxSide side;
  boxSection section;
  std::size_t row;
  std::size_t column;
  std::string message;
};

class boxScoreSheet {
 public:
  // Our batting part shows every player on the roster and everyone with
  // figures in it; the pitching part everyone with pitching figures and the
  // roster's pitchers, and anyone with a pitch count. `players` come in
  // the game file's order.
  boxScoreSheet(const scheduleItem& item, const gameScores& scores, const opntStatRecord& opponent,
                std::vector<sheetPlayer> players, sheetPitches pitches = {});

  // The rows of a part: our players shown there, or the opponent's one.
  std::size_t rows(boxSide side, boxSection section) const;
  // "Adams, Al" or the opponent's name.
  std::string rowLabel(boxSide side, boxSection section, std::size_t row) const;
  // The figure of a cell (the pitches: 0 when none is counted), and a
  // figure typed into it.
  std::uint16_t cell(boxSide side, boxSection section, std::size_t row, std::size_t column) const;
  void setCell(boxSide side, boxSection section, std::size_t row, std::size_t column, std::uint16_t value);
  // The pitches of a pitching row, none when not counted; whether they may
  // be typed; and a count typed, or taken away (none).
  std::optional<std::uint16_t> pitches(boxSide side, std::size_t row) const;
  bool pitchesTyped(boxSide side) const;
  void setPitches(boxSide side, std::size_t row, std::optional<std::uint16_t> count);
  // The column's figures added up over the part's rows (outs for innings).
  unsigned total(boxSide side, boxSection section, std::size_t column) const;
  // What the column's total must be, where the check compares it with
  // another figure of the game that was entered.
  std::optional<boxAgreement> agreement(boxSide side, boxSection section, std::size_t column) const;
  // The check's findings over the figures as they stand, in its order.
  const std::vector<std::string>& findings() const { return findings_; }

  // Our players on the roster that the part does not show (for Ins), as
  // indexes of player().
  std::vector<std::size_t> notShown(boxSection section) const;
  const sheetPlayer& player(std::size_t index) const { return players_[index]; }
  std::size_t playerCount() const { return players_.size(); }
  // Shows the player in the part (at the end); returns his row.
  std::size_t show(boxSection section, std::size_t player);
  // Takes in a player added to the roster (and the game file) meanwhile and
  // shows him in the part; returns his row.
  std::size_t addPlayer(boxSection section, const playerName& names);
  // Whether our row holds a figure of its part (the pitches too), and
  // which player it is.
  bool rowHasFigures(boxSection section, std::size_t row) const;
  const sheetPlayer& rowPlayer(boxSection section, std::size_t row) const;
  // Takes the row away: the player's figures of the part become 0, and his
  // pitch count goes (where the pitches are typed).
  void removeRow(boxSection section, std::size_t row);

  // The first figure the entry checks of the statistics dialogs refuse
  // (a field's range, then the group's cross-field checks), our rows
  // first; nothing when every row passes.
  std::optional<boxRefusal> firstRefusal() const;
  // Our players whose slots differ from the stored ones, with all 53 slots.
  std::vector<gameFile::playerFigureChange> changes() const;
  // The pitch counts that differ from those read, ours first.
  std::vector<pitchChange> pitchChanges() const;
  const opntStatRecord& opponent() const { return opponent_; }
  // Whether anything differs from what the game file holds.
  bool changed() const;
  // The game's figures as they stand, for the consistency check.
  gameFigures figures() const;

 private:
  std::vector<std::size_t>& shown(boxSection section) { return section == boxSection::batting ? batters_ : pitchers_; }
  const std::vector<std::size_t>& shown(boxSection section) const {
    return section == boxSection::batting ? batters_ : pitchers_;
  }
  const std::uint16_t* slotsOf(boxSide side, boxSection section, std::size_t row) const;
  // The first refusal of one of our rows (a range, then the group's
  // checks), and of the opponent's figures.
  std::optional<boxRefusal> rowRefusal(boxSection section, std::size_t row) const;
  std::optional<boxRefusal> opponentRefusal() const;
  // Runs the check again over the figures as they stand.
  void refresh();

  scheduleItem item_;
  gameScores scores_;
  opntStatRecord opponent_, storedOpponent_;
  std::vector<sheetPlayer> players_;
  std::vector<statRecord> stored_;  // beside players_
  std::vector<std::optional<std::uint16_t>> storedPitches_;  // beside players_
  sheetPitches pitches_;
  std::optional<std::uint16_t> storedTheirs_;
  std::vector<std::size_t> batters_, pitchers_;
  std::vector<figureComparison> comparisons_;
  std::vector<std::string> findings_;
};
