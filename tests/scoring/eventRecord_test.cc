// Event records: a line split into fields, the refusals of a malformed one
// (with the line), the record written back, and a text split into games.
#include "scoring/eventRecord.h"

#include <gtest/gtest.h>

#include "scoring/eventText.h"

namespace {

TEST(EventRecord, SplitsALineIntoItsFields) {
  const struct {
    const char* line;
    recordType type;
    std::vector<std::string> fields;
  } cases[] = {
      {"play,3,1,muncm001,21,BBCX,D8/L", recordType::play, {"3", "1", "muncm001", "21", "BBCX", "D8/L"}},
      {"play,1,0,yastm001,??,,S8\r", recordType::play, {"1", "0", "yastm001", "??", "", "S8"}},
      {"start,may-d003,\"Dustin May\",1,0,1", recordType::start, {"may-d003", "Dustin May", "1", "0", "1"}},
      {"sub,smitj001,\"Smith, Jr., John\",0,9,11", recordType::sub, {"smitj001", "Smith, Jr., John", "0", "9", "11"}},
      {"com,\"He said \"\"safe\"\", then out\"", recordType::com, {"He said \"safe\", then out"}},
      {"com,\"Mound Visit.\"", recordType::com, {"Mound Visit."}},
      {"info,save,", recordType::info, {"save", ""}},
      {"info,htbf", recordType::info, {"htbf", ""}},
      {"data,er,cuetj001,1", recordType::data, {"er", "cuetj001", "1"}},
      {"ladj,0,4", recordType::ladj, {"0", "4"}},
      {"radj,turnj001,2", recordType::radj, {"turnj001", "2"}},
      {"presadj,cicoe001,2", recordType::presadj, {"cicoe001", "2"}},
      {"badj,bonib001,R", recordType::badj, {"bonib001", "R"}},
      {"id,LAN202007230", recordType::id, {"LAN202007230"}},
      {"stat,dline,lajon101,0,1,3,30,12,2,1,0,0,0",
       recordType::stat,
       {"dline", "lajon101", "0", "1", "3", "30", "12", "2", "1", "0", "0", "0"}},
      {"stat,tline,1,5,0,1,0", recordType::stat, {"tline", "1", "5", "0", "1", "0"}},
      {"line,1,0,0,0,0,1,1,0,1", recordType::line, {"1", "0", "0", "0", "0", "1", "1", "0", "1"}},
      {"event,dpline,1,foste103,garde101,chash101",
       recordType::event,
       {"dpline", "1", "foste103", "garde101", "chash101"}},
  };
  for (const auto& c : cases) {
    const recordRead read = parseRecord(c.line, 7);
    ASSERT_TRUE(read.ok()) << c.line << ": " << read.error.reason;
    EXPECT_EQ(read.record.type, c.type) << c.line;
    EXPECT_EQ(read.record.fields, c.fields) << c.line;
    EXPECT_EQ(read.record.line, 7u);
  }
}

TEST(EventRecord, RefusesAMalformedLineWithTheReason) {
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"plya,1,0,x,??,,S8", "\"plya\" is not a record type."},
      {",1,0", "the line has no record type."},
      {"stat,bline,stong101,0,1,1,4,0,0,0,0,0,0,0,-1,0,0,-1,1,0,-1,-1",
       "a stat,bline record has 22 fields after its type, this one has 21."},
      {"stat,pline,smitf106,2,1,27,-1,28,1,0,0,0,0,-1,2,-1,5,0,0,0,1,-1",
       "the side \"2\" is not a number from 0 to 1."},
      {"stat,boxline,x,0,1,1,4,0", "\"stat,boxline\" is not a kind of stat record."},
      {"line,2,0,0,0,0,1,1,0,1", "the side \"2\" is not a number from 0 to 1."},
      {"play,1,0,yastm001,??,S8", "a play record has 6 fields after its type, this one has 5."},
      {"play,1,0,yastm001,??,,S8,extra", "a play record has 6 fields after its type, this one has 7."},
      {"start,x,\"Al,0,1,8", "a quote is not closed."},
      {"start,x,\"Al\",0,1", "a start record has 5 fields after its type, this one has 4."},
      {"id", "an id record has 1 field after its type, this one has 0."},
      {"play,x,0,yastm001,??,,S8", "the inning \"x\" is not a number from 1 to 99."},
      {"play,1,2,yastm001,??,,S8", "the side \"2\" is not a number from 0 to 1."},
      {"start,x,\"Al\",0,10,8", "the batting slot \"10\" is not a number from 0 to 9."},
      {"start,x,\"Al\",0,1,11", "the position \"11\" is not a number from 1 to 10."},
      {"sub,x,\"Al\",0,1,13", "the position \"13\" is not a number from 1 to 12."},
      {"data,er,x,-1", "the number of earned runs \"-1\" is not a number from 0 to 99."},
      {"ladj,0,0", "the batting slot \"0\" is not a number from 1 to 9."},
      {"radj,x,4", "the base \"4\" is not a number from 1 to 3."},
      {"info,umplf,(none)\r\"\"", "a field holds a line break."},
      {"com,\"one\rtwo\"", "a field holds a line break."},
  };
  for (const auto& c : cases) {
    const recordRead read = parseRecord(c.line, 12);
    EXPECT_FALSE(read.ok()) << c.line;
    EXPECT_EQ(read.error.reason, c.reason) << c.line;
    EXPECT_EQ(read.error.line, 12u) << c.line;
  }
}

TEST(EventRecord, WritesARecordBackAsItWasRead) {
  for (const char* line :
       {"play,3,1,muncm001,21,BBCX,D8/L", "start,may-d003,\"Dustin May\",1,0,1",
        "sub,smitj001,\"Smith, Jr., John\",0,9,11", "com,\"He said \"\"safe\"\"\"", "info,save,", "data,er,cuetj001,1",
        "id,LAN202007230", "version,2", "radj,turnj001,2",
        "stat,pline,smitf106,1,1,27,-1,28,1,0,0,0,0,-1,2,-1,5,0,0,0,1,-1", "line,0,0,0,0,0,0,0,0,0,0"}) {
    const recordRead read = parseRecord(line, 1);
    ASSERT_TRUE(read.ok()) << line;
    EXPECT_EQ(formatRecord(read.record), line);
  }
  // A field of a record made in the program that holds a comma is quoted.
  EXPECT_EQ(formatRecord(makeRecord(recordType::info, {"site", "Oak Park, Field 2"})),
            "info,site,\"Oak Park, Field 2\"");
}

TEST(EventText, ReadsEveryLineUpToTheFirstBadOne) {
  recordError error;
  std::vector<eventRecord> records = readEventText("id,A\r\nversion,2\r\n\r\ninfo,visteam,X\nbad,1\nid,B\n", error);
  EXPECT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].line, 4u);
  EXPECT_EQ(error.line, 5u);
  EXPECT_EQ(error.reason, "\"bad\" is not a record type.");

  records = readEventText("com,\"before\"\nid,A\nplay,1,0,x,??,,S8\nid,B\nversion,2\n", error);
  EXPECT_TRUE(error.reason.empty());
  const auto games = splitGames(records);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].size(), 2u);
  EXPECT_EQ(games[0].front().field(0), "A");
  EXPECT_EQ(games[1].size(), 2u);
  EXPECT_EQ(games[1].front().line, 4u);
  EXPECT_TRUE(splitGames({}).empty());
}

}  // namespace
