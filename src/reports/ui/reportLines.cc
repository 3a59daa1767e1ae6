#include "reports/ui/reportLines.h"

#include <algorithm>

#include "storage/fileOps.h"

bool readReportFile(const std::string& path, std::string& bytes) {
  return readWholeFile(path, kMaxReportBytes, bytes);
}

std::vector<std::string> reportLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    do {
      lines.emplace_back(line.substr(0, kReportLineWidth));
      line.remove_prefix(std::min(line.size(), kReportLineWidth));
    } while (!line.empty());
  }
  return lines;
}
