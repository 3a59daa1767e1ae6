#pragma once
// Puts the season's site into a folder the coach names, as safely as every
// other file the program writes. The pages are written into a new hidden
// folder beside the target and flushed to disk; only then is an earlier
// site moved aside, the new folder renamed into its place and the earlier
// one removed. A failure at any step leaves the earlier site whole where
// it was (or, when even moving it back fails, whole beside it, named in
// the message). A folder holding anything but an earlier site of the same
// team is never touched: the site goes only where nothing can be lost.
//
// A run killed between its renames leaves the new pages and the earlier
// ones in hidden folders beside the target; the next run that puts a site
// there removes them.
//
// A site carries a small marker file naming its team, so that a later run
// knows its own pages. All disk calls go through currentFileOps().

#include <string>
#include <vector>

#include "web/siteFiles.h"

// What is at the target now.
enum class siteFolder {
  absent,       // nothing has the name: the site is made there
  empty,        // an empty folder: it is replaced
  earlierSite,  // pages this program wrote for the same team, and nothing else
  foreign,      // anything else in the folder: it is left alone
  notFolder,    // a file, a link or a device
  unreadable,   // a folder that cannot be read
};

// Looks at `folder` for a site of the team called `teamName`.
siteFolder examineSiteFolder(const std::string& folder, const std::string& teamName);

enum class publishResult {
  written,  // the site is in place (`message` may still warn of something left beside it)
  refused,  // the folder holds something else; nothing was changed
  failed,   // a disk call failed; the earlier site, if any, is as it was
};

struct publishOutcome {
  publishResult result = publishResult::failed;
  std::string message;  // the sentence for the user; empty when all went well
};

// Writes `files` and the marker into `folder` for `teamName`.
publishOutcome publishSite(const std::string& folder, const std::string& teamName, const std::vector<siteFile>& files);

// The marker's name inside a site.
inline constexpr const char* kSiteMarker = ".scoreloft-site";

// The sentences of the refusals and failures (`folder` as the user gave it).
std::string refusalText(siteFolder state, const std::string& folder);
inline constexpr const char* kSiteWriteFailed = "Unable to write the web pages.  Check the disk.";
