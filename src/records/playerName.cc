#include "records/playerName.h"

#include <ostream>

#include "records/textIo.h"

int compareBytes(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

playerName::playerName(std::string_view last, std::string_view first)
    : lastName(cutText(last, lastNameMax)), firstName(cutText(first, firstNameMax)) {
  makeName();
}

void playerName::setLastName(std::string_view text) {
  lastName = cutText(text, lastNameMax);
  makeName();
}

void playerName::setFirstName(std::string_view text) {
  firstName = cutText(text, firstNameMax);
  makeName();
}

void playerName::buildDisplayName() const {
  displayName.assign(lastName).append(", ").append(firstName);
  if (displayName.size() > displayNameMax) displayName.resize(displayNameMax);
  displayNameBuilt = true;
}

std::string playerName::getFullName() const { return firstName + " " + lastName; }

std::string playerName::getFILastName() const {
  std::string text;
  if (!firstName.empty()) text.push_back(firstName[0]);
  return text + ". " + lastName;
}

std::string playerName::getLastFIName() const {
  std::string text = lastName + ", ";
  if (!firstName.empty()) text.push_back(firstName[0]);
  return text + ".";
}

int playerName::compare(const playerName& other) const {
  const int byLast = compareBytes(other.lastName, lastName);
  if (byLast != 0) return byLast;
  return compareBytes(other.firstName, firstName);
}

int playerName::compareS(std::string_view text) const { return compareBytes(text, getDisplayName()); }

std::ostream& operator<<(std::ostream& os, const playerName& name) {
  return os << '"' << name.getDisplayName() << "\" active " << name.active << " dataEntered "
            << name.dataEntered;
}
