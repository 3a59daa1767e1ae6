#pragma once
// The complete games the replay's tests score, by name, so that the tests
// of the consistency check can hold every one of them to it: a real game
// typed in from its public event file, a game won in its last half inning,
// an extra-inning game with a runner placed on second, and a game called
// by rain in the fifth inning.

#include <string>
#include <vector>

#include "scoring/eventRecord.h"

struct scoredGame {
  std::string name;
  std::vector<eventRecord> records;
};

// The Giants at the Dodgers, 23 July 2020 (8-1): the first game of the real
// season's tests/scoring/data/2020LAN.EVN.
std::vector<eventRecord> openingDay2020();
// Seven innings, tied 2-2 after the top of the seventh; the home side wins
// 3-2 on a single in the bottom half. Its reliever h10 is the pitcher of
// record; the visitors' v1 pitches the whole game.
std::vector<eventRecord> walkOffGame();
// Seven innings scheduled, 0-0 after seven; in the eighth the visitors
// score their placed runner (unearned) and win 1-0. v1 pitches seven
// innings, v10 the eighth for the save; h1 is charged with the run.
std::vector<eventRecord> extraInningGame();
// Nine innings scheduled, called by rain after the top of the fifth with
// the home side ahead 2-1: h1 pitches four innings (enough for the win in a
// game of five), h10 the fifth for the save.
std::vector<eventRecord> rainShortenedGame();

// Every game above.
std::vector<scoredGame> scoredGames();
