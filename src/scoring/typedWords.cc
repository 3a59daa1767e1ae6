#include "scoring/typedWords.h"

std::vector<std::string_view> typedWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  const auto blank = [&text](std::size_t i) { return text[i] == ' ' || text[i] == '\t'; };
  while (at < text.size()) {
    while (at < text.size() && blank(at)) ++at;
    const std::size_t start = at;
    while (at < text.size() && !blank(at)) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

std::string joinedWords(const std::vector<std::string_view>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) text += ' ';
    text += words[i];
  }
  return text;
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}
