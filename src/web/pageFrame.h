#pragma once
// What every page of the site shares: the document head (UTF-8, the phone
// viewport, the one style sheet, nothing loaded from elsewhere), the site's
// header with the team's name and its links, and the footer.

#include <string>

#include "web/htmlWriter.h"

struct pageFrame {
  std::string title;     // program text: the page's own title
  std::string teamName;  // program text
};

// Opens the page up to its <main> element.
void beginPage(htmlWriter& page, const pageFrame& frame);
// Closes <main> and the page.
void endPage(htmlWriter& page);

// The name of the style sheet every page links.
inline constexpr const char* kStyleSheetName = "style.css";
