#include "scoring/eventRecord.h"

#include <array>
#include <charconv>

namespace {

struct typeRule {
  recordType type;
  std::string_view name;
  std::size_t fewest, most;  // fields after the type
};

// The record types and how many fields each takes. A comment may hold
// commas of its own, so it takes any number.
constexpr std::array<typeRule, 16> kTypes = {{
    {recordType::id, "id", 1, 1},
    {recordType::version, "version", 1, 1},
    {recordType::info, "info", 1, 2},
    {recordType::start, "start", 5, 5},
    {recordType::sub, "sub", 5, 5},
    {recordType::play, "play", 6, 6},
    {recordType::com, "com", 1, 1000},
    {recordType::data, "data", 3, 3},
    {recordType::badj, "badj", 2, 2},
    {recordType::padj, "padj", 2, 2},
    {recordType::ladj, "ladj", 2, 2},
    {recordType::radj, "radj", 2, 2},
    {recordType::presadj, "presadj", 2, 2},
    {recordType::stat, "stat", 6, 22},
    {recordType::line, "line", 2, 1000},
    {recordType::event, "event", 2, 1000},
}};

// The kinds of stat record, each with its fields after the type (its kind
// the first of them) and where its side is.
struct statKind {
  std::string_view name;
  std::size_t fields, sideField;
};
constexpr statKind kStatKinds[] = {
    {"bline", 22, 2},   // bline,id,side,slot,seq and 17 batting figures
    {"phline", 21, 3},  // phline,id,inning,side and the 17 figures of a pinch hitter
    {"prline", 7, 3},   // prline,id,inning,side,r,sb,cs: a pinch runner
    {"dline", 12, 2},   // dline,id,side,seq,position,outs in the field,po,a,e,dp,tp,pb
    {"pline", 21, 2},   // pline,id,side,seq and 17 pitching figures
    {"tline", 6, 1},    // tline,side,left on base,team earned runs,dp,tp
};

// Why a stat record is not one of its kind; "" for a sound one.
std::string statFault(const eventRecord& record) {
  const std::string& kind = record.field(0);
  for (const statKind& k : kStatKinds) {
    if (k.name != kind) continue;
    if (record.fields.size() != k.fields)
      return "a stat," + kind + " record has " + std::to_string(k.fields) + " fields after its type, this one has " +
             std::to_string(record.fields.size()) + ".";
    const std::string& sideText = record.field(k.sideField);
    if (sideText != "0" && sideText != "1") return "the side \"" + sideText + "\" is not a number from 0 to 1.";
    return {};
  }
  return "\"stat," + kind + "\" is not a kind of stat record.";
}

const typeRule* ruleOf(std::string_view name) {
  for (const typeRule& rule : kTypes)
    if (rule.name == name) return &rule;
  return nullptr;
}

// The whole text as a number.
bool readNumber(const std::string& text, unsigned& value) {
  const char* end = text.data() + text.size();
  auto [stop, status] = std::from_chars(text.data(), end, value);
  return !text.empty() && status == std::errc() && stop == end;
}

bool numberIn(const std::string& text, unsigned low, unsigned high) {
  unsigned value = 0;
  return readNumber(text, value) && value >= low && value <= high;
}

// The numbers a record type wants: field index, range and what it is.
struct numberRule {
  recordType type;
  std::size_t field;
  unsigned low, high;
  const char* what;
};
constexpr numberRule kNumbers[] = {
    {recordType::play, 0, 1, 99, "inning"},
    {recordType::play, 1, 0, 1, "side"},
    {recordType::start, 2, 0, 1, "side"},
    {recordType::start, 3, 0, 9, "batting slot"},
    {recordType::start, 4, 1, 10, "position"},
    {recordType::sub, 2, 0, 1, "side"},
    {recordType::sub, 3, 0, 9, "batting slot"},
    {recordType::sub, 4, 1, 12, "position"},
    {recordType::data, 2, 0, 99, "number of earned runs"},
    {recordType::ladj, 0, 0, 1, "side"},
    {recordType::ladj, 1, 1, 9, "batting slot"},
    {recordType::radj, 1, 1, 3, "base"},
    {recordType::presadj, 1, 1, 3, "base"},
    {recordType::line, 0, 0, 1, "side"},
};

// Why a line's first word is not a record type.
std::string unknownTypeReason(const std::string& type) {
  if (type.empty()) return "the line has no record type.";
  return "\"" + type + "\" is not a record type.";
}

bool needsQuotes(const eventRecord& record, std::size_t field) {
  if (record.type == recordType::com) return true;
  if ((record.type == recordType::start || record.type == recordType::sub) && field == 1) return true;
  return record.fields[field].find_first_of(",\"") != std::string::npos;
}

}  // namespace

const std::string& eventRecord::field(std::size_t index) const {
  static const std::string empty;
  return index < fields.size() ? fields[index] : empty;
}

unsigned eventRecord::number(std::size_t index) const {
  unsigned value = 0;
  return readNumber(field(index), value) ? value : 0;
}

std::string_view recordTypeName(recordType type) {
  for (const typeRule& rule : kTypes)
    if (rule.type == type) return rule.name;
  return "?";
}

recordRead parseRecord(std::string_view line, std::uint32_t lineNumber) {
  recordRead read;
  read.record.line = lineNumber;
  read.error.line = lineNumber;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);

  std::vector<std::string> parts(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        parts.back() += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  if (quoted) {
    read.error.reason = "a quote is not closed.";
    return read;
  }
  const typeRule* rule = ruleOf(parts.front());
  if (rule == nullptr) {
    read.error.reason = unknownTypeReason(parts.front());
    return read;
  }
  read.record.type = rule->type;
  read.record.fields.assign(std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
  read.error.reason = recordFault(read.record);
  if (!read.error.reason.empty()) return read;
  if (rule->type == recordType::info && read.record.fields.size() == 1) read.record.fields.emplace_back();
  return read;
}

std::string recordFault(const eventRecord& record) {
  const typeRule* rule = nullptr;
  for (const typeRule& r : kTypes)
    if (r.type == record.type) rule = &r;
  if (rule == nullptr) return "the record has no type.";
  const std::size_t count = record.fields.size();
  if (count < rule->fewest || count > rule->most) {
    const std::size_t wanted = count < rule->fewest ? rule->fewest : rule->most;
    return "a" + std::string(rule->type == recordType::id || rule->type == recordType::info ? "n " : " ") +
           std::string(rule->name) + " record has " + std::to_string(wanted) + " field" + (wanted == 1 ? "" : "s") +
           " after its type, this one has " + std::to_string(count) + ".";
  }
  // A line end inside a field would not survive being written and read again.
  for (const std::string& text : record.fields)
    if (text.find_first_of("\r\n") != std::string::npos) return "a field holds a line break.";
  for (const numberRule& number : kNumbers) {
    if (number.type != rule->type) continue;
    const std::string& text = record.fields[number.field];
    if (!numberIn(text, number.low, number.high))
      return "the " + std::string(number.what) + " \"" + text + "\" is not a number from " +
             std::to_string(number.low) + " to " + std::to_string(number.high) + ".";
  }
  if (rule->type == recordType::stat) return statFault(record);
  return {};
}

std::string formatRecord(const eventRecord& record) {
  std::string line(recordTypeName(record.type));
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    line += ',';
    if (!needsQuotes(record, i)) {
      line += record.fields[i];
      continue;
    }
    line += '"';
    for (char c : record.fields[i]) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

eventRecord makeRecord(recordType type, std::vector<std::string> fields) {
  eventRecord record;
  record.type = type;
  record.fields = std::move(fields);
  return record;
}
