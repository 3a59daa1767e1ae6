#include "web/sitePublish.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "storage/directoryScan.h"
#include "storage/fileOps.h"
#include "storage/safeRewrite.h"
#include "web/htmlWriter.h"

namespace {

// The team's name escaped as on the pages: no file of a site holds markup
// from the files.
std::string markerText(const std::string& teamName) {
  return "ScoreLoft season web pages\nTeam: " + htmlText(teamName) + "\n";
}

// "game-07.html", "player-12.html": two digits or more.
bool isNumberedPage(const std::string& name, const std::string& stem) {
  const std::string suffix = ".html";
  if (name.size() < stem.size() + 2 + suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  for (std::size_t i = stem.size(); i < name.size() - suffix.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

// A name this program gives a file of a site.
bool isSiteFileName(const std::string& name) {
  return name == "index.html" || name == "style.css" || name == kSiteMarker || isNumberedPage(name, "game-") ||
         isNumberedPage(name, "player-");
}

std::string inFolder(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The folder's own name and the folder it is in.
std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `path` without the slashes at its end ("/" stays).
std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool writeWhole(FileOps& ops, const std::string& path, const std::string& bytes) {
  const int fd = ops.open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ops.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ops.close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return ops.close(fd) == 0;
}

// Flushes the folder's entry list; with `contents`, first everything written
// to its file system, the files of a new site among it: one flush for them
// all, where a flush of each file would cost more than making the site.
bool syncFolder(FileOps& ops, const std::string& folder, bool contents) {
  const int fd = ops.openDir(folder);
  if (fd < 0) return false;
  const bool synced = (!contents || ops.syncFs(fd) == 0) && ops.fsyncDir(fd) == 0;
  ops.close(fd);
  return synced;
}

// Removes the files of `names` from `folder`, then the folder; false at
// the first that cannot be removed.
bool removeSite(FileOps& ops, const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (ops.unlink(inFolder(folder, name)) != 0 && errno != ENOENT) return false;
  return ops.rmdir(folder) == 0;
}

// A new name beside `folder` for the new or the earlier site: hidden, with
// this process's id, made as an empty folder when `make` (else only found
// free, for a rename to take).
bool besideName(FileOps& ops, const std::string& folder, const char* kind, bool make, std::string& name) {
  const std::string parent = directoryOf(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = inFolder(
        parent, "." + baseName(folder) + "." + kind + "." + std::to_string(::getpid()) + "." + std::to_string(attempt));
    if (make) {
      if (ops.mkdir(name, 0755) == 0) return true;
      if (errno != EEXIST) return false;
    } else {
      struct ::stat info {};
      if (ops.stat(name, &info) != 0 && errno == ENOENT) return true;
    }
  }
  return false;
}

// Whether `name` is one besideName gives a new or earlier site of the
// folder called `base` (".BASE.new.PID.N", ".BASE.old.PID.N"), with the id
// of the process that made it in `pid`.
bool besideNameOf(const std::string& name, const std::string& base, pid_t& pid) {
  for (const char* kind : {".new.", ".old."}) {
    const std::string stem = "." + base + kind;
    if (name.compare(0, stem.size(), stem) != 0) continue;
    const std::size_t dot = name.find('.', stem.size());
    if (dot == std::string::npos || dot == stem.size() || dot + 1 == name.size()) return false;
    const std::string digits = name.substr(stem.size(), dot - stem.size()) + name.substr(dot + 1);
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    pid = static_cast<pid_t>(std::stoll(name.substr(stem.size(), dot - stem.size())));
    return true;
  }
  return false;
}

// Removes what an interrupted run left beside `folder` (a kill between its
// renames leaves the new pages and the earlier ones in hidden folders
// beside it): each such folder of a process that has ended, holding only
// files with the names of a site's files. The run that made one may still
// be going (a process of that id is there): it is left to that run.
void removeLeftovers(FileOps& ops, const std::string& folder) {
  std::vector<std::string> beside;
  if (!listDirectory(directoryOf(folder), beside)) return;
  for (const std::string& name : beside) {
    pid_t pid = 0;
    if (!besideNameOf(name, baseName(folder), pid) || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
      continue;
    const std::string path = inFolder(directoryOf(folder), name);
    std::vector<std::string> names;
    if (isSymbolicLink(path) || !listDirectory(path, names)) continue;
    const bool onlySiteFiles = std::all_of(names.begin(), names.end(), [&](const std::string& file) {
      struct ::stat entry {};
      return isSiteFileName(file) && !isSymbolicLink(inFolder(path, file)) &&
             ops.stat(inFolder(path, file), &entry) == 0 && S_ISREG(entry.st_mode);
    });
    if (onlySiteFiles) removeSite(ops, path, names);
  }
}

}  // namespace

siteFolder examineSiteFolder(const std::string& given, const std::string& teamName) {
  const std::string folder = withoutTrailingSlashes(given);
  if (isSymbolicLink(folder)) return siteFolder::notFolder;
  struct ::stat info {};
  if (currentFileOps().stat(folder, &info) != 0) return errno == ENOENT ? siteFolder::absent : siteFolder::unreadable;
  if (!S_ISDIR(info.st_mode)) return siteFolder::notFolder;
  std::vector<std::string> names;
  if (!listDirectory(folder, names)) return siteFolder::unreadable;
  if (names.empty()) return siteFolder::empty;
  for (const std::string& name : names) {
    const std::string path = inFolder(folder, name);
    struct ::stat entry {};
    if (!isSiteFileName(name) || isSymbolicLink(path) || currentFileOps().stat(path, &entry) != 0 ||
        !S_ISREG(entry.st_mode))
      return siteFolder::foreign;
  }
  std::string marker;
  if (!readWholeFile(inFolder(folder, kSiteMarker), 4096, marker)) return siteFolder::foreign;
  return marker == markerText(teamName) ? siteFolder::earlierSite : siteFolder::foreign;
}

std::string refusalText(siteFolder state, const std::string& folder) {
  switch (state) {
    case siteFolder::foreign:
      return "The folder \"" + folder + "\" holds files that are not this team's web pages.  Choose another folder.";
    case siteFolder::notFolder: return "\"" + folder + "\" is not a folder.  Choose another name.";
    case siteFolder::unreadable: return "The folder \"" + folder + "\" cannot be read.  Check the disk.";
    default: return {};
  }
}

publishOutcome publishSite(const std::string& given, const std::string& teamName, const std::vector<siteFile>& files) {
  const std::string folder = withoutTrailingSlashes(given);
  const siteFolder state = examineSiteFolder(folder, teamName);
  if (state == siteFolder::foreign || state == siteFolder::notFolder || state == siteFolder::unreadable)
    return {publishResult::refused, refusalText(state, given)};
  std::vector<std::string> earlierNames;
  if (state == siteFolder::earlierSite && !listDirectory(folder, earlierNames))
    return {publishResult::refused, refusalText(siteFolder::unreadable, given)};

  FileOps& ops = currentFileOps();
  auto failed = [] { return publishOutcome{publishResult::failed, kSiteWriteFailed}; };
  std::string fresh;
  if (!besideName(ops, folder, "new", true, fresh)) return failed();
  std::vector<std::string> written;
  auto dropFresh = [&] { removeSite(ops, fresh, written); };
  std::vector<siteFile> all = files;
  all.push_back({kSiteMarker, markerText(teamName)});
  for (const siteFile& file : all) {
    if (!writeWhole(ops, inFolder(fresh, file.name), file.bytes)) {
      written.push_back(file.name);  // it may be there in part
      dropFresh();
      return failed();
    }
    written.push_back(file.name);
  }
  if (!syncFolder(ops, fresh, true)) {
    dropFresh();
    return failed();
  }

  std::string aside;
  if (state != siteFolder::absent) {
    if (!besideName(ops, folder, "old", false, aside) || ops.rename(folder, aside) != 0) {
      dropFresh();
      return failed();
    }
  }
  if (ops.rename(fresh, folder) != 0) {
    if (!aside.empty() && ops.rename(aside, folder) != 0) {
      dropFresh();
      return {publishResult::failed, std::string(kSiteWriteFailed) + "  The earlier pages are in \"" + aside + "\"."};
    }
    dropFresh();
    return failed();
  }
  syncFolder(ops, directoryOf(folder), false);
  removeLeftovers(ops, folder);
  if (!aside.empty() && !removeSite(ops, aside, earlierNames))
    return {publishResult::written,
            "The web pages are written, but the earlier ones could not be removed from \"" + aside + "\"."};
  return {publishResult::written, {}};
}
