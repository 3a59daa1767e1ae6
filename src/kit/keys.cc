#include "kit/keys.h"

#include <string>

TKey getAltCode(char32_t c) {
  if (c >= 'a' && c <= 'z') return kbAltA + (c - 'a');
  if (c >= 'A' && c <= 'Z') return kbAltA + (c - 'A');
  if (c >= '0' && c <= '9') return kbAlt0 + (c - '0');
  if (c == ' ') return kbAltSpace;
  return kbNoKey;
}

char getAltChar(TKey key) {
  if (key >= kbAltA && key < kbAltA + 26) return static_cast<char>('A' + (key - kbAltA));
  if (key >= kbAlt0 && key < kbAlt0 + 10) return static_cast<char>('0' + (key - kbAlt0));
  return 0;
}

std::string_view keyName(TKey key) {
  static thread_local std::string name;
  struct Named { TKey key; const char* name; };
  static const Named named[] = {
      {kbBack, "Backspace"}, {kbTab, "Tab"},   {kbEnter, "Enter"},        {kbEsc, "Esc"},
      {kbUp, "Up"},          {kbDown, "Down"}, {kbLeft, "Left"},          {kbRight, "Right"},
      {kbHome, "Home"},      {kbEnd, "End"},   {kbPgUp, "PgUp"},          {kbPgDn, "PgDn"},
      {kbIns, "Ins"},        {kbDel, "Del"},   {kbShiftTab, "Shift-Tab"}, {kbAltBack, "Alt-Backspace"}};
  if (TKey mods = keyModifiers(key); mods && takesModifiers(key)) {
    std::string prefix;
    if (mods & kmCtrl) prefix += "Ctrl-";
    if (mods & kmAlt) prefix += "Alt-";
    if (mods & kmShift) prefix += "Shift-";
    name = prefix + std::string(keyName(unmodifiedKey(key)));
    return name;
  }
  for (const auto& n : named)
    if (n.key == key) return n.name;
  if (key >= kbF1 && key <= kbF12) name = "F" + std::to_string(key - kbF1 + 1);
  else if (char c = getAltChar(key)) name = std::string("Alt-") + c;
  else if (key == kbAltSpace) name = "Alt-Space";
  else if (key >= 1 && key <= 26) name = std::string("Ctrl-") + static_cast<char>('A' + key - 1);
  else if (isCharKey(key)) name = std::string("'") + static_cast<char>(key) + "'";
  else name = "key " + std::to_string(key);
  return name;
}
