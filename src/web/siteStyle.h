#pragma once
// The one style sheet of the site: a plain layout that reads well on a
// screen, narrows to one column on a phone, and prints in black on white
// without the links and charts' colours. It loads nothing from elsewhere.

#include <string_view>

std::string_view siteStyleSheet();
