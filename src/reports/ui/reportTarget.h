#pragma once
// What the name a user gives for a report's File destination stands for,
// and how the report reaches it. A regular file (or a new name) is replaced
// safely; a terminal, a printer port or a pipe is written as it is, for it
// must stay what it is; anything else (a directory, a disk, a socket) is
// refused.

#include <string>
#include <string_view>

enum class reportTargetKind {
  missing,  // nothing has the name yet: a new file is made
  regular,  // a regular file, or a symbolic link to one
  device,   // a character device: written in place
  pipe,     // a named pipe: written in place, when a program reads it
  directory,
  other,  // a block device or a socket: refused
};

// The kind of `name`, following symbolic links (through the file seam). A
// name that cannot be examined counts as missing: making it will tell.
reportTargetKind reportTargetOf(const std::string& name);

// The refusal of a name of kind `directory` or `other`.
std::string notAReportFileText(const std::string& name);
// The refusal of a pipe nobody reads.
std::string noPipeReaderText(const std::string& name);

enum class inPlaceResult {
  written,   // every byte went in and the file was closed without an error
  noReader,  // a named pipe that no program has open for reading
  failed,    // it could not be opened, a write or the close failed, or it took no byte for too long
};

// Writes `bytes` into `path` as it is, without a temporary file: a regular
// file is cut to nothing first and flushed to disk at the end, a device or
// a pipe just takes the bytes. Every write is checked; a device or pipe that
// takes nothing for kInPlacePatienceMs is given up on. It is opened without
// blocking and never becomes the program's controlling terminal.
[[nodiscard]] inPlaceResult writeInPlace(const std::string& path, std::string_view bytes, reportTargetKind kind);

inline constexpr int kInPlacePatienceMs = 10000;
