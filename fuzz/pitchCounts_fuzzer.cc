// Feeds arbitrary bytes to the readers of pitch counts: as a team's
// pitch-count file and as a pitching-rules text. Whatever the bytes,
// nothing may crash, hang or grow without bound; a file read is written
// back to the same file text, and rules read give lines that read back to
// the same rules.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/pitchRest.h"
#include "records/pitchRules.h"
#include "storage/pitchCountFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<pitchRules> rules;
  std::vector<enteredPitches> figures;
  if (pitchCountFile::readText(bytes, rules, figures)) {
    const std::string again = pitchCountFile::fileText(rules, figures);
    std::optional<pitchRules> rulesAgain;
    std::vector<enteredPitches> figuresAgain;
    if (!pitchCountFile::readText(again, rulesAgain, figuresAgain) || rulesAgain != rules || figuresAgain != figures)
      std::abort();
  }
  const rulesRead read = readPitchRules(bytes);
  if (read.ok()) {
    std::string text;
    for (const std::string& line : pitchRulesLines(read.rules)) text += line + "\n";
    const rulesRead again = readPitchRules(text);
    if (!again.ok() || !(again.rules == read.rules)) std::abort();
    // The rules judge any outings without fault.
    std::vector<outingPitches> outings;
    for (std::size_t i = 0; i + 1 < size && outings.size() < 64; i += 2)
      outings.push_back({static_cast<dayNumber>(data[i] / 4), data[i + 1], -1});
    std::sort(outings.begin(), outings.end(),
              [](const outingPitches& a, const outingPitches& b) { return a.day < b.day; });
    const std::vector<outingVerdict> verdicts = judgeOutings(read.rules, outings);
    if (verdicts.size() != outings.size()) std::abort();
    static_cast<void>(availableOn(read.rules, outings, verdicts, 40));
  }
  return 0;
}
