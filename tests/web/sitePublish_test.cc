// Putting a site in place: which folders are taken, and that a failure of
// any disk call at any step leaves the earlier site whole and nothing
// beside it.

#include "web/sitePublish.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/failingFileOps.h"
#include "support/scratchDir.h"

namespace {

const std::string kTeam = "Eagles";

std::vector<siteFile> version(const std::string& tag) {
  return {{"index.html", "<p>index " + tag + "</p>"},
          {"style.css", "p {}"},
          {"game-01.html", "<p>game " + tag + "</p>"},
          {"player-01.html", "<p>player " + tag + "</p>"}};
}

// Every file of `folder` by name with its bytes (a folder in it by name).
std::map<std::string, std::string> contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? readBytes(entry.path().string()) : std::string("(a folder)");
  return files;
}

TEST(SitePublish, TakesOnlyAMissingOrEmptyFolderOrAnEarlierSiteOfTheSameTeam) {
  ScratchDir dir("sl-publish");
  ASSERT_EQ(publishSite(dir.file("ours"), kTeam, version("1")).result, publishResult::written);
  ASSERT_EQ(publishSite(dir.file("theirs"), "Hawks", version("1")).result, publishResult::written);
  ASSERT_EQ(publishSite(dir.file("added"), kTeam, version("1")).result, publishResult::written);
  writeBytes(dir.file("added/photo.jpg"), "mine");
  ASSERT_EQ(publishSite(dir.file("nested"), kTeam, version("1")).result, publishResult::written);
  dir.makeDir("nested/old");
  dir.makeDir("empty");
  dir.makeDir("other");
  writeBytes(dir.file("other/index.html"), "a page of someone else");
  writeBytes(dir.file("file"), "text");
  std::filesystem::create_directory_symlink(dir.file("ours"), dir.file("link"));
  const std::pair<const char*, siteFolder> cases[] = {
      {"missing", siteFolder::absent},    {"empty", siteFolder::empty},    {"ours", siteFolder::earlierSite},
      {"ours/", siteFolder::earlierSite}, {"theirs", siteFolder::foreign}, {"added", siteFolder::foreign},
      {"nested", siteFolder::foreign},    {"other", siteFolder::foreign},  {"file", siteFolder::notFolder},
      {"link", siteFolder::notFolder},
  };
  for (const auto& [name, state] : cases) {
    EXPECT_EQ(examineSiteFolder(dir.file(name), kTeam), state) << name;
    if (state != siteFolder::foreign && state != siteFolder::notFolder) continue;
    const auto before = contents(dir.file(name));
    const publishOutcome outcome = publishSite(dir.file(name), kTeam, version("2"));
    EXPECT_EQ(outcome.result, publishResult::refused) << name;
    EXPECT_EQ(contents(dir.file(name)), before) << name << " was changed";
  }
  EXPECT_EQ(refusalText(siteFolder::foreign, "added"),
            "The folder \"added\" holds files that are not this team's web pages.  Choose another folder.");
  EXPECT_EQ(readBytes(dir.file("added/photo.jpg")), "mine");
  // The empty folder and the earlier site are replaced; nothing is left beside.
  for (const char* name : {"empty", "ours"}) {
    EXPECT_EQ(publishSite(dir.file(name), kTeam, version("2")).result, publishResult::written) << name;
    auto files = contents(dir.file(name));
    files.erase(kSiteMarker);
    std::map<std::string, std::string> expected;
    for (const siteFile& f : version("2")) expected[f.name] = f.bytes;
    EXPECT_EQ(files, expected) << name;
  }
  for (const std::string& name : dir.names()) EXPECT_NE(name.front(), '.') << name << " left beside the sites";
}

TEST(SitePublish, AFailureOfAnyCallLeavesTheEarlierSiteWholeAndNothingBeside) {
  ScratchDir dir("sl-publish");
  const std::string folder = dir.file("site");
  ASSERT_EQ(publishSite(folder, kTeam, version("1")).result, publishResult::written);
  const auto earlier = contents(folder);
  // How many calls of each kind a replacement makes.
  FailingFileOps counting;
  {
    ScopedFileOps guard(counting);
    ASSERT_EQ(publishSite(folder, kTeam, version("1")).result, publishResult::written);
  }
  int tried = 0;
  for (int kind = 0; kind < fileCallCount; ++kind) {
    const FileCall call = static_cast<FileCall>(kind);
    for (int n = 1; n <= counting.count(call); ++n) {
      SCOPED_TRACE(std::string(fileCallName(call)) + " #" + std::to_string(n));
      FailingFileOps ops;
      ops.failNth(call, n);
      publishOutcome outcome;
      {
        ScopedFileOps guard(ops);
        outcome = publishSite(folder, kTeam, version("2"));
      }
      ++tried;
      const auto now = contents(folder);
      if (outcome.result == publishResult::written) {
        // Only the flushes after the rename and the removal of the earlier
        // pages may fail once the new site is in place.
        EXPECT_EQ(now.at("index.html"), "<p>index 2</p>");
        EXPECT_TRUE(outcome.message.empty() || outcome.message.find("could not be removed") != std::string::npos)
            << outcome.message;
      } else {
        // A look at the folder that fails refuses it; a write that fails says so.
        if (outcome.result == publishResult::failed) EXPECT_EQ(outcome.message, kSiteWriteFailed);
        else EXPECT_EQ(outcome.result, publishResult::refused);
        EXPECT_EQ(now, earlier) << "the earlier site was changed";
      }
      // Put the folder back as it was for the next case, and look beside it.
      std::vector<std::string> beside;
      for (const std::string& name : dir.names())
        if (name != "site") beside.push_back(name);
      if (outcome.message.find("could not be removed") == std::string::npos) {
        EXPECT_EQ(beside, std::vector<std::string>{});
      }
      for (const std::string& name : beside) std::filesystem::remove_all(dir.file(name));
      if (contents(folder) != earlier) {
        std::filesystem::remove_all(folder);
        ASSERT_EQ(publishSite(folder, kTeam, version("1")).result, publishResult::written);
      }
    }
  }
  EXPECT_GT(tried, 20);
}

// A run killed between its renames leaves the new and the earlier pages in
// hidden folders beside the target: the next run removes them, but not a
// folder of a run still going, nor one holding anything but a site's files.
TEST(SitePublish, WhatAKilledRunLeftBesideIsRemovedByTheNext) {
  ScratchDir dir("sl-publish");
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string gone = std::to_string(ended);
  const std::string running = std::to_string(getppid());
  for (const std::string& name : {".site.new." + gone + ".0", ".site.old." + gone + ".0", ".site.old." + gone + ".1",
                                  ".site.new." + running + ".0", ".other.new." + gone + ".0"}) {
    dir.makeDir(name);
    writeBytes(dir.file(name + "/index.html"), "<p>index 0</p>");
  }
  writeBytes(dir.file(".site.old." + gone + ".0/" + kSiteMarker), "ScoreLoft season web pages\nTeam: Eagles\n");
  writeBytes(dir.file(".site.old." + gone + ".1/photo.jpg"), "mine");

  ASSERT_EQ(publishSite(dir.file("site"), kTeam, version("1")).result, publishResult::written);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".other.new." + gone + ".0", ".site.new." + running + ".0",
                                                   ".site.old." + gone + ".1", "site"}));
  EXPECT_EQ(readBytes(dir.file(".site.old." + gone + ".1/photo.jpg")), "mine");
}

}  // namespace
