/*
 * Translates the characters that follow Esc in a terminal's key sequence into a key code. The last
 * character selects the key, or as '~' leaves that to the first number; a second number after a
 * semicolon is the modifier. Unknown sequences give kbNoKey.
 */
#include "kit/platform/keySequence.h"

#include <cstdlib>

TKey decodeKeySequence(const std::string& seq) {
  if (seq.size() < 2) return kbNoKey;
  char final = seq.back();
  int first = 0, modifier = 1;
  if (seq[0] == '[') {
    // For "[1;5C" params is "1;5", so first is 1 and modifier 5, which makes kbCtrlRight; without
    // numbers, as in "[A", first is 0 and modifier stays 1.
    std::string params = seq.substr(1, seq.size() - 2);
    size_t semi = params.find(';');
    first = std::atoi(params.substr(0, semi).c_str());
    if (semi != std::string::npos) modifier = std::atoi(params.substr(semi + 1).c_str());
  }
  // Other modifiers, such as 6 for Ctrl and Shift together, leave all three false and give the
  // plain key.
  bool shift = modifier == 2, alt = modifier == 3, ctrl = modifier == 5;
  switch (final) {
    case 'A': return shift ? kbShiftUp : kbUp;
    case 'B': return shift ? kbShiftDown : kbDown;
    case 'C': return shift ? kbShiftRight : ctrl ? kbCtrlRight : kbRight;
    case 'D': return shift ? kbShiftLeft : ctrl ? kbCtrlLeft : kbLeft;
    case 'H': return shift ? kbShiftHome : ctrl ? kbCtrlHome : kbHome;
    case 'F': return shift ? kbShiftEnd : ctrl ? kbCtrlEnd : kbEnd;
    case 'Z': return kbShiftTab;
    case 'P': return alt ? kbAltF1 : kbF1;
    case 'Q': return kbF2;
    case 'R': return kbF3;
    case 'S': return kbF4;
    case '~':
      switch (first) {
        case 1: case 7: return shift ? kbShiftHome : ctrl ? kbCtrlHome : kbHome;
        case 4: case 8: return shift ? kbShiftEnd : ctrl ? kbCtrlEnd : kbEnd;
        case 2: return kbIns;
        case 3: return kbDel;
        case 5: return ctrl ? kbCtrlPgUp : kbPgUp;
        case 6: return ctrl ? kbCtrlPgDn : kbPgDn;
        case 11: return alt ? kbAltF1 : kbF1;
        case 12: return kbF2;
        case 13: return kbF3;
        case 14: return kbF4;
        case 15: return kbF5;
        case 17: return kbF6;
        case 18: return kbF7;
        case 19: return kbF8;
        case 20: return kbF9;
        case 21: return kbF10;
        case 23: return kbF11;
        case 24: return kbF12;
        default: return kbNoKey;
      }
    default:
      return kbNoKey;
  }
}

