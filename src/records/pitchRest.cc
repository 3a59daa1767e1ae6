#include "records/pitchRest.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

namespace {

std::chrono::year_month_day dateOf(dayNumber day) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whether a day of `dayTotal` pitches, `before` of them in the day's
// earlier games, breaks the daily maximum (see outingVerdict).
void judgeMaximum(const pitchRules& rules, const outingPitches& outing, std::uint16_t before, std::uint16_t dayTotal,
                  outingVerdict& v) {
  if (rules.dailyMaximum == 0 || dayTotal <= rules.dailyMaximum) return;
  if (!rules.finishBatter) v.overMaximum = true;
  else if (outing.beforeLastBatter < 0) v.overMaximum = v.maybeFinishing = true;
  else v.overMaximum = before + outing.beforeLastBatter >= rules.dailyMaximum;
}

}  // namespace

dayNumber dayOf(int year, int month, int day) {
  using namespace std::chrono;
  // Months and days out of range (only a damaged file holds them) are kept
  // within the calendar so that the day stays a day.
  const auto m = static_cast<unsigned>(std::clamp(month, 1, 12));
  const year_month_day first{std::chrono::year{year}, std::chrono::month{m}, std::chrono::day{1}};
  const year_month_day_last last{std::chrono::year{year}, month_day_last{std::chrono::month{m}}};
  const auto d = static_cast<unsigned>(std::clamp(day, 1, static_cast<int>(static_cast<unsigned>(last.day()))));
  return static_cast<dayNumber>(
      sys_days{year_month_day{first.year(), first.month(), std::chrono::day{d}}}.time_since_epoch().count());
}

std::string isoDate(dayNumber day) {
  const auto date = dateOf(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

std::string shortDate(dayNumber day) {
  const auto date = dateOf(day);
  return std::string(kMonths[static_cast<unsigned>(date.month()) - 1]) + " " +
         std::to_string(static_cast<unsigned>(date.day())) + ", " + std::to_string(static_cast<int>(date.year()));
}

bool readIsoDate(std::string_view text, dayNumber& day) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p)
    for (std::size_t i = 0; i < lengths[p]; ++i) {
      const char c = text[starts[p] + i];
      if (c < '0' || c > '9') return false;
      parts[p] = parts[p] * 10 + (c - '0');
    }
  const std::chrono::year_month_day date{std::chrono::year{parts[0]},
                                         std::chrono::month{static_cast<unsigned>(parts[1])},
                                         std::chrono::day{static_cast<unsigned>(parts[2])}};
  if (!date.ok()) return false;
  day = dayOf(parts[0], parts[1], parts[2]);
  return true;
}

std::vector<outingVerdict> judgeOutings(const pitchRules& rules, std::span<const outingPitches> outings) {
  std::vector<outingVerdict> verdicts;
  verdicts.reserve(outings.size());
  dayNumber today = INT_MIN, restUntil = INT_MIN;  // restUntil: the earlier days' first day free
  std::size_t restingAfter = 0;                    // the outing that gave it
  std::uint16_t dayTotal = 0, inARow = 0;
  for (const outingPitches& outing : outings) {
    if (outing.day != today) {
      if (!verdicts.empty() && verdicts.back().eligibleOn > restUntil) {
        restUntil = verdicts.back().eligibleOn;
        restingAfter = verdicts.size() - 1;
      }
      inARow = (today != INT_MIN && outing.day == today + 1) ? static_cast<std::uint16_t>(inARow + 1) : 1;
      today = outing.day;
      dayTotal = 0;
    }
    const std::uint16_t before = dayTotal;
    dayTotal = static_cast<std::uint16_t>(std::min<unsigned>(dayTotal + outing.pitches, UINT16_MAX));
    outingVerdict v;
    v.dayPitches = dayTotal;
    const std::uint16_t tableRest = rules.restFor(dayTotal);
    const std::uint16_t rowRest = rules.daysInARow > 1 && inARow >= rules.daysInARow ? rules.restAfterRow : 0;
    v.restDays = std::max(tableRest, rowRest);
    v.restOfRow = rowRest > tableRest;
    v.eligibleOn = outing.day + v.restDays + 1;
    v.tooSoon = restUntil != INT_MIN && outing.day < restUntil;
    v.eligibleFrom = v.tooSoon ? restUntil : 0;
    v.restingAfter = v.tooSoon ? restingAfter : 0;
    judgeMaximum(rules, outing, before, dayTotal, v);
    verdicts.push_back(v);
  }
  return verdicts;
}

availability availableOn(const pitchRules& rules, std::span<const outingPitches> outings,
                         std::span<const outingVerdict> verdicts, dayNumber on) {
  availability answer;
  dayNumber restUntil = INT_MIN, todayFree = INT_MIN;
  for (std::size_t i = 0; i < outings.size() && i < verdicts.size(); ++i) {
    if (outings[i].day < on) restUntil = std::max(restUntil, verdicts[i].eligibleOn);
    if (outings[i].day == on) {
      answer.pitchedOn = verdicts[i].dayPitches;
      todayFree = verdicts[i].eligibleOn;
    }
  }
  const bool dayDone = rules.dailyMaximum != 0 && answer.pitchedOn >= rules.dailyMaximum;
  if (restUntil > on || dayDone) {
    answer.available = false;
    answer.from = dayDone ? std::max(restUntil, todayFree) : restUntil;
  }
  return answer;
}
