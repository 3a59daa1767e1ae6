/*
 * Cuts both texts to their limits when an entry is built, and prints the name quoted.
 */
#include "storage/teamEntry.h"

#include <ostream>

#include "records/textIo.h"

teamEntry::teamEntry(std::string_view teamName, std::string_view file)
    : name(cutText(teamName, nameMax)), fileName(cutText(file, fileNameMax)) {}

std::ostream& operator<<(std::ostream& os, const teamEntry& e) {
  return os << '"' << e.name << "\" in " << e.fileName;
}
