// Safe replacement and exclusive creation of data files.
//
// Every team, game and settings file is rewritten whole. safeRewrite never
// lets a failure or a crash cost the old contents: the new bytes go to a
// temporary file in the target's own directory, which is flushed to disk and
// then renamed over the target; the directory is flushed last. The temporary
// files are hidden (".TEMP.$$$.", the writer's process id, "." and six
// letters or digits), so they never match a team or game file name; one left
// behind by a run that was killed is removed by a later save in that
// directory, and one that another program is writing at the time is not.
//
// Several programs may save in one directory at once. A save that is given
// what the program knows of the file (fileBaseline.h) goes ahead only while
// the file still holds that: the comparison and the replacement are made
// under a lock on the directory that every such save takes, so that of two
// programs changing one file, the second is told instead of overwriting the
// first one's change.
//
// All disk calls go through currentFileOps(), so tests can fail any of them.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

class fileBaseline;

enum class RewriteResult {
  ok,
  writeFailed,       // the new contents could not be written; the old file is untouched
  replaceFailed,     // the new file was written but could not be put in place; the old file is untouched
  changedElsewhere,  // the file no longer holds what the baseline says; it was left as it is
};

// Replaces the contents of |path| by |bytes|. The file keeps its permission
// bits (a new file gets 0666 less the umask); when |path| is a symbolic link
// the file it names is replaced and the link stays. A file this process may
// not write is left alone (writeFailed), as an update in place would. When
// |unchangedSince| is given and known, the file is replaced only if it still
// matches it (else changedElsewhere). On any failure the file at |path| holds
// exactly what it held before (or still does not exist) and no temporary file
// is left.
RewriteResult safeRewrite(const std::string& path, std::string_view bytes,
                          const fileBaseline* unchangedSince = nullptr);

enum class CreateResult {
  created,  // |path| did not exist and now holds |bytes|
  exists,   // a file of that name exists (readable or not); nothing was changed
  failed,   // the file could not be created; nothing was left behind
};

// Creates |path| holding |bytes|, never replacing an existing file. The new
// file appears whole or not at all.
CreateResult createExclusive(const std::string& path, std::string_view bytes);

// The temporary files of this module: ".TEMP.$$$.<pid>.XXXXXX", and
// ".TEMP.$$$.XXXXXX" from earlier versions, which did not name their writer.
inline constexpr std::string_view tempFilePrefix = ".TEMP.$$$.";
bool isTempFileName(std::string_view name);
// The writer's process id from a temporary file's name; 0 when the name does
// not give one (an earlier version's, or no temporary file's name).
long tempFileWriter(std::string_view name);

// A temporary file this old has no writer left: a save takes moments.
inline constexpr std::chrono::minutes tempFileStaleAge{1};

// Removes from |directory| the temporary files of this module whose writer is
// gone, left there by a run that was killed during a save: those of this
// process (its saves never overlap, so none of them is still being written),
// those whose writer's process no longer exists, and any whose status last
// changed tempFileStaleAge or more ago by the seam's clock. The old-style
// "TEMP.$$$" is never touched. Returns how many were removed.
int removeStaleTempFiles(const std::string& directory);

// The directory part of |path| ("." when it has none, "/" for a file in the root).
std::string directoryOf(const std::string& path);
