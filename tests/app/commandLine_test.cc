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
  for (const char* flag : {"--help", "-h"}) {
    run r = call({flag});
    EXPECT_EQ(r.status, 0) << flag;
    EXPECT_EQ(r.out, usageText()) << flag;
    EXPECT_EQ(r.err, "") << flag;
  }
  EXPECT_EQ(usageText().rfind("Usage: scoreloft\n", 0), 0u);
  std::istringstream lines(usageText());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLine, VersionPrintsTheVersionAndTheLicenceAndSucceeds) {
  for (const char* flag : {"--version", "-V"}) {
    run r = call({flag});
    EXPECT_EQ(r.status, 0) << flag;
    EXPECT_EQ(r.out, std::string("scoreloft ") + kScoreloftVersion + "\n" +
                         "License MIT <https://opensource.org/license/mit>: free to use, change and share; no "
                         "warranty.\n")
        << flag;
  }
  EXPECT_STRNE(kScoreloftVersion, "unknown");
}

// Each form answers --help (or -h) anywhere after its word with its own
// usage on standard output.
TEST(CommandLine, EachFormPrintsItsOwnUsage) {
  struct formCase {
    std::vector<std::string> args;
    std::string first;  // the first line of the usage
  };
  const formCase cases[] = {
      {{"report", "--help"}, "Usage: scoreloft report roster|schedule [--team NAME]"},
      {{"report", "season-games", "--team", "X", "-h"}, "Usage: scoreloft report roster|schedule [--team NAME]"},
      {{"check", "--help"}, "Usage: scoreloft check [--team NAME] [--game N] [SPLITS]"},
      {{"export", "players", "--help"}, "Usage: scoreloft export players|games|player-games [--team NAME] [SPLITS]"},
  };
  for (const formCase& c : cases) {
    run r = call(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first) << c.args[0];
    EXPECT_NE(r.out.find("SPLITS: [--from YYYY-MM-DD]"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "") << c.args[0];
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
  // The import takes only dates of the splits, and says so itself.
  const run import = call({"import", "events", "--team", "X", "-h"});
  EXPECT_EQ(import.status, 0);
  EXPECT_EQ(import.out.rfind("Usage: scoreloft import events --team NAME --code CODE", 0), 0u) << import.out;
  EXPECT_EQ(import.err, "");
}

TEST(CommandLine, AnythingElseGetsOneLineAndWhereToLookAndStatus2) {
  struct mistake {
    std::vector<std::string> args;
    std::string named;
  };
  for (const mistake& m :
       {mistake{{"--verbose"}, "--verbose"}, mistake{{"roster"}, "roster"}, mistake{{"--help", "x"}, "x"},
        mistake{{"--version", "--help"}, "--help"}, mistake{{"-V", "-h"}, "-h"}, mistake{{""}, ""}}) {
    run r = call(m.args);
    EXPECT_EQ(r.status, 2) << m.named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "scoreloft: unknown argument '" + m.named + "'\nTry 'scoreloft --help'.\n");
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
  EXPECT_EQ(r.err, "scoreloft: There is no team named \"Nobody\" here.  There are no teams in this directory.\n");
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, "");
  EXPECT_EQ(bare.err, "scoreloft: Name the report to write.\nTry 'scoreloft --help'.\n");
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
  EXPECT_EQ(r.err, "scoreloft: nothing.EVN: the file cannot be read, or is larger than any event file.\n");
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err, "scoreloft: Name what to import: events.\nTry 'scoreloft --help'.\n");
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
  EXPECT_EQ(unknown.err, "scoreloft: unknown argument '?[2J?[31m'\nTry 'scoreloft --help'.\n");
  EXPECT_EQ(team.status, 1);
  EXPECT_NE(team.err.find("?]0;owned?Tigers"), std::string::npos) << team.err;
  for (const std::string& err : {unknown.err, team.err})
    for (char c : err) EXPECT_FALSE(c >= 0 && c < 0x20 && c != '\n') << static_cast<int>(c);
}

}  // namespace
