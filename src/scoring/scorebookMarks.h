#pragma once
// The marks a scorer who keeps a paper scorebook writes, turned into the
// event notation the replay reads and the files keep. Only the play itself
// is rewritten; modifiers and advances after it ("/G", ".1-3") are kept as
// typed. Text already in the notation comes back as it is (in upper case).
//
//   1B 1B8 2B7 3B9 HR     S S8 D7 T9 HR
//   BB IBB HBP KS KC      W IW HP K K
//   6-3 4-6-3 F8 L7 P4 G6 63 463 8/F 7/L 4/P 6/G
//   6-4-3DP 5-4-3DP       64(1)3/GDP 54(1)3/GDP
//   SAC1-3 SAC13 SH1-3    13/SH
//   SF8                   8/SF
//   ROE6                  E6

#include <string>
#include <string_view>

// The notation for what was typed: blanks taken out, upper case, and a
// scorebook mark at the start written in the notation's form.
std::string standardForm(std::string_view typed);
