#include "app/commandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/version.h"
#include "support/scratchDir.h"

namespace {

struct run {
  std::optional<int> status;
  std::string out, err;
};

run call(std::vector<std::string> args) {
  std::ostringstream out, err;
  run r;
  r.status = handleCommandLine(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(CommandLine, NoArgumentsStartsTheProgram) {
  run r = call({});
  EXPECT_FALSE(r.status.has_value());
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST(CommandLine, HelpPrintsTheUsageAndSucceeds) {
  run r = call({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, usageText());
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(usageText().rfind("Usage: scoreloft\n", 0), 0u);
}

TEST(CommandLine, VersionPrintsTheVersionAndSucceeds) {
  run r = call({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("scoreloft ") + kScoreloftVersion + "\n");
  EXPECT_STRNE(kScoreloftVersion, "unknown");
}

TEST(CommandLine, AnythingElseGivesTheUsageOnStandardErrorAndStatus2) {
  struct mistake {
    std::vector<std::string> args;
    std::string named;
  };
  for (const mistake& m : {mistake{{"--verbose"}, "--verbose"}, mistake{{"roster"}, "roster"},
                           mistake{{"--help", "x"}, "x"}, mistake{{"--version", "--help"}, "--help"},
                           mistake{{""}, ""}}) {
    run r = call(m.args);
    EXPECT_EQ(r.status, 2) << m.named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "scoreloft: unknown argument '" + m.named + "'\n" + usageText());
  }
}

}  // namespace

namespace {

// The report word hands the rest of the line to the batch reports, which
// answer for themselves: here, a team that the (empty) directory lacks.
TEST(CommandLine, ReportRunsTheBatchFormWithTheWordsAfterIt) {
  ScratchDir empty{"sl-cl"};
  run r, bare;
  {
    ScopedWorkingDir here(empty.path());
    ASSERT_TRUE(here.entered());
    r = call({"report", "roster", "--team", "Nobody"});
    bare = call({"report"});
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "There is no team named \"Nobody\" here.  There are no teams in this directory.\n");
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, "");
  EXPECT_EQ(bare.err, "Name the report to write.\n");
}

// So does the import word, with the words after it.
TEST(CommandLine, ImportRunsTheBatchFormWithTheWordsAfterIt) {
  ScratchDir empty{"sl-cl"};
  run r, bare;
  {
    ScopedWorkingDir here(empty.path());
    ASSERT_TRUE(here.entered());
    r = call({"import", "events", "--team", "Dodgers", "--code", "LAN", "nothing.EVN"});
    bare = call({"import"});
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "nothing.EVN: the file cannot be read, or is larger than any event file.\n");
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err, "Name what to import: events.\n");
  EXPECT_EQ(r.out + bare.out, "");
}

}  // namespace

namespace {

TEST(CommandLine, HelpAndVersionThatCannotBeWrittenFail) {
  // A stream buffer that takes nothing, as a full disk or a closed pipe does.
  struct refusingBuffer : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  };
  for (const char* flag : {"--help", "--version"}) {
    refusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(handleCommandLine({flag}, out, err), 1) << flag;
    EXPECT_EQ(err.str(), "scoreloft: unable to write to standard output.\n") << flag;
  }
}

}  // namespace

namespace {

// Arguments are quoted back on standard error: their control characters
// come out as '?', so that no ESC [ ... reaches the terminal.
TEST(CommandLine, ControlCharactersOfArgumentsReachStandardErrorAsQuestionMarks) {
  ScratchDir empty{"sl-cl"};
  run unknown, team;
  {
    ScopedWorkingDir here(empty.path());
    ASSERT_TRUE(here.entered());
    unknown = call({"\x1b[2J\x1b[31m"});
    team = call({"report", "roster", "--team", "\x1b]0;owned\x07Tigers"});
  }
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "scoreloft: unknown argument '?[2J?[31m'\n" + usageText());
  EXPECT_EQ(team.status, 1);
  EXPECT_NE(team.err.find("?]0;owned?Tigers"), std::string::npos) << team.err;
  for (const std::string& err : {unknown.err, team.err})
    for (char c : err) EXPECT_FALSE(c >= 0 && c < 0x20 && c != '\n') << static_cast<int>(c);
}

}  // namespace
