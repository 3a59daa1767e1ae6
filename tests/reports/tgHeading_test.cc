#include "reports/tgHeading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reports/optionWords.h"
#include "support/goldenText.h"

namespace {

struct kindCase {
  std::uint16_t type, location;
  bool typeWord, locationWord;
  const char* line;  // the line after the opening empty line
};

TEST(TeamGameHeading, KindOfGameAndWhereItWasPlayed) {
  const kindCase cases[] = {
      {gameConference, locHome, true, true, "                         Conference Game played at Home"},
      {gameNonconference, locHome, true, true, "                       Nonconference Game played at Home"},
      {gameTournament, locAway, true, true, "                          Tournament Game played Away"},
      {gameConference, locNeutral, true, true, "                    Conference Game played at a Neutral Site"},
      {gameNonconference, locAway, true, false, "                                Nonconference Game"},
      {gameTournament, locHome, false, true, "                              Game Played at Home"},
      {gameTournament, locAway, false, true, "                               Game Played Away"},
      {gameTournament, locNeutral, false, true, "                         Game Played at a Neutral Site"},
  };
  for (const kindCase& c : cases) {
    teamGameHeading heading;
    heading.item = scheduleItem("04/05/25", "Central", c.location, c.type);
    tgOptions options{};
    options[tgWord::gameType] = c.typeWord;
    options[tgWord::location] = c.locationWord;
    std::ostringstream out;
    writeTGHd(out, options, heading);
    EXPECT_EQ(out.str(), reportEnds(std::string("\n") + c.line + "\n\n")) << c.line;
  }
}

TEST(TeamGameHeading, NamesDateAndRecord) {
  teamGameHeading heading;
  heading.item = scheduleItem("10/12/99", "Westside", locAway, gameConference);
  heading.lineScore.teamName = "Riverside Community Colle";
  heading.lineScore.opponentName = "Westside";
  heading.seasonWins = 12;
  heading.seasonLosses = 3;
  tgOptions options{};
  options[tgWord::teamNames] = options[tgWord::date] = options[tgWord::teamRecord] = 1;
  std::ostringstream out;
  writeTGHd(out, options, heading);
  EXPECT_EQ(out.str(), reportEnds(R"(
                     Riverside Community Colle -- Westside

                                October 12, 1999

                                  Team Record:
                                      W  L
                                     12  3

)"));
}

}  // namespace
