// The kit's names beside the program's: a file of the program includes the
// change-directory dialog and the program's command list together (the
// dialog's Chdir command once had the name of the program's Change Dir).
// The build also compiles every kit header with that list in one file.

#include "app/commandNumbers.h"
#include "kit/chDirDialog.h"
#include "kit/commands.h"

namespace {

constexpr bool isStandardCommand(uint16_t c) {
  for (uint16_t s : {cmValid, cmQuit, cmError, cmMenu, cmClose, cmZoom, cmResize, cmNext, cmPrev, cmHelp, cmOK,
                     cmCancel, cmYes, cmNo, cmDefault, cmCut, cmCopy, cmPaste, cmTile, cmCascade})
    if (c == s) return true;
  return false;
}

// The program's commands are 200 to 226; the dialog's buttons must never
// be taken for one of them or for a standard command.
static_assert(uint16_t{cmDirChange} < uint16_t{cmSelectTeam} && uint16_t{cmRevert} < uint16_t{cmSelectTeam});
static_assert(!isStandardCommand(cmDirChange) && !isStandardCommand(cmRevert));
static_assert(cmDirChange != cmRevert);
static_assert(cmChangeDir == 204);

}  // namespace
