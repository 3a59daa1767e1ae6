#pragma once
// The small season the golden reports are worked out from: the Eagles, a
// softball team of 7-inning games, three players and five games.
//
//   1  Mar 14 '25  Central            home     conference     7 innings, won 5-3 batting second
//   2  Mar 21 '25  Westside           away     nonconference  9 innings, lost 2-4 batting first
//   3  Apr  2 '25  Northside Academy  neutral  tournament    12 innings, won 6-5 with a run in the 12th
//   4  Apr  9 '25  Central            away     conference    18 innings, tied 4-4
//   5  Jan  5 '26  Lakeview           home     conference     not played yet
//
// Adams pitched games 1 to 3 (7, 5-1/3 and 8-1/3 innings), Baker games 2
// and 3 (2-2/3 and 3-2/3); Cole, the catcher, never pitched.

#include "reportFixture.h"

void buildEaglesSeason(reportFixture& f);
