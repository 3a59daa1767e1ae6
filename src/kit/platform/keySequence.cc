#include "kit/platform/keySequence.h"

#include <map>
#include <span>
#include <string_view>

namespace {

struct TKeyRow {
  std::string_view sequence;  // in a crossed table '_' stands for what says the modifiers
  TKey key;
};

struct TModifierMark {
  char mark;  // what stands for '_'
  TKey modifiers;
};

// xterm's modifier parameter: one more than the sum of Shift 1, Alt 2 and Ctrl 4.
constexpr TModifierMark kXtermModifiers[] = {
    {'2', kmShift},          {'3', kmAlt},          {'4', kmShift | kmAlt},          {'5', kmCtrl},
    {'6', kmCtrl | kmShift}, {'7', kmCtrl | kmAlt}, {'8', kmCtrl | kmShift | kmAlt},
};

// '~' alone, as every terminal ends the tilde keys; rxvt says Shift, Ctrl
// or both by the last byte instead.
constexpr TModifierMark kTildeModifiers[] = {{'~', 0}, {'$', kmShift}, {'^', kmCtrl}, {'@', kmCtrl | kmShift}};

// xterm's keys named by a letter, '_' the modifier parameter.
constexpr TKeyRow kXtermLetterRows[] = {
    {"[1;_A", kbUp},  {"[1;_B", kbDown}, {"[1;_C", kbRight}, {"[1;_D", kbLeft}, {"[1;_H", kbHome},
    {"[1;_F", kbEnd}, {"[1;_P", kbF1},   {"[1;_Q", kbF2},    {"[1;_R", kbF3},   {"[1;_S", kbF4},
};

// The same after SS3, as older xterms send them.
constexpr TKeyRow kSs3LetterRows[] = {
    {"O_A", kbUp},  {"O_B", kbDown}, {"O_C", kbRight}, {"O_D", kbLeft}, {"O_H", kbHome},
    {"O_F", kbEnd}, {"O_P", kbF1},   {"O_Q", kbF2},    {"O_R", kbF3},   {"O_S", kbF4},
};

// xterm's tilde keys, by their number, '_' the modifier parameter.
constexpr TKeyRow kXtermTildeRows[] = {
    {"[1;_~", kbHome}, {"[2;_~", kbIns},  {"[3;_~", kbDel},  {"[4;_~", kbEnd},  {"[5;_~", kbPgUp},
    {"[6;_~", kbPgDn}, {"[7;_~", kbHome}, {"[8;_~", kbEnd},  {"[11;_~", kbF1},  {"[12;_~", kbF2},
    {"[13;_~", kbF3},  {"[14;_~", kbF4},  {"[15;_~", kbF5},  {"[17;_~", kbF6},  {"[18;_~", kbF7},
    {"[19;_~", kbF8},  {"[20;_~", kbF9},  {"[21;_~", kbF10}, {"[23;_~", kbF11}, {"[24;_~", kbF12},
};

// The tilde keys without a parameter, '_' the last byte (kTildeModifiers).
constexpr TKeyRow kTildeRows[] = {
    {"[1_", kbHome}, {"[2_", kbIns}, {"[3_", kbDel}, {"[4_", kbEnd},  {"[5_", kbPgUp}, {"[6_", kbPgDn}, {"[7_", kbHome},
    {"[8_", kbEnd},  {"[11_", kbF1}, {"[12_", kbF2}, {"[13_", kbF3},  {"[14_", kbF4},  {"[15_", kbF5},  {"[17_", kbF6},
    {"[18_", kbF7},  {"[19_", kbF8}, {"[20_", kbF9}, {"[21_", kbF10}, {"[23_", kbF11}, {"[24_", kbF12},
};

// The keys without modifiers, after CSI and after SS3.
constexpr TKeyRow kPlainRows[] = {
    {"[A", kbUp},       {"[B", kbDown}, {"[C", kbRight}, {"[D", kbLeft},  {"[H", kbHome}, {"[F", kbEnd},
    {"[Z", kbShiftTab}, {"OA", kbUp},   {"OB", kbDown},  {"OC", kbRight}, {"OD", kbLeft}, {"OH", kbHome},
    {"OF", kbEnd},      {"OP", kbF1},   {"OQ", kbF2},    {"OR", kbF3},    {"OS", kbF4},
};

// The Linux console's F1..F5.
constexpr TKeyRow kLinuxRows[] = {{"[[A", kbF1}, {"[[B", kbF2}, {"[[C", kbF3}, {"[[D", kbF4}, {"[[E", kbF5}};

// rxvt's arrows with Shift, and with Ctrl.
constexpr TKeyRow kRxvtArrowRows[] = {
    {"[a", kbShiftUp},     {"[b", kbShiftDown},     {"[c", kbShiftRight}, {"[d", kbShiftLeft},
    {"Oa", kbUp | kmCtrl}, {"Ob", kbDown | kmCtrl}, {"Oc", kbCtrlRight},  {"Od", kbCtrlLeft},
};

using TSequenceMap = std::map<std::string, TKey, std::less<>>;

void add(TSequenceMap& map, std::span<const TKeyRow> rows) {
  for (const TKeyRow& row : rows) map.emplace(row.sequence, row.key);
}

// Adds every row of `rows` with '_' replaced by each mark of `modifiers`.
void addCrossed(TSequenceMap& map, std::span<const TKeyRow> rows, std::span<const TModifierMark> modifiers) {
  for (const TKeyRow& row : rows) {
    for (const TModifierMark& m : modifiers) {
      std::string seq(row.sequence);
      seq[seq.find('_')] = m.mark;
      map.emplace(std::move(seq), row.key | m.modifiers);
    }
  }
}

const TSequenceMap& sequenceMap() {
  static const TSequenceMap map = [] {
    TSequenceMap m;
    add(m, kPlainRows);
    add(m, kLinuxRows);
    add(m, kRxvtArrowRows);
    addCrossed(m, kXtermLetterRows, kXtermModifiers);
    addCrossed(m, kSs3LetterRows, kXtermModifiers);
    addCrossed(m, kXtermTildeRows, kXtermModifiers);
    addCrossed(m, kTildeRows, kTildeModifiers);
    return m;
  }();
  return map;
}

}  // namespace

TKey decodeKeySequence(const std::string& seq) {
  const TSequenceMap& map = sequenceMap();
  auto it = map.find(seq);
  return it == map.end() ? kbNoKey : it->second;
}

TKey xtermModifiers(int n) {
  for (const TModifierMark& m : kXtermModifiers)
    if (m.mark - '0' == n) return m.modifiers;
  return 0;
}

bool keySequenceEnds(const std::string& seq) {
  if (seq.size() < 2) return false;
  char last = seq.back();
  if (seq == "[[") return false;
  return (last >= 0x40 && last <= 0x7E) || last == '$';
}
