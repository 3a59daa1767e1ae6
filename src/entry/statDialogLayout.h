#pragma once
// The five statistics dialogs as data: the four of a player (hitting and
// running, fielding, catching, pitching) and the opponent's. One builder
// (tStatDialog.h) makes every one of them from its layout.
//
// Rectangles are in dialog coordinates. A field's label text and range come
// from the slot tables of the records (statSlotInfoOf / opntSlotInfoOf).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/rect.h"

// Every member has a default, so that a table names only what it sets:
//   statDialogLayout{.title = "Enter Catching Stats", .bounds = TRect(21, 4, 59, 15), ...}

struct fieldLayout {
  std::size_t slot = 0;  // the statSlot or opntSlot the field edits
  TRect label{};
  TRect field{};
};

// A group caption, inserted just before the field with index beforeField.
struct headingLayout {
  std::size_t beforeField = 0;
  const char* text = "";
  TRect bounds{};
};

// A radio group after the fields, with its label.
struct radioLayout {
  const char* label = "";
  TRect labelBounds{};
  TRect bounds{};
  std::vector<std::string> items{};
};

struct statDialogLayout {
  const char* title = "";
  TRect bounds{};  // on the desktop
  std::uint16_t helpCtx = 0;
  const char* namePrefix = "";  // "Player: " or "Opponent: "
  int nameCentre = 0;           // the column the name line is centred on (line 2)
  bool opponent = false;        // the fields are opponent slots
  std::vector<headingLayout> headings{};
  std::vector<fieldLayout> fields{};  // in insertion order, which is the record's
  std::vector<radioLayout> radios{};
  TRect ok{};
  TRect cancel{};
};

const statDialogLayout& hittingLayout();
const statDialogLayout& fieldingLayout();
const statDialogLayout& catchingLayout();
const statDialogLayout& pitchingLayout();
const statDialogLayout& opponentLayout();

// A field's label text and largest value.
const char* fieldLabel(const statDialogLayout& layout, std::size_t slot);
std::uint16_t fieldMax(const statDialogLayout& layout, std::size_t slot);
