#pragma once
// Expected report texts kept in tests/reports/golden/, written with plain
// newlines and compared in the report stream's line-end form.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "reportTestText.h"

inline std::string golden(const std::string& name) {
  const char* root = std::getenv("SCORELOFT_SOURCE_DIR");
  std::string path = std::string(root ? root : SCORELOFT_SOURCE_DIR) + "/tests/reports/golden/" + name;
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return "(missing golden file " + path + ")";
  return reportEnds(text);
}
