#pragma once
// A set of command numbers (0..65535): the application's enabled commands.

#include <bitset>
#include <cstdint>
#include <initializer_list>

class TCommandSet {
 public:
  // `allEnabled` starts with every command in the set.
  explicit TCommandSet(bool allEnabled = false) { if (allEnabled) bits_.set(); }

  bool has(uint16_t cmd) const { return bits_.test(cmd); }
  void enableCmd(uint16_t cmd) { bits_.set(cmd); }
  void disableCmd(uint16_t cmd) { bits_.reset(cmd); }
  void enableCmd(std::initializer_list<uint16_t> cmds) { for (auto c : cmds) enableCmd(c); }
  void disableCmd(std::initializer_list<uint16_t> cmds) { for (auto c : cmds) disableCmd(c); }
  // Every command from `first` to `last` inclusive.
  void enableRange(uint16_t first, uint16_t last) { for (unsigned c = first; c <= last; ++c) bits_.set(c); }
  void disableRange(uint16_t first, uint16_t last) { for (unsigned c = first; c <= last; ++c) bits_.reset(c); }
  void enableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
  void disableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }
  bool isEmpty() const { return bits_.none(); }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<65536> bits_;
};
