#pragma once
// A player's names and the two flags every roster entry carries. Players are
// identified by last and first name, compared byte by byte; the display name
// "Last, First" is the key of every player list shown to the user.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class playerName {
 public:
  static constexpr std::size_t lastNameMax = 20;
  static constexpr std::size_t firstNameMax = 10;
  static constexpr std::size_t displayNameMax = 32;

  playerName() = default;
  // Keeps at most 20 characters of `last` and 10 of `first`.
  playerName(std::string_view last, std::string_view first);
  virtual ~playerName() = default;
  playerName(const playerName&) = default;
  playerName& operator=(const playerName&) = default;

  const std::string& getLastName() const { return lastName; }
  const std::string& getFirstName() const { return firstName; }
  // Built at the first call after the names changed: most records read
  // from a file are found by their names alone.
  const std::string& getDisplayName() const {
    if (!displayNameBuilt) buildDisplayName();
    return displayName;
  }
  void setLastName(std::string_view text);
  void setFirstName(std::string_view text);
  // The display name is last name, ", ", first name again, at the next
  // getDisplayName().
  void makeName() { displayNameBuilt = false; }

  // "John Smith"; with no first name the text starts with the blank.
  std::string getFullName() const;
  // "J. Smith"; with no first name the text starts with the full stop.
  std::string getFILastName() const;
  // "Smith, J."; with no first name ", " is followed by the full stop.
  std::string getLastFIName() const;

  // 0 exactly when both names are equal byte for byte; otherwise negative
  // when `other` sorts first (last name, then first name, unsigned bytes).
  int compare(const playerName& other) const;
  // 0 exactly when `text` equals the display name.
  int compareS(std::string_view text) const;
  bool sameNames(const playerName& other) const { return lastName == other.lastName && firstName == other.firstName; }

  std::int16_t active = 1;
  std::int16_t dataEntered = 0;

 protected:
  std::string lastName;
  std::string firstName;

 private:
  void buildDisplayName() const;

  mutable std::string displayName = ", ";
  mutable bool displayNameBuilt = true;
};

// Byte-wise comparison of two texts as unsigned characters; a text that is a
// prefix of another sorts first.
int compareBytes(std::string_view a, std::string_view b);

std::ostream& operator<<(std::ostream& os, const playerName& name);
