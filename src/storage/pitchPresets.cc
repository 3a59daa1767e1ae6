#include "storage/pitchPresets.h"

#include <algorithm>
#include <set>

#include "storage/directoryScan.h"
#include "storage/fileOps.h"

namespace {

// A rules text is a few hundred bytes.
constexpr std::size_t kMostPresetBytes = 64 * 1024;

bool presetName(const std::string& name) {
  return name.size() > 4 && name[0] != '.' && name.compare(name.size() - 4, 4, ".txt") == 0;
}

}  // namespace

std::vector<pitchPreset> readPitchPresets(const std::vector<std::string>& folders) {
  std::vector<pitchPreset> presets;
  std::set<std::string> taken;
  for (const std::string& folder : folders) {
    std::vector<std::string> names;
    if (!listDirectory(folder, names)) continue;
    for (const std::string& name : names) {
      if (!presetName(name) || taken.count(name) != 0) continue;
      std::string path = folder;
      path += '/';
      path += name;
      std::string bytes;
      if (!readWholeFile(path, kMostPresetBytes, bytes)) continue;
      rulesRead read = readPitchRules(bytes);
      if (!read.ok()) continue;
      taken.insert(name);
      presets.push_back({name, std::move(read.rules)});
    }
  }
  std::sort(presets.begin(), presets.end(), [](const pitchPreset& a, const pitchPreset& b) { return a.file < b.file; });
  return presets;
}
