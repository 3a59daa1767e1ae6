#include "records/stringToName.h"

void stringToName(std::string_view text, std::string& last, std::string& first) {
  last.clear();
  first.clear();
  std::size_t i = 0;
  while (i < text.size() && text[i] != ',' && last.size() < 21) last.push_back(text[i++]);
  while (i < text.size() && (text[i] == ',' || text[i] == ' ')) ++i;
  while (i < text.size() && first.size() < 11) first.push_back(text[i++]);
}
