#pragma once
// TView: the base of everything on the screen. A view covers a rectangle of
// its owner (a TGroup), draws itself in draw(), reacts in handleEvent(), and
// may take part in a dialog's data record (dataSize/getData/setData) and its
// validation (valid). Colours are indexes into the view's palette, mapped up
// through the owners' palettes to an attribute byte (mapColor).
//
// Drawing: draw() is called by the application while it repaints the screen,
// back to front; writes made outside that pass are ignored. drawView() asks
// for a repaint, which the event loop makes once, before it waits for the
// next event: however many views change while one event is handled, the
// screen is updated once.

#include <cstdint>
#include <string_view>

#include "kit/commands.h"
#include "kit/dataRecord.h"
#include "kit/drawBuffer.h"
#include "kit/event.h"
#include "kit/palette.h"
#include "kit/rect.h"
#include "kit/viewFlags.h"

class TGroup;

// The attribute shown for a colour index no palette can map.
inline constexpr uint8_t kErrorAttr = 0xCF;

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Geometry, in the owner's coordinates.
  TRect getBounds() const { return TRect(origin, origin + size); }
  TRect getExtent() const { return TRect(0, 0, size.x, size.y); }
  void setBounds(const TRect& bounds);
  virtual void changeBounds(const TRect& bounds);
  // The bounds this view takes when its owner's size changes by `delta`.
  virtual void calcBounds(TRect& bounds, TPoint delta);
  virtual void sizeLimits(TPoint& min, TPoint& max);
  void locate(TRect bounds);  // setBounds within sizeLimits, then repaint
  void moveTo(int x, int y) { locate(TRect(x, y, x + size.x, y + size.y)); }
  void growTo(int x, int y) { locate(TRect(origin.x, origin.y, origin.x + x, origin.y + y)); }
  TPoint makeGlobal(TPoint local) const;
  TPoint makeLocal(TPoint global) const;
  bool mouseInView(TPoint global) const { return getExtent().contains(makeLocal(global)); }
  // Moves or resizes the view with the mouse (from a mouse-down event: until
  // the button is released, a key or another press; Esc then restores the
  // bounds, Enter keeps them and any other key or press is handled next) or
  // the keyboard (otherwise: arrows move, Shift+arrows resize, Enter keeps
  // the result, Esc restores the bounds).
  // `limits` (owner coordinates) bounds the parts named by dmLimit* flags.
  void dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // Drawing.
  virtual void draw();
  void drawView();
  // Copies the first w cells of `buf` into rows y..y+h-1 from column x.
  void writeLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  void writeChar(int x, int y, char32_t ch, uint8_t attr, int count);
  void writeStr(int x, int y, std::string_view text, uint8_t attr);
  virtual TPalette getPalette() const;
  // The attribute of colour `index` of this view.
  virtual uint8_t mapColor(int index) const;
  uint8_t getColor(int index) const { return mapColor(index); }
  // Darkens the cells of `globalRect` (a shadow), within this view's clip.
  void shadeRect(const TRect& globalRect, uint8_t attr);
  // The part of the screen this view may write to, in screen coordinates.
  TRect getClipRect() const;

  // Cursor (view coordinates).
  void setCursor(int x, int y) { cursor = {x, y}; }
  void showCursor() { setState(sfCursorVis, true); }
  void hideCursor() { setState(sfCursorVis, false); }
  void normalCursor() { setState(sfCursorIns, false); }
  void blockCursor() { setState(sfCursorIns, true); }

  // State.
  virtual void setState(uint16_t aState, bool enable);
  bool getState(uint16_t aState) const { return (state & aState) == aState; }
  void show() { if (!getState(sfVisible)) setState(sfVisible, true); }
  void hide() { if (getState(sfVisible)) setState(sfVisible, false); }
  // Makes this view the current one of its owner (when selectable).
  void select();
  // Selects this view and every owner up the chain: it gets the keys.
  bool focus();
  bool isSelectable() const;

  // Events.
  virtual void handleEvent(TEvent& event);
  // The view that hot letter `c` (upper case) of this view focuses or
  // presses, or null when this view has no such letter. Its group uses it to
  // tell a letter that one control has from one that several share.
  virtual TView* hotLetterTarget(char) { return nullptr; }
  // Whether this view's hot letter presses it (a button) rather than moving
  // the focus to it: Alt with a letter that several views share presses it.
  virtual bool pressedByHotLetter() const { return false; }
  void clearEvent(TEvent& event);
  virtual void getEvent(TEvent& event);
  virtual void putEvent(const TEvent& event);
  // Reads events until one in `mask` arrives; false when the tracking ends.
  // It ends at the release, and also at a key, a command or a press that
  // comes first, so that a release that never arrives cannot hold the
  // program. Ended that way, `event` becomes a release far outside every
  // view (nothing is chosen where the mouse happened to be) and the event
  // that ended it is kept in `interrupt` when one is given, else put back
  // to be handled next.
  bool mouseEvent(TEvent& event, uint16_t mask, TEvent* interrupt = nullptr);
  TPoint mouseLocal(const TEvent& event) const { return makeLocal(event.mouse.where); }
  // Whether the application's command set holds `command` (true without one).
  bool commandEnabled(uint16_t command) const;

  // Modal execution: execute() runs until endModal(command) and returns it.
  virtual uint16_t execute();
  virtual void endModal(uint16_t command);
  // The nearest modal view of the owner chain (this one included).
  TView* topView();

  // Validation: false vetoes `command` (OK, a focus change...).
  virtual bool valid(uint16_t command);

  // Data record exchange.
  virtual size_t dataSize();
  virtual void getData(TDataRecord& record);
  virtual void setData(TDataReader& record);
  void setRecord(const TDataRecord& record);
  TDataRecord record();

  virtual uint16_t getHelpCtx();

  // The next and previous view in the owner's insertion order (wrapping).
  TView* nextView() const;
  TView* prevView() const;

  TGroup* owner = nullptr;
  TPoint origin;
  TPoint size;
  TPoint cursor;
  uint8_t growMode = 0;
  uint8_t dragMode = dmLimitLoY;
  uint16_t state = sfVisible;
  uint16_t options = 0;
  uint16_t eventMask = evMouseDown | evKeyDown | evCommand;
  uint16_t helpCtx = hcNoContext;

 private:
  // dragView's two ways: after `press`, following the mouse until the drag
  // ends; otherwise by keys until Enter or Esc.
  void dragByMouse(const TEvent& press, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);
  void dragByKeys(uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);
};

// Sends an event straight to `receiver`; returns what the handler left in
// message.infoPtr when it handled it, else nullptr.
void* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);
