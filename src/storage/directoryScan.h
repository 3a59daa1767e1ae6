#pragma once
// Finding the data files of a directory by a DOS-style name pattern.

#include <string>
#include <string_view>
#include <vector>

// True when `name` matches `pattern`, in which '?' stands for any one
// character and every other character for itself (case matters).
bool matchesPattern(std::string_view name, std::string_view pattern);

// The names (without directory) of the regular files in `directory` that
// match `pattern`, in byte order of their names, so that a scan gives the
// same order on every file system. Hidden names (a leading '.') are never
// returned. A directory that cannot be read gives an empty list.
std::vector<std::string> scanDirectory(const std::string& directory, std::string_view pattern);
// The same without examining the files: every name that matches, whatever
// it names (a directory, a link that leads nowhere, ...), for a caller that
// reads each file anyway and tells the user about those it cannot read.
std::vector<std::string> scanDirectoryNames(const std::string& directory, std::string_view pattern);

// Every name in `directory`, hidden ones too (not "." and ".."), in byte
// order, into `names`. False when the directory cannot be read.
bool listDirectory(const std::string& directory, std::vector<std::string>& names);

// Whether `path` is a symbolic link (whatever it leads to, or nothing).
bool isSymbolicLink(const std::string& path);
