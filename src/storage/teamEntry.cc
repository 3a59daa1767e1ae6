#include "storage/teamEntry.h"

#include <ostream>

#include "records/textIo.h"

teamEntry::teamEntry(std::string_view name, std::string_view fileName)
    : name(cutText(name, nameMax)), fileName(cutText(fileName, fileNameMax)) {}

std::ostream& operator<<(std::ostream& os, const teamEntry& e) {
  return os << '"' << e.name << "\" in " << e.fileName;
}
