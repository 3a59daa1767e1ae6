#pragma once
// Key codes. A printable key's code is its character (Latin-1, so it fits the
// byte strings the program stores); control keys keep their ASCII codes;
// every other key has a code above the character range, and a special key
// held with Shift, Alt or Ctrl carries a bit for each of them.

#include <cstdint>
#include <string_view>

using TKey = uint32_t;

inline constexpr TKey kbNoKey = 0;
inline constexpr TKey kbBack = 0x08;
inline constexpr TKey kbTab = 0x09;
inline constexpr TKey kbEnter = 0x0D;
inline constexpr TKey kbEsc = 0x1B;
inline constexpr TKey kbCtrlA = 0x01;  // Ctrl+letter is 1..26
inline constexpr TKey kbCtrlY = 0x19;

inline constexpr TKey kbSpecial = 0x110000;
inline constexpr TKey kbUp = kbSpecial + 1;
inline constexpr TKey kbDown = kbSpecial + 2;
inline constexpr TKey kbLeft = kbSpecial + 3;
inline constexpr TKey kbRight = kbSpecial + 4;
inline constexpr TKey kbHome = kbSpecial + 5;
inline constexpr TKey kbEnd = kbSpecial + 6;
inline constexpr TKey kbPgUp = kbSpecial + 7;
inline constexpr TKey kbPgDn = kbSpecial + 8;
inline constexpr TKey kbIns = kbSpecial + 9;
inline constexpr TKey kbDel = kbSpecial + 10;
inline constexpr TKey kbShiftTab = kbSpecial + 11;
inline constexpr TKey kbAltBack = kbSpecial + 12;
inline constexpr TKey kbF1 = kbSpecial + 0x40;  // F1..F12 are consecutive
inline constexpr TKey kbF2 = kbF1 + 1;
inline constexpr TKey kbF3 = kbF1 + 2;
inline constexpr TKey kbF4 = kbF1 + 3;
inline constexpr TKey kbF5 = kbF1 + 4;
inline constexpr TKey kbF6 = kbF1 + 5;
inline constexpr TKey kbF7 = kbF1 + 6;
inline constexpr TKey kbF8 = kbF1 + 7;
inline constexpr TKey kbF9 = kbF1 + 8;
inline constexpr TKey kbF10 = kbF1 + 9;
inline constexpr TKey kbF11 = kbF1 + 10;
inline constexpr TKey kbF12 = kbF1 + 11;

// The arrows, Home, End, PgUp, PgDn, Ins, Del and F1..F12 with Shift, Alt
// or Ctrl held: the key's code with a bit for each modifier, so that every
// combination has a code (kbUp | kmCtrl | kmShift is Ctrl+Shift+Up).
inline constexpr TKey kmShift = 0x01000000;
inline constexpr TKey kmAlt = 0x02000000;
inline constexpr TKey kmCtrl = 0x04000000;
inline constexpr TKey kmModifiers = kmShift | kmAlt | kmCtrl;

// The key without its modifiers, and the modifiers alone.
inline constexpr TKey unmodifiedKey(TKey key) { return key & ~kmModifiers; }
inline constexpr TKey keyModifiers(TKey key) { return key & kmModifiers; }
// True for a key that takes modifiers (with or without some already).
inline constexpr bool takesModifiers(TKey key) {
  TKey k = unmodifiedKey(key);
  return (k >= kbUp && k <= kbDel) || (k >= kbF1 && k <= kbF12);
}

inline constexpr TKey kbShiftUp = kbUp | kmShift;
inline constexpr TKey kbShiftDown = kbDown | kmShift;
inline constexpr TKey kbShiftLeft = kbLeft | kmShift;
inline constexpr TKey kbShiftRight = kbRight | kmShift;
inline constexpr TKey kbShiftHome = kbHome | kmShift;
inline constexpr TKey kbShiftEnd = kbEnd | kmShift;
inline constexpr TKey kbCtrlLeft = kbLeft | kmCtrl;
inline constexpr TKey kbCtrlRight = kbRight | kmCtrl;
inline constexpr TKey kbCtrlHome = kbHome | kmCtrl;
inline constexpr TKey kbCtrlEnd = kbEnd | kmCtrl;
inline constexpr TKey kbCtrlPgUp = kbPgUp | kmCtrl;
inline constexpr TKey kbCtrlPgDn = kbPgDn | kmCtrl;
inline constexpr TKey kbAltF1 = kbF1 | kmAlt;
inline constexpr TKey kbAltF3 = kbF3 | kmAlt;
inline constexpr TKey kbCtrlF5 = kbF5 | kmCtrl;

inline constexpr TKey kbAltA = kbSpecial + 0x80;  // Alt+A..Alt+Z are consecutive
inline constexpr TKey kbAlt0 = kbSpecial + 0xA0;  // Alt+0..Alt+9 are consecutive
inline constexpr TKey kbAltSpace = kbSpecial + 0xAA;

inline constexpr TKey altLetter(char c) {
  return (c >= 'a' && c <= 'z') ? kbAltA + (c - 'a') : (c >= 'A' && c <= 'Z') ? kbAltA + (c - 'A') : kbNoKey;
}
inline constexpr TKey kbAltB = altLetter('B');
inline constexpr TKey kbAltC = altLetter('C');
inline constexpr TKey kbAltD = altLetter('D');
inline constexpr TKey kbAltE = altLetter('E');
inline constexpr TKey kbAltF = altLetter('F');
inline constexpr TKey kbAltG = altLetter('G');
inline constexpr TKey kbAltH = altLetter('H');
inline constexpr TKey kbAltI = altLetter('I');
inline constexpr TKey kbAltJ = altLetter('J');
inline constexpr TKey kbAltK = altLetter('K');
inline constexpr TKey kbAltL = altLetter('L');
inline constexpr TKey kbAltM = altLetter('M');
inline constexpr TKey kbAltN = altLetter('N');
inline constexpr TKey kbAltO = altLetter('O');
inline constexpr TKey kbAltP = altLetter('P');
inline constexpr TKey kbAltQ = altLetter('Q');
inline constexpr TKey kbAltR = altLetter('R');
inline constexpr TKey kbAltS = altLetter('S');
inline constexpr TKey kbAltT = altLetter('T');
inline constexpr TKey kbAltU = altLetter('U');
inline constexpr TKey kbAltV = altLetter('V');
inline constexpr TKey kbAltW = altLetter('W');
inline constexpr TKey kbAltX = altLetter('X');
inline constexpr TKey kbAltY = altLetter('Y');
inline constexpr TKey kbAltZ = altLetter('Z');

// The Alt key code of a letter or digit (kbNoKey for other characters).
TKey getAltCode(char32_t c);
// The upper-case letter or digit of an Alt key code, 0 when it is none.
char getAltChar(TKey key);
// True for a key that is a typed character (blank included).
inline constexpr bool isCharKey(TKey key) { return key >= 0x20 && key < 0x100 && key != 0x7F; }
// A readable name for messages and test output ("Alt-X", "F1", "'a'",
// "Ctrl-Shift-Right").
std::string_view keyName(TKey key);
