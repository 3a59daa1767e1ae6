#pragma once
// The pitching rules a team keeps to: how many days of rest a day's pitches
// call for, the most pitches a pitcher may throw in a day, whether he may
// finish the batter he is facing when he reaches that number, and the rest
// that pitching on several days in a row calls for. Associations and leagues
// differ; the program ships presets as text files and the coach picks, and
// may change, the one his team keeps to.
//
// The text form, one setting a line ('#' starts a comment, blank lines are
// left out), is the form of the preset files and of the team's copy:
//
//   name High school varsity
//   rest 1-30 0
//   rest 31-50 1
//   rest 51-75 2
//   rest 76-105 3
//   daily-maximum 105
//   finish-batter yes
//   consecutive-days 2 1
//
// "rest LOW-HIGH DAYS": a day's pitches from LOW to HIGH call for DAYS days
// of rest, the ranges from 1 up without a gap; pitches past the last range
// call for its days. "daily-maximum 0" is no maximum. "consecutive-days N
// D": after pitching on N days in a row, D days of rest whatever the
// pitches (N 0 is no such rule).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct restRange {
  std::uint16_t low = 1, high = 1;  // pitches in a day, both in
  std::uint16_t days = 0;           // days of rest they call for
  friend bool operator==(const restRange&, const restRange&) = default;
};

struct pitchRules {
  static constexpr std::size_t nameMax = 40;
  static constexpr std::size_t rangesMax = 8;
  static constexpr std::uint16_t pitchesMax = 999;
  static constexpr std::uint16_t restDaysMax = 30;
  static constexpr std::uint16_t inARowMax = 7;

  std::string name;
  std::vector<restRange> rest;     // in order of pitches, from 1 up
  std::uint16_t dailyMaximum = 0;  // 0: no maximum
  bool finishBatter = false;       // he may finish the batter he reaches the maximum on
  std::uint16_t daysInARow = 0;    // pitching on this many days in a row ...
  std::uint16_t restAfterRow = 0;  // ... calls for this many days of rest; 0 0 no such rule

  // The days of rest a day of `pitches` calls for by the table (0 for none).
  std::uint16_t restFor(std::uint16_t pitches) const;
  // The most days back an outing can still keep a pitcher from pitching:
  // the longest rest of the table, or of the days-in-a-row rule counted from
  // the first day of the row.
  std::uint16_t lookBackDays() const;
  friend bool operator==(const pitchRules&, const pitchRules&) = default;
};

// What reading a rules text came to: the rules, or the first line that is
// wrong and why ("line 4: the ranges must follow on from 30 without a gap.").
struct rulesRead {
  pitchRules rules;
  std::string problem;
  bool ok() const { return problem.empty(); }
};

// Reads the text form above. A text without a name, without a rest range,
// with a setting given twice or with a line that is none of the settings is
// refused, as is a number past its limit (pitches 999, days of rest 30, days
// in a row 7) or a daily maximum of fewer pitches than the first range.
[[nodiscard]] rulesRead readPitchRules(std::string_view text);

// The lines of the text form, without line ends, in the order shown above;
// reading them again gives the same rules.
std::vector<std::string> pitchRulesLines(const pitchRules& rules);

// Why the rules cannot be kept to, in one sentence; "" for sound rules. The
// checks of readPitchRules that do not depend on the text.
std::string rulesFault(const pitchRules& rules);
