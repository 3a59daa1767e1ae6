#include "web/siteFiles.h"

#include "web/pageFrame.h"
#include "web/pages.h"
#include "web/siteStyle.h"

std::vector<siteFile> buildSite(const seasonSite& site) {
  std::vector<siteFile> files;
  files.reserve(2 + site.games.size() + site.players.size());
  files.push_back({"index.html", indexPage(site)});
  files.push_back({kStyleSheetName, std::string(siteStyleSheet())});
  for (std::size_t g = 0; g < site.games.size(); ++g)
    if (!site.games[g].page.empty()) files.push_back({site.games[g].page, gamePage(site, g)});
  for (std::size_t p = 0; p < site.players.size(); ++p) files.push_back({site.players[p].page, playerPage(site, p)});
  return files;
}
