// Safe replacement and exclusive creation of data files.
//
// Every team, game and settings file is rewritten whole. safeRewrite never
// lets a failure or a crash cost the old contents: the new bytes go to a
// temporary file in the target's own directory, which is flushed to disk and
// then renamed over the target; the directory is flushed last. The temporary
// files are hidden (".TEMP.$$$." and six letters or digits), so they never
// match a team or game file name, and one left behind by a killed run is
// removed by the next save in that directory.
//
// All disk calls go through currentFileOps(), so tests can fail any of them.
#pragma once

#include <string>
#include <string_view>

enum class RewriteResult {
  ok,
  writeFailed,    // the new contents could not be written; the old file is untouched
  replaceFailed,  // the new file was written but could not be put in place; the old file is untouched
};

// Replaces the contents of |path| by |bytes|. The file keeps its permission
// bits (a new file gets 0666 less the umask); when |path| is a symbolic link
// the file it names is replaced and the link stays. A file this process may
// not write is left alone (writeFailed), as an update in place would. On any failure the file at
// |path| holds exactly what it held before (or still does not exist) and no
// temporary file is left.
RewriteResult safeRewrite(const std::string& path, std::string_view bytes);

enum class CreateResult {
  created,  // |path| did not exist and now holds |bytes|
  exists,   // a file of that name exists (readable or not); nothing was changed
  failed,   // the file could not be created; nothing was left behind
};

// Creates |path| holding |bytes|, never replacing an existing file. The new
// file appears whole or not at all.
CreateResult createExclusive(const std::string& path, std::string_view bytes);

// The temporary files of this module.
inline constexpr std::string_view tempFilePrefix = ".TEMP.$$$.";
bool isTempFileName(std::string_view name);

// Removes every temporary file of this module from |directory| (left there by
// a run that was killed during a save). Returns how many were removed.
int removeStaleTempFiles(const std::string& directory);

// The directory part of |path| ("." when it has none, "/" for a file in the root).
std::string directoryOf(const std::string& path);
