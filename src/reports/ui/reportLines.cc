#include "reports/ui/reportLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "storage/fileOps.h"

bool readReportFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  FileOps& ops = currentFileOps();
  int fd = ops.open(path, O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  char buffer[8192];
  bool ok = true;
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ops.close(fd);
  if (!ok) bytes.clear();
  return ok;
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
