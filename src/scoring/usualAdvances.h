#pragma once
// The runners' usual advances, filled in for a scorer who types a play as a
// scorebook shows it: only the advances that were not the usual ones.
//
//   a single, a walk, a hit batter, interference, an error, a fielder's
//     choice and a force out with the batter safe: every forced runner
//     moves one base (the others stay);
//   a double: every runner moves two bases; a triple and a home run score
//     everyone;
//   a sacrifice bunt: every runner moves one base; a sacrifice fly: the
//     runner on third scores;
//   a balk: every runner moves one base; a wild pitch, a passed ball,
//     defensive indifference and another advance: every runner moves one
//     base when the text moves none of them;
//   an out, a strikeout, a steal or a pickoff: the runners stay.
//
// A runner the text moves, or puts out, or names in a play of his own
// (SB2, CS3(25), PO1(13)), is left as the text has him. The advances added
// are written out in the text (".1-2;3-H"), lead runner first, so that the
// record the program keeps says everything that happened, as the public
// files do.

#include <string>
#include <string_view>

#include "scoring/gameState.h"

// The event text with the usual advances of the runners on base in `state`
// added. A text the notation cannot read comes back as it is (the replay
// gives the reason when it is recorded).
std::string withUsualAdvances(const gameState& state, std::string_view event);

// The event as a scorer would type it in `state`: without the advances
// withUsualAdvances would add. The text as it is when leaving them out
// would make another play of it.
std::string withoutUsualAdvances(const gameState& state, std::string_view event);
