#include "reports/ui/printFile.h"

#include "records/textEncoding.h"
#include "reports/ui/commandRunner.h"
#include "reports/ui/reportLines.h"
#include "storage/messageSink.h"

namespace {

bool sendLines(const std::vector<std::string>& lines, commandRunner& printer, bool utf8) {
  for (const std::string& line : lines) {
    if (!printer.write(textForOutside(line, utf8)) || !printer.write("\n\r")) return false;
  }
  return printer.write("\f");
}

}  // namespace

bool printFile(const std::string& path, commandRunner& printer, MessageSink& messages, bool utf8) {
  std::string text;
  if (!readReportFile(path, text)) {
    messages.show("Unable to print report.  Check the disk.", MessageKind::error, mbOK);
    return false;
  }
  bool printed = printer.start();
  if (printed) {
    printed = sendLines(reportLines(text), printer, utf8);
    // The command is waited for even after a failed write, so none is left behind.
    printed = printer.finish() && printed;
  }
  if (!printed) messages.show("Unable to print report.  Check the printer.", MessageKind::error, mbOK);
  return printed;
}
