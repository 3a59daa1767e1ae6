#pragma once
// The files of the season's site, written in memory: the index, one page
// per played game and per roster player, and the style sheet.

#include <string>
#include <vector>

#include "web/siteModel.h"

struct siteFile {
  std::string name;   // a plain file name, no folder
  std::string bytes;  // UTF-8
};

// Every file of the site, the index first.
std::vector<siteFile> buildSite(const seasonSite& site);
