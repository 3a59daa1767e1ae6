#pragma once
// A dialog's data struct and its record, written once. A struct lists its
// fields in the insertion order of their controls:
//
//   template <class Self, class Visit> static void eachField(Self& self, Visit&& visit);
//
// and recordOf / dataOf turn it into a record and back: a text field adds
// its text, a 16-bit field a word (a signed one as its bit pattern).

#include <cstdint>
#include <string>

#include "kit/dataRecord.h"

namespace dialogRecord {

inline void put(TDataRecord& record, const std::string& text) { record.addText(text); }
inline void put(TDataRecord& record, std::uint16_t word) { record.addWord(word); }
inline void put(TDataRecord& record, std::int16_t word) { record.addWord(static_cast<std::uint16_t>(word)); }

inline void take(TDataReader& in, std::string& text) { text = in.nextText(); }
inline void take(TDataReader& in, std::uint16_t& word) { word = in.nextWord(); }
inline void take(TDataReader& in, std::int16_t& word) { word = static_cast<std::int16_t>(in.nextWord()); }

}  // namespace dialogRecord

// The record of `data`'s fields, in their listed order.
template <class Data>
TDataRecord recordOf(const Data& data) {
  TDataRecord record;
  Data::eachField(data, [&record](const auto& field) { dialogRecord::put(record, field); });
  return record;
}

// A struct whose fields are read in turn from `record`; a missing field or
// one of the wrong kind reads as 0 or an empty text.
template <class Data>
Data dataOf(const TDataRecord& record) {
  TDataReader in(record);
  Data data;
  Data::eachField(data, [&in](auto& field) { dialogRecord::take(in, field); });
  return data;
}
