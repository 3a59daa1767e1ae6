#pragma once
// The flag words of a view: state (sf), options (of), grow mode (gf) and
// drag mode (dm).

#include <cstdint>

// state: what the view is now.
enum : uint16_t {
  sfVisible = 0x0001,
  sfCursorVis = 0x0002,
  sfCursorIns = 0x0004,   // block cursor: overwrite mode
  sfShadow = 0x0008,
  sfActive = 0x0010,      // inside the active (modal or selected) window
  sfSelected = 0x0020,    // the current view of its owner
  sfFocused = 0x0040,     // selected and every owner selected: gets the keys
  sfDragging = 0x0080,
  sfDisabled = 0x0100,
  sfModal = 0x0200,
  sfDefault = 0x0400,
  sfExposed = 0x0800,     // inserted in a visible chain up to the application
};

// options: how the view wants to be treated.
enum : uint16_t {
  ofSelectable = 0x0001,  // can take the focus (Tab, click)
  ofTopSelect = 0x0002,   // selecting it brings it to the front
  ofFirstClick = 0x0004,  // the click that selects it is also handled by it
  ofFramed = 0x0008,
  ofPreProcess = 0x0010,  // sees focused events before the focused view
  ofPostProcess = 0x0020, // sees focused events the focused view left
  ofBuffered = 0x0040,
  ofTileable = 0x0080,
  ofCenterX = 0x0100,
  ofCenterY = 0x0200,
  ofCentered = 0x0300,
  ofValidate = 0x0400,
};

// growMode: which edges follow the owner's lower-right corner when it resizes.
enum : uint8_t {
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,
};

// dragMode: how the view may be moved or resized.
enum : uint8_t {
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};
