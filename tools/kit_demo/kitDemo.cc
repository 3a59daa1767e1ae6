// The kit's controls in a real terminal: one dialog with every control, the
// message boxes, a menu with greyed items and the status line. Run it under
// tmux or any xterm-like terminal; Alt-X leaves.

#include <optional>
#include <string>
#include <string_view>

#include "kit/application.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/menuBar.h"
#include "kit/messageBox.h"
#include "kit/radioButtons.h"
#include "kit/staticText.h"
#include "kit/statusLine.h"
#include "windowsDemo.h"

namespace {

// Numbers run on from 1000, so cmGreyed is 1006. The Windows menu's commands start at 1100, and
// handleEvent tells the two groups apart by number alone, so new entries here must stay below
// that.
enum : uint16_t {
  cmControls = 1000,
  cmErrorBox,
  cmWarningBox,
  cmInfoBox,
  cmConfirmBox,
  cmToggleGrey,
  cmGreyed,
};

// The name of the last key read, on the right of the status line, to see
// what the terminal delivers.
class TKeyView : public TView {
 public:
  explicit TKeyView(const TRect& r) : TView(r) {}
  void draw() override {
    TDrawBuffer b(size.x);
    // The whole row is blanked before the text goes in; otherwise the tail of a longer key name
    // would stay visible behind a shorter one.
    b.moveChar(0, U' ', getColor(2), size.x);
    b.moveStr(0, text, getColor(2), size.x);
    writeLine(0, 0, size.x, 1, b);
  }
  void show(const std::string& t) {
    // The text is stored rather than just written, because draw can be called again at any time
    // and has to reproduce it.
    text = t;
    drawView();
  }
  std::string text;
};

class KitDemo : public TApplication {
 public:
  explicit KitDemo(std::optional<TScreenMode> mode)
      : TApplication(TProgramHooks{&KitDemo::statusLineHook, &KitDemo::menuBarHook, nullptr}, mode) {
    // The item starts out greyed; cmToggleGrey switches it on and off later.
    disableCommand(cmGreyed);
    TRect r = getExtent();
    // The bottom and right edges of a rectangle are exclusive, so on an 80 by 25 screen this
    // covers columns 52 to 79 of row 24.
    keys = new TKeyView(TRect(r.b.x - 28, r.b.y - 1, r.b.x, r.b.y));
    // All four edges follow the lower right corner, so the view keeps its size and stays in that
    // corner when the screen changes size.
    keys->growMode = gfGrowLoX | gfGrowHiX | gfGrowLoY | gfGrowHiY;
    insert(keys);
  }

  // Looks at each event after the base class has fetched it and leaves it unchanged, so normal
  // handling goes on. A key press is compared exactly, while evMouse is a mask covering several
  // kinds of mouse event.
  void getEvent(TEvent& event) override {
    TApplication::getEvent(event);
    if (event.what == evKeyDown) keys->show("Key: " + std::string(keyName(event.keyDown.keyCode)));
    else if (event.what & evMouse)
      keys->show("Mouse " + std::to_string(event.mouse.where.x) + "," + std::to_string(event.mouse.where.y) +
                 (event.mouse.doubleClick ? " double" : "") + (event.what == evMouseAuto ? " auto" : ""));
  }

  static TMenuBar* menuBarHook(TRect r) {
    r.b.y = r.a.y + 1;
    TMenu dialogs;
    // The "F2" is only the text shown beside the item: kbNoKey binds nothing here, and the key
    // itself reaches cmControls through the status line.
    dialogs.item("~C~ontrols...", cmControls, kbNoKey, 100, "F2")
        .separator()
        .item("~G~reyed item", cmGreyed, kbNoKey, 101)
        .item("~T~oggle grey", cmToggleGrey, kbNoKey, 102)
        .separator()
        .item("E~x~it", cmQuit, kbAltX, 103, "Alt-X");
    TMenu boxes;
    boxes.item("~E~rror...", cmErrorBox)
        .item("~W~arning...", cmWarningBox)
        .item("~I~nformation...", cmInfoBox)
        .item("~C~onfirmation...", cmConfirmBox);
    TMenu bar;
    // The submenus are moved into the bar, so dialogs and boxes must not be used after this.
    bar.subMenu("~D~ialogs", std::move(dialogs)).subMenu("~M~essages", std::move(boxes))
        .subMenu("~W~indows", windowsDemoMenu());
    return new TMenuBar(r, std::move(bar));
  }

  static TStatusLine* statusLineHook(TRect r) {
    r.a.y = r.b.y - 1;
    // One definition spans the help contexts 0 to 0xFFFF, so the same items show whatever has the
    // focus.
    return new TStatusLine(r, {TStatusDef(0, 0xFFFF, {TStatusItem("", kbF10, cmMenu),
                                                      TStatusItem("~F2~ Controls", kbF2, cmControls),
                                                      TStatusItem("~F1~ Help", kbF1, cmHelp),
                                                      TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit)})});
  }

  void handleEvent(TEvent& event) override {
    // The base class goes first and deals with the standard commands; what is still an evCommand
    // afterwards is looked at here.
    TApplication::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
      case cmControls: controls(); break;
      case cmErrorBox: messageBox("Unable to update team information.  Check the disk.", mfError | mfOKButton); break;
      case cmWarningBox:
        messageBox("All statistics for the team \"Tigers\" will be removed.  Continue?", mfWarning | mfOKCancel);
        break;
      case cmInfoBox: messageBox("There are no teams in this directory.", mfInformation | mfOKButton); break;
      case cmConfirmBox: {
        uint16_t c = messageBox("Did Tigers bat first?  ", mfConfirmation | mfYesButton | mfNoButton);
        // A result that is neither cmYes nor cmNo means the box was closed without an answer.
        messageBox(c == cmYes ? "You chose Yes." : c == cmNo ? "You chose No." : "You closed the box.",
                   mfInformation | mfOKButton);
        break;
      }
      case cmToggleGrey:
        if (commandEnabled(cmGreyed)) disableCommand(cmGreyed); else enableCommand(cmGreyed);
        break;
      case cmGreyed: messageBox("The greyed item is enabled now.", mfInformation | mfOKButton); break;
      case cmHelp: messageBox("Help context " + std::to_string(getHelpCtx()) + ".", mfInformation | mfOKButton); break;
      default:
        // windowsDemoCommand runs the command itself and reports whether it knew it. An unknown
        // command returns before clearEvent, so it stays available to others.
        if (!windowsDemoCommand(event.message.command)) return;
    }
    clearEvent(event);
  }

  void controls() {
    TDialog d(TRect(10, 2, 70, 20), "Every Control");
    d.helpCtx = 200;
    // The \x03 at the front asks for centring. The escape ends at the S only because S is no hex
    // digit; a text starting with a digit or A to F would be swallowed into it.
    d.insert(new TStaticText(TRect(3, 2, 57, 4),
                             "\x03Static text is wrapped at blanks and can be centred like this line."));
    // The order in which the three data controls are inserted is the order of their fields in the
    // record: name is 0, kind 1, positions 2. Moving one means changing rec and the reads below as
    // well.
    auto* name = new TInputLine(TRect(17, 5, 45, 6), 40);
    d.insert(name);
    d.insert(new TLabel(TRect(3, 5, 16, 6), "~N~ame:", name));
    auto* kind = new TRadioButtons(TRect(3, 8, 21, 11), {"~B~aseball", "~S~oftball", "~T~-ball"});
    d.insert(kind);
    d.insert(new TLabel(TRect(3, 7, 18, 8), "~K~ind:", kind));
    auto* pos = new TCheckBoxes(TRect(24, 8, 56, 11), {"~I~nfield", "~O~utfield", "~P~itcher", "~C~atcher", "~D~H"});
    d.insert(pos);
    d.insert(new TLabel(TRect(24, 7, 40, 8), "~P~ositions:", pos));
    d.insert(new TButton(TRect(15, 13, 25, 15), "O~K~", cmOK, bfDefault));
    d.insert(new TButton(TRect(35, 13, 45, 15), "Cancel", cmCancel, bfNormal));
    name->focus();
    TDataRecord rec;
    // The radio value is an index from 0, so 1 picks Softball. The check boxes are bits: 0x5 is
    // bits 0 and 2, Infield and Pitcher.
    rec.addText("Tigers").addWord(1).addWord(0x5);
    d.setRecord(rec);
    name->focus();
    // The record is read back only after OK; any other way out discards the input. Pressing OK
    // with nothing changed reports "Tigers", kind 1 and bits 5.
    if (deskTop->execView(&d) == cmOK) {
      TDataRecord out = d.record();
      std::string msg = "Name \"" + out.text(0) + "\", kind " + std::to_string(out.word(1)) + ", positions bits " +
                        std::to_string(out.word(2)) + ".";
      messageBox(msg, mfInformation | mfOKButton);
    }
  }

  // Set in the constructor, before run reads the first event; getEvent uses it without a null
  // check.
  TKeyView* keys;
};

}  // namespace

int main(int argc, char** argv) {
  // kit_demo [color|bw|mono]: the palette to look at.
  std::optional<TScreenMode> mode;
  // Without an argument the word is empty and matches none of the names, so mode stays unset, just
  // as it does for an unknown word.
  std::string_view wanted = argc > 1 ? argv[1] : "";
  if (wanted == "color") mode = smColor;
  else if (wanted == "bw") mode = smBW;
  else if (wanted == "mono") mode = smMono;
  KitDemo demo(mode);
  demo.run();
  return 0;
}
