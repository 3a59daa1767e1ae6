#include "reports/columnLayout.h"

#include <array>

#include "reports/optionWords.h"

namespace {

// By report (statReport order), then by section (statSection order).
constexpr std::array<std::array<sectionWords, 3>, 4> kLayout = {{
    {{{tgWord::hitting, tgWord::hittingColumns},
      {tgWord::fielding, tgWord::fieldingColumns},
      {tgWord::pitching, tgWord::pitchingColumns}}},
    {{{psWord::hitting, psWord::hittingColumns},
      {psWord::fielding, psWord::fieldingColumns},
      {psWord::pitching, psWord::pitchingColumns}}},
    {{{tsgWord::hitting, tsgWord::hittingColumns},
      {tsgWord::fielding, tsgWord::fieldingColumns},
      {tsgWord::pitching, tsgWord::pitchingColumns}}},
    {{{tspWord::hitting, tspWord::hittingColumns},
      {tspWord::fielding, tspWord::fieldingColumns},
      {tspWord::pitching, tspWord::pitchingColumns}}},
}};

}  // namespace

const sectionWords& sectionWordsOf(statReport report, statSection section) {
  return kLayout[static_cast<std::size_t>(report)][static_cast<std::size_t>(section)];
}

std::span<const std::uint16_t> columnWordsOf(std::span<const std::uint16_t> options, statReport report,
                                             statSection section) {
  return options.subspan(sectionWordsOf(report, section).firstColumn, sectionColumns(section).size());
}

std::span<std::uint16_t> columnWordsOf(std::span<std::uint16_t> options, statReport report, statSection section) {
  return options.subspan(sectionWordsOf(report, section).firstColumn, sectionColumns(section).size());
}

bool includesSection(std::span<const std::uint16_t> options, statReport report, statSection section) {
  return options[sectionWordsOf(report, section).include] != 0;
}

bool wantsRating(std::span<const std::uint16_t> options, statReport report) {
  return includesSection(options, report, statSection::hitting) &&
         columnWordsOf(options, report, statSection::hitting)[hittingColumn::rating] != 0;
}
