// The bytes of a team file and of a game file, and their safe writing, for
// the generated seasons.
#pragma once

#include <string>

#include "records/opntRecord.h"
#include "records/playerList.h"
#include "records/playerRecordList.h"
#include "records/scheduleItem.h"
#include "storage/gameFile.h"

std::string teamFileText(const std::string& teamName, int innings, int teamType, const playerList& roster);
std::string gameFileText(const scheduleItem& item, const gameScores& scores, const opntRecord& opponent,
                         const playerRecordList& records);

// Replaces `path` with `bytes`. Returns 0, or 2 when the file could not be
// written (its message has been shown through the message sink).
int saveSeasonFile(const std::string& path, const std::string& bytes);

// "T001G001.SLG" for game 1 of team 1.
std::string seasonGameFileName(int number);
