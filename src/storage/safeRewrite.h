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

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

class fileBaseline;

enum class RewriteResult {
  ok,
  writeFailed,       // the new contents could not be written; the old file is untouched
  replaceFailed,     // the new file was written but could not be put in place; the old file is untouched
  changedElsewhere,  // the file no longer holds what the baseline says; it was left as it is
  isLink,            // |path| is a symbolic link, which the save may not write through; nothing was changed
};

// What a save does when |path| is a symbolic link.
enum class linkRule {
  writeTarget,  // the file the link names is replaced and the link stays (a copy to a name the user chose)
  refuse,       // nothing is written (isLink): a data file never writes through a link planted in its place
};

// Replaces the contents of |path| by |bytes|. The file keeps its permission
// bits (a new file gets 0666 less the umask); a symbolic link at |path| is
// treated as |onLink| says. A file this process may not write is left alone
// (writeFailed), as an update in place would. When |unchangedSince| is given
// and known, the file is replaced only if it still matches it (else
// changedElsewhere). On any failure the file at |path| holds exactly what it
// held before (or still does not exist) and no temporary file is left.
RewriteResult safeRewrite(const std::string& path, std::string_view bytes, const fileBaseline* unchangedSince = nullptr,
                          linkRule onLink = linkRule::writeTarget);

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
// The last part of |path|: the file's name without its directory.
std::string fileNameOf(const std::string& path);
// |path| with its file name's extension (from its last dot on) replaced by
// |extension| (".SLE"), or |extension| added when the name has none.
std::string withExtension(const std::string& path, std::string_view extension);

// The steps of a safe save, for the other writers of this module (the change
// journal, journalFile.h). All go through currentFileOps().
// The permission bits a new file gets: 0666 less the umask.
mode_t defaultFileMode();
// Makes a new hidden temporary file in |directory| holding |bytes| with
// |mode|, written whole and flushed to disk, and returns its descriptor,
// still open (the caller closes it), with its path in |temp|. -1 when it
// could not be made whole; nothing is then left behind.
int writeTempFile(const std::string& directory, std::string_view bytes, mode_t mode, std::string& temp);
// Flushes the entries of |directory| to disk; a file system that cannot
// flush a directory counts as flushed. False when it could not be done.
bool syncDirectory(const std::string& directory);
