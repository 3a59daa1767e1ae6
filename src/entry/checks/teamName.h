#pragma once
// The check of a team name typed in the Add Team or Edit Team dialog.

#include <string>
#include <string_view>
#include <vector>

// Why `name` cannot be a team's name, or "" when it can. `names` are the
// names of the directory's teams; `ownName` is the name the team has now
// (Edit Team; empty for Add Team), which it may keep. A name of blanks only
// counts as empty. Names are compared byte by byte, so a name differing
// from another in letter case only is accepted.
std::string teamNameRefusal(std::string_view name, const std::vector<std::string>& names,
                            std::string_view ownName = {});
