#include "reports/ui/printFile.h"

#include "records/textEncoding.h"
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

std::string printerFaultText(runEnd end, const std::string& complaint) {
  std::string text = kPrinterFault;
  switch (end) {
    case runEnd::cancelled: return text + "\nPrinting was cancelled.";
    case runEnd::stuck: return text + "\nThe printer command took nothing for too long and was stopped.";
    case runEnd::done:
    case runEnd::failed: break;
  }
  return complaint.empty() ? text : text + "\n" + complaint;
}

bool printFile(const std::string& path, commandRunner& printer, MessageSink& messages, bool utf8,
               const commandRunner::stillWanted& keepWaiting) {
  std::string text;
  if (!readReportFile(path, text)) {
    messages.show("Unable to print report.  Check the disk.", MessageKind::error, mbOK);
    return false;
  }
  runEnd end = runEnd::failed;
  if (printer.start(keepWaiting)) {
    const bool sent = sendLines(reportLines(text), printer, utf8);
    // The command is waited for even after a failed write, so none is left
    // behind; how it ended says why the report was not printed.
    end = printer.finish();
    if (!sent && end == runEnd::done) end = runEnd::failed;
  }
  if (end != runEnd::done) messages.show(printerFaultText(end, printer.complaint()), MessageKind::error, mbOK);
  return end == runEnd::done;
}
