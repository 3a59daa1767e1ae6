// Where the pitching-rule presets are found, as the help file is: the
// start-up directory's folder first, then an installed program's, then the
// build tree's; and the presets read from them, a coach's own table hiding
// a shipped one of the same name.
#include "app/presetFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/pitchPresets.h"
#include "support/scratchDir.h"

namespace {

TEST(PresetFolders, TheStartupDirectoryThenTheInstallationThenTheBuildTree) {
  EXPECT_EQ(pitchPresetFolders("/home/coach", "/usr/local/bin"),
            (std::vector<std::string>{"/home/coach/pitching", "/usr/local/share/scoreloft/pitching",
                                      "/usr/local/bin/pitching"}));
  EXPECT_EQ(pitchPresetFolders("", ""), std::vector<std::string>{"/pitching"});
}

TEST(PresetFolders, TheShippedPresetsAndACoachsOwn) {
  const char* source = std::getenv("SCORELOFT_SOURCE_DIR");
  const std::string shipped = std::string(source != nullptr ? source : SCORELOFT_SOURCE_DIR) + "/pitching";
  ScratchDir own;
  std::filesystem::create_directory(own.file("pitching"));
  writeBytes(own.file("pitching/youth-07-08.txt"), "name Our own league, ages 7-8\nrest 1-40 0\n");
  writeBytes(own.file("pitching/broken.txt"), "name Broken\n");
  writeBytes(own.file("pitching/notes.doc"), "name Notes\nrest 1-10 0\n");
  const std::vector<pitchPreset> presets = readPitchPresets({own.file("pitching"), shipped, own.file("none")});
  std::vector<std::string> names;
  for (const pitchPreset& p : presets) names.push_back(p.rules.name);
  EXPECT_EQ(names, (std::vector<std::string>{"High school varsity", "High school junior varsity and freshman",
                                             "Our own league, ages 7-8", "Youth ages 9-10", "Youth ages 11-12",
                                             "Youth ages 13-14", "Youth ages 15-16", "Youth ages 17-18"}));
}

}  // namespace
