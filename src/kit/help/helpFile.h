#pragma once
// THelpFile: the reader of a compiled help file (HELP.HLP). It trusts nothing
// in the file: a truncated, empty or hostile file is refused or gives the
// "no help" topic, never a crash, and nothing is allocated beyond the size of
// the bytes read (themselves capped at kMaxSize).

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "kit/help/helpTopic.h"

class THelpFile {
 public:
  static constexpr size_t kMaxSize = 4u << 20;

  THelpFile() = default;

  // Reads the whole stream. False (and no topics) when it is longer than
  // kMaxSize or its header or index is not that of a help file.
  bool read(std::istream& in);
  bool load(std::string bytes);
  bool ok() const { return ok_; }

  // Whether `context` has a readable topic.
  bool hasTopic(uint16_t context) const;
  // The topic of `context`; noHelpTopic() when the file lacks it or the
  // topic cannot be read.
  THelpTopic topic(uint16_t context) const;
  // The contexts of the index, ascending.
  std::vector<uint16_t> contexts() const;

  // The topic shown for a context without help.
  static THelpTopic noHelpTopic();

 private:
  struct Entry {
    uint16_t context;
    uint16_t topic;
  };
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  bool decode(uint16_t context, THelpTopic& out) const;

  std::string bytes_;
  std::vector<Entry> index_;
  std::vector<Span> topics_;
  bool ok_ = false;
};
