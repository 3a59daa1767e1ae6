// The change journal's text: what is written reads back the same, and a
// journal cut short, damaged, or naming a file outside its team is refused.
#include "storage/changeJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

changeJournal sample() {
  changeJournal journal;
  journal.description = "Edit Player \"Smith, John\" of \"Blue Sox\"";
  journalStep game;
  game.name = "T001G002.SLG";
  game.before = std::string("old\r\nend 0000000000000000\r\n", 27);  // an image may hold anything
  game.after = std::string("new\0bytes", 9);
  journalStep created;
  created.name = "T001G002.SLE";
  created.after = "";
  journalStep removed;
  removed.what = journalStep::kind::remove;
  removed.name = "SLTM001.SLT";
  journal.steps = {game, created, removed};
  return journal;
}

bool sameSteps(const changeJournal& a, const changeJournal& b) {
  if (a.description != b.description || a.steps.size() != b.steps.size()) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const journalStep &x = a.steps[i], &y = b.steps[i];
    if (x.what != y.what || x.name != y.name || x.before != y.before || x.after != y.after) return false;
  }
  return true;
}

}  // namespace

TEST(ChangeJournalTest, WhatIsWrittenReadsBackTheSame) {
  const changeJournal written = sample();
  changeJournal read;
  ASSERT_TRUE(readJournal(journalText(written), "SLTM001.SLT", read));
  EXPECT_TRUE(sameSteps(read, written));
  ASSERT_EQ(read.steps.size(), 3u);
  EXPECT_FALSE(read.steps[1].before.has_value()) << "a file the change makes had no before image";
}

TEST(ChangeJournalTest, AJournalThatIsNotWholeOrLeadsOutsideItsTeamIsRefused) {
  const std::string text = journalText(sample());
  auto withStepNamed = [](const std::string& name) {
    changeJournal journal = sample();
    journal.steps[0].name = name;
    return journalText(journal);
  };
  std::string flipped = text;
  flipped[text.find("new")] = 'N';
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut short", text.substr(0, text.size() / 2)},
      {"its last line cut", text.substr(0, text.size() - 2)},
      {"one byte changed", flipped},
      {"a path outside the directory", withStepNamed("../T001G002.SLG")},
      {"an absolute path", withStepNamed("/etc/passwd")},
      {"another team's game", withStepNamed("T002G002.SLG")},
      {"another team's file", withStepNamed("SLTM002.SLT")},
      {"a hidden name", withStepNamed(".T01G002.SLG")},
      {"the settings file", withStepNamed("SLRPTS.RPT")},
      {"a lower-case kind", withStepNamed("T001G002.slg")},
  };
  for (const auto& c : cases) {
    changeJournal read;
    EXPECT_FALSE(readJournal(c.bytes, "SLTM001.SLT", read)) << c.name;
  }
  changeJournal read;
  EXPECT_FALSE(readJournal(text, "SLTM002.SLT", read)) << "the journal of another team";
}

TEST(ChangeJournalTest, TheDescriptionIsOneLineOfPrintableText) {
  changeJournal journal = sample();
  journal.description = "Add Player \"Evil\x1b[2J\r\nName\"" + std::string(200, 'x');
  changeJournal read;
  ASSERT_TRUE(readJournal(journalText(journal), "SLTM001.SLT", read));
  EXPECT_EQ(read.description.size(), changeJournal::descriptionMax);
  EXPECT_EQ(read.description.substr(0, 30), "Add Player \"Evil?[2J??Name\"xxx");
}

TEST(ChangeJournalTest, NamesOfTheJournalAndOfWhatWaitsAside) {
  EXPECT_EQ(journalNameOf("SLTM042.SLT"), "SLTM042.SLJ");
  EXPECT_EQ(teamFileNameOfJournal("SLTM042.SLJ"), "SLTM042.SLT");
  EXPECT_EQ(asideName("SLTM042.SLJ", "T042G001.SLG"), ".SLTM042.SLJ.T042G001.SLG");
  EXPECT_TRUE(isTeamDataFile("T042G999.SLE", "SLTM042.SLT"));
  EXPECT_FALSE(isTeamDataFile("SLTM042.SLJ", "SLTM042.SLT"));
}
