// How the import names our players on the roster and places its games in
// the schedule, before anything is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/importRoster.h"
#include "batch/importSchedule.h"
#include "records/playerList.h"

namespace {

TEST(ImportRoster, ARecordsPlayerIsTheRostersPlayerOfThatNameJoined) {
  playerList roster;
  roster.insert(playerNmGr("Hernandez", "Enrique", 14, 5, 11, 190, 3, posInfield));
  roster.insert(playerNmGr("Smith", "Mary Ann", 7, 5, 6, 130, 2, posOutfield));
  roster.insert(playerNmGr("Taylor", "Christophe", 3, 6, 1, 196, 3, posOutfield));
  importRoster names(roster);
  const struct {
    const char* id;
    const char* quoted;
    const char* display;
    bool made;  // not on the roster before
  } cases[] = {
      {"herne001", "Enrique Hernandez", "Hernandez, Enrique", false},
      {"smitm001", "Mary Ann Smith", "Smith, Mary Ann", false},
      {"ichis001", "Ichiro", "Ichiro, ", true},
      {"nobod001", "", "nobod001, ", true},
      {"smitw003", "Will Smith", "Smith, Will", true},
      {"smitw004", "Will Smith", "Smith (2), Will", true},
      {"smitw003", "Will Smith", "Smith, Will", true},
      {"taylc001", "Christopher Taylor", "Taylor, Christophe", false},
      {"wainb001", "Bartholomew Wainwright-Featherstonehaugh", "Wainwright-Featherst, Bartholome", true},
      {"wainb002", "Bartholomew Wainwright-Featherstonehaugh", "Wainwright-Feath (2), Bartholome", true},
      {"herne002", "Enrique Hernandez", "Hernandez (2), Enrique", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id + std::string(" ") + c.quoted);
    const playerName& given = names.namesFor(c.id, c.quoted);
    EXPECT_EQ(given.getDisplayName(), c.display);
    EXPECT_EQ(names.isNew(given), c.made);
  }
}

TEST(ImportSchedule, DoubleheadersAndOtherYearsTakeTheNextNumber) {
  const std::vector<scheduleItem> items = {scheduleItem("07/25/20", "SFN", locHome, gameConference),
                                           scheduleItem("07/23/19", "SFN", locHome, gameNonconference)};
  const std::vector<std::string> paths = {"T001G001.SLG", "T001G002.SLG"};
  const std::vector<importedDate> games = {
      {2020, 7, 23, "SFN", true},  {2020, 7, 25, "SFN", true},  {2020, 7, 25, "SFN", true},
      {2020, 7, 26, "SFN", false}, {2020, 7, 26, "SDN", false},
  };
  const std::vector<schedulePlace> places = placeGames(games, items, paths);
  ASSERT_EQ(places.size(), games.size());
  const struct {
    const char* description;
    const char* path;
    std::uint16_t type;
  } expected[] = {
      {"Jul 23  SFN (2)                      HOME", "", gameNonconference},           // 2019's game keeps "SFN"
      {"Jul 25  SFN                          HOME", "T001G001.SLG", gameConference},  // the game there, as it is
      {"Jul 25  SFN (2)                      HOME", "", gameNonconference},
      {"Jul 26  SFN                          AWAY", "", gameNonconference},
      {"Jul 26  SDN                          AWAY", "", gameNonconference},
  };
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(places[i].item.getDateOpntStr(), expected[i].description);
    EXPECT_EQ(places[i].item.getYear(), 20);
    EXPECT_EQ(places[i].path, expected[i].path);
    EXPECT_EQ(places[i].item.getGameType(), expected[i].type);
  }
}

}  // namespace
