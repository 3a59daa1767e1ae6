#include "reports/optionData.h"

#include <array>

#include "reports/optionWords.h"

namespace {

optionField bits(std::vector<std::size_t> words) { return {false, std::move(words)}; }
optionField index(std::size_t word) { return {true, {word}}; }

optionFields teamGameFields() {
  return {{bits({tgWord::screen, tgWord::printer, tgWord::file}), index(tgWord::players),
           bits({tgWord::teamNames, tgWord::date, tgWord::gameType, tgWord::location, tgWord::teamRecord}),
           bits({tgWord::eachInning, tgWord::totalRuns, tgWord::totalHits, tgWord::totalErrors}),
           bits({tgWord::hitting, tgWord::fielding, tgWord::pitching}),
           bits({tgWord::teamTotals, tgWord::opponentLine}), bits({tgWord::abbreviationKey})},
          true};
}

optionFields playerSeasonFields() {
  return {{bits({psWord::screen, psWord::printer, psWord::file}), index(psWord::games),
           bits({psWord::teamName, psWord::title, psWord::playerName}),
           bits({psWord::hitting, psWord::fielding, psWord::pitching}), bits({psWord::totals, psWord::averages}),
           bits({psWord::abbreviationKey})},
          false};
}

optionFields seasonGamesFields() {
  return {{bits({tsgWord::screen, tsgWord::printer, tsgWord::file}), index(tsgWord::games),
           bits({tsgWord::teamName, tsgWord::title, tsgWord::confRecord, tsgWord::nonconfRecord,
                 tsgWord::tournamentRecord, tsgWord::totalRecord}),
           bits({tsgWord::eachInning, tsgWord::totalRuns, tsgWord::totalHits, tsgWord::totalErrors}),
           bits({tsgWord::hitting, tsgWord::fielding, tsgWord::pitching}),
           bits({tsgWord::teamTotals, tsgWord::teamAverages, tsgWord::opponentTotals, tsgWord::opponentAverages}),
           bits({tsgWord::abbreviationKey})},
          false};
}

optionFields seasonPlayersFields() {
  return {{bits({tspWord::screen, tspWord::printer, tspWord::file}), index(tspWord::games), index(tspWord::players),
           bits({tspWord::teamName, tspWord::title, tspWord::confRecord, tspWord::nonconfRecord,
                 tspWord::tournamentRecord, tspWord::totalRecord}),
           bits({tspWord::eachInning, tspWord::totalRuns, tspWord::totalHits, tspWord::totalErrors}),
           bits({tspWord::hitting, tspWord::fielding, tspWord::pitching}),
           bits({tspWord::teamTotals, tspWord::teamAverages, tspWord::opponentTotals, tspWord::opponentAverages}),
           bits({tspWord::abbreviationKey})},
          false};
}

constexpr std::array<std::size_t, 4> kHittingClusters = {9, 10, 6, 3};
constexpr std::array<std::size_t, 2> kFieldingClusters = {11, 5};
constexpr std::array<std::size_t, 2> kPitchingClusters = {8, 8};

}  // namespace

const optionFields& statOptionFields(statReport report) {
  static const std::array<optionFields, 4> fields = {teamGameFields(), playerSeasonFields(), seasonGamesFields(),
                                                     seasonPlayersFields()};
  return fields[static_cast<std::size_t>(report)];
}

optionData getOptionData(std::span<const std::uint16_t> words, const optionFields& fields) {
  optionData record;
  for (const optionField& field : fields.fields) {
    if (field.radio) {
      record.push_back(words[field.words.front()]);
      continue;
    }
    std::uint16_t set = 0;
    for (std::size_t i = 0; i < field.words.size(); ++i) {
      std::uint16_t word = words[field.words[i]];
      if (fields.onlyOneTicks ? word == 1 : word != 0) set = static_cast<std::uint16_t>(set | (1u << i));
    }
    record.push_back(set);
  }
  return record;
}

void getReportWords(const optionData& record, const optionFields& fields, std::span<std::uint16_t> words) {
  for (std::size_t f = 0; f < fields.fields.size(); ++f) {
    const optionField& field = fields.fields[f];
    std::uint16_t value = f < record.size() ? record[f] : 0;
    if (field.radio) {
      words[field.words.front()] = value;
      continue;
    }
    for (std::size_t i = 0; i < field.words.size(); ++i) words[field.words[i]] = (value >> i) & 1u ? 1 : 0;
  }
}

std::span<const std::size_t> columnClusterSizes(statSection section) {
  switch (section) {
    case statSection::hitting: return kHittingClusters;
    case statSection::fielding: return kFieldingClusters;
    case statSection::pitching: return kPitchingClusters;
  }
  return {};
}

optionData getColumnData(std::span<const std::uint16_t> columnWords, statSection section) {
  optionData record;
  std::size_t position = 0;
  for (std::size_t size : columnClusterSizes(section)) {
    std::uint16_t set = 0;
    for (std::size_t i = 0; i < size; ++i, ++position)
      if (columnWords[position] == 1) set = static_cast<std::uint16_t>(set | (1u << i));
    record.push_back(set);
  }
  return record;
}

void getColumnWords(const optionData& record, statSection section, std::span<std::uint16_t> columnWords) {
  std::size_t position = 0;
  std::span<const std::size_t> sizes = columnClusterSizes(section);
  for (std::size_t c = 0; c < sizes.size(); ++c) {
    std::uint16_t set = c < record.size() ? record[c] : 0;
    for (std::size_t i = 0; i < sizes[c]; ++i, ++position) columnWords[position] = (set >> i) & 1u ? 1 : 0;
  }
}

bool anyDestination(const optionData& record) { return !record.empty() && (record[0] & 7u) != 0; }
