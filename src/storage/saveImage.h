#pragma once
// The save step of the team file and the game files, which hold their file
// in memory (the image): the whole image rewritten over its file, unless
// another program has changed that file since, when the file is read again
// in place of the image instead.

#include <functional>
#include <string>

#include "storage/storeResult.h"

class fileBaseline;

enum class saveOutcome {
  saved,
  failed,  // nothing written, the image as it was (a message was shown)
  reread,  // another program had changed the file: the image holds that file now, or waits to read it
};

// Writes |bytes| over |path| if it still holds |onDisk| (rewriteOrReport.h,
// which shows |writeFailedText| or |replaceFailedText| when that fails);
// once saved, |onDisk| remembers |bytes|. A file changed by another program
// is left as it is and |readAgain| called: it reads the file into the image,
// tells the user, and says how the save ended.
saveOutcome saveImage(const std::string& path, const std::string& bytes, fileBaseline& onDisk,
                      const char* writeFailedText, const char* replaceFailedText,
                      const std::function<saveOutcome()>& readAgain);

// The result of a change that ends with a save: ok only when it was saved.
inline StoreResult resultOf(saveOutcome outcome) {
  return outcome == saveOutcome::saved ? StoreResult::ok : StoreResult::failed;
}
