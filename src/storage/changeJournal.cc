#include "storage/changeJournal.h"

#include <cstdint>

#include "storage/safeRewrite.h"

namespace {

constexpr std::string_view kFirstLine = "ScoreLoft change journal 1";
constexpr std::string_view kEnd = "end ";
constexpr std::string_view kRewrite = "rewrite ";
constexpr std::string_view kRemove = "remove ";
constexpr std::string_view kNone = "none";
constexpr std::string_view kLineEnd = "\r\n";

// FNV-1a, 64 bits: enough to tell a damaged journal from a whole one.
std::uint64_t checksumOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string hexOf(std::uint64_t value) {
  static const char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 15];
  return text;
}

void putImage(std::string& out, const std::optional<std::string>& image) {
  if (!image) {
    out.append(kNone).append(kLineEnd);
    return;
  }
  out.append(std::to_string(image->size())).append(kLineEnd).append(*image).append(kLineEnd);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Reads the journal's text step by step; every read answers false at the
// first thing that is not as journalText writes it.
class journalReader {
 public:
  explicit journalReader(std::string_view text) : rest(text) {}

  bool line(std::string_view& out) {
    const std::size_t end = rest.find(kLineEnd);
    if (end == std::string_view::npos) return false;
    out = rest.substr(0, end);
    rest.remove_prefix(end + kLineEnd.size());
    return true;
  }

  // An image: its length (or "none") on a line, its bytes, a line end.
  bool image(std::optional<std::string>& out, bool noneAllowed) {
    std::string_view length;
    if (!line(length)) return false;
    if (length == kNone) {
      out.reset();
      return noneAllowed;
    }
    if (length.empty() || length.size() > 10) return false;
    std::size_t size = 0;
    for (char c : length) {
      if (!isDigit(c)) return false;
      size = size * 10 + static_cast<std::size_t>(c - '0');
    }
    if (size > rest.size() || rest.substr(size, kLineEnd.size()) != kLineEnd) return false;
    out = std::string(rest.substr(0, size));
    rest.remove_prefix(size + kLineEnd.size());
    return true;
  }

  bool done() const { return rest.empty(); }

 private:
  std::string_view rest;
};

std::string cleanDescription(std::string_view text) {
  std::string out(text.substr(0, changeJournal::descriptionMax));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') c = '?';
  return out;
}

}  // namespace

std::string journalText(const changeJournal& journal) {
  std::string out;
  out.append(kFirstLine).append(kLineEnd);
  out.append(cleanDescription(journal.description)).append(kLineEnd);
  for (const journalStep& step : journal.steps) {
    if (step.what == journalStep::kind::remove) {
      out.append(kRemove).append(step.name).append(kLineEnd);
      continue;
    }
    out.append(kRewrite).append(step.name).append(kLineEnd);
    putImage(out, step.before);
    putImage(out, step.after);
  }
  const std::uint64_t sum = checksumOf(out);
  out.append(kEnd).append(hexOf(sum)).append(kLineEnd);
  return out;
}

bool readJournal(std::string_view bytes, const std::string& teamFileName, changeJournal& journal) {
  journal = changeJournal();
  // The checksum covers everything before the last line.
  const std::size_t endLine = bytes.rfind(kEnd);
  if (endLine == std::string_view::npos ||
      bytes.substr(endLine) != std::string(kEnd) + hexOf(checksumOf(bytes.substr(0, endLine))) + std::string(kLineEnd))
    return false;
  journalReader in(bytes.substr(0, endLine));
  std::string_view text;
  if (!in.line(text) || text != kFirstLine) return false;
  if (!in.line(text)) return false;
  journal.description = cleanDescription(text);
  while (!in.done()) {
    if (!in.line(text)) return false;
    journalStep step;
    if (text.substr(0, kRemove.size()) == kRemove) {
      step.what = journalStep::kind::remove;
      step.name = std::string(text.substr(kRemove.size()));
    } else if (text.substr(0, kRewrite.size()) == kRewrite) {
      step.name = std::string(text.substr(kRewrite.size()));
      std::optional<std::string> after;
      if (!in.image(step.before, true) || !in.image(after, false)) return false;
      step.after = std::move(*after);
    } else {
      return false;
    }
    if (!isTeamDataFile(step.name, teamFileName)) return false;
    journal.steps.push_back(std::move(step));
  }
  return true;
}

std::string journalNameOf(const std::string& teamFileName) { return withExtension(teamFileName, ".SLJ"); }

std::string teamFileNameOfJournal(const std::string& journalName) {
  const std::size_t dot = journalName.rfind('.');
  return (dot == std::string::npos ? journalName : journalName.substr(0, dot)) + ".SLT";
}

std::string asideName(const std::string& journalName, const std::string& name) {
  return "." + journalName + "." + name;
}

bool isTeamDataFile(std::string_view name, const std::string& teamFileName) {
  // SLTMnnn.SLT: the number is the three characters after "SLTM".
  if (teamFileName.size() != 11 || teamFileName.compare(0, 4, "SLTM") != 0) return false;
  const std::string_view number = std::string_view(teamFileName).substr(4, 3);
  for (char c : number)
    if (!isDigit(c)) return false;
  if (name == teamFileName) return true;
  // SLTMnnn.SLP: the team's pitch counts (pitchCountFile.h).
  if (name == teamFileName.substr(0, 8) + "SLP") return true;
  // TnnnGmmm.XYZ
  if (name.size() != 12 || name[0] != 'T' || name.substr(1, 3) != number || name[4] != 'G' || name[8] != '.')
    return false;
  for (std::size_t i = 5; i < 8; ++i)
    if (!isDigit(name[i])) return false;
  for (std::size_t i = 9; i < 12; ++i)
    if (!isUpper(name[i])) return false;
  return true;
}
