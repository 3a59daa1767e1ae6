/*
 * Builds the demo's Windows menu and carries out its commands. windowsDemoMenu supplies the items,
 * and windowsDemoCommand maps a chosen command to a function that opens the matching window. The
 * report is inserted into the desktop and stays there, while the list boxes, the directory dialog
 * and the help window run modally and return once closed. Everything reaches the desktop through
 * TProgram::application, so the application must exist before a command is run.
 */
#include "windowsDemo.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "kit/button.h"
#include "kit/chDirDialog.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/dirModel.h"
#include "kit/help/helpCompiler.h"
#include "kit/help/helpFileFormat.h"
#include "kit/help/helpWindow.h"
#include "kit/label.h"
#include "kit/listBox.h"
#include "kit/messageBox.h"
#include "kit/program.h"
#include "kit/scroller.h"
#include "kit/sortedListBox.h"
#include "kit/window.h"

namespace {

enum : uint16_t { cmReportWindow = 1100, cmListBoxes, cmChangeDirDemo, cmHelpWindow };

// A report-like window: 230 numbered lines of 82 columns.
class DemoReport : public TScroller {
 public:
  DemoReport(const TRect& r, TScrollBar* h, TScrollBar* v) : TScroller(r, h, v) { setLimit(82, 230); }
  void draw() override {
    TDrawBuffer b(size.x);
    for (int row = 0; row < size.y; ++row) {
      b.moveChar(0, U' ', getColor(1), size.x);
      int n = delta.y + row;
      std::string line = "Line " + std::to_string(n + 1) + "  " + std::string(60, '-') + " end of line " +
                         std::to_string(n + 1);
      // Scrolled past the end of a line, the row stays blank. The test also keeps substr from
      // being given a start beyond the string, which would throw. The size is cast so that both
      // sides compare as signed.
      if (delta.x < static_cast<int>(line.size()))
        b.moveStr(0, line.substr(static_cast<size_t>(delta.x)), getColor(1), size.x);
      writeLine(0, row, size.x, 1, b);
    }
  }
};

void reportWindow() {
  auto* w = new TWindow(TRect(2, 1, 62, 17), "Demo Report", wnNoNumber);
  // The scroll bars come first because the scroller takes them in its constructor and follows them
  // from then on.
  TScrollBar* v = w->standardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = w->standardScrollBar(sbHorizontal | sbHandleKeyboard);
  TRect r = w->getExtent();
  // Leaves room for the frame: the 60 by 16 window gives a 58 by 14 interior.
  r.grow(-1, -1);
  w->insert(new DemoReport(r, h, v));
  // Inserted, not executed, so this returns at once; choosing the command again adds another
  // window.
  TProgram::application->deskTop->insert(w);
}

// Marks every third item, as the multi-mark list of the program will.
class MarkingListBox : public TListBox {
 public:
  using TListBox::TListBox;
  // Items count from 0, so the marks fall on Game 1, Game 4, Game 7 and so on. The focused item
  // counts as selected too.
  bool isSelected(int item) const override { return item % 3 == 0 || item == focused; }
};

void listBoxes() {
  TDialog d(TRect(6, 2, 74, 20), "List Boxes");
  TStringCollection teams;
  for (const char* t : {"Tigers", "Bears", "Blue Sox", "Cardinals", "cubs", "Eagles", "Hawks", "Lions", "Mets",
                        "Orioles", "Pirates", "Rangers", "Red Sox", "Royals", "Twins"})
    teams.insert(t);
  TOrderedStringCollection games;
  for (int i = 1; i <= 30; ++i) games.insert("Game " + std::to_string(i));
  TOrderedStringCollection empty;

  auto* bar1 = new TScrollBar(TRect(26, 3, 27, 13));
  d.insert(bar1);
  auto* sorted = new TSortedListBox(TRect(3, 3, 26, 13), 1, bar1);
  d.insert(sorted);
  d.insert(new TLabel(TRect(2, 2, 25, 3), "~T~eams (type ahead):", sorted));
  auto* bar2 = new TScrollBar(TRect(55, 3, 56, 13));
  d.insert(bar2);
  // Ten rows in two columns show 20 of the 30 games at a time, and bar2 scrolls to the rest.
  auto* marked = new MarkingListBox(TRect(29, 3, 55, 13), 2, bar2);
  d.insert(marked);
  d.insert(new TLabel(TRect(28, 2, 50, 3), "~G~ames (two columns):", marked));
  auto* none = new TListBox(TRect(58, 3, 66, 6), 1, nullptr);
  d.insert(none);
  d.insert(new TLabel(TRect(57, 2, 66, 3), "~E~mpty:", none));
  d.insert(new TButton(TRect(18, 14, 28, 16), "O~K~", cmOK, bfDefault));
  d.insert(new TButton(TRect(38, 14, 48, 16), "Cancel", cmCancel, bfNormal));
  // The boxes are built without contents; newList hands each its collection before the dialog
  // runs.
  sorted->newList(&teams);
  marked->newList(&games);
  none->newList(&empty);
  sorted->focus();
  // A box's focused index is also the index into its collection. The empty list is left out of the
  // message, as it has no entry that at() could return.
  if (TProgram::application->deskTop->execView(&d) == cmOK)
    messageBox("Team \"" + teams.at(static_cast<size_t>(sorted->focused)) + "\", " +
                   games.at(static_cast<size_t>(marked->focused)) + ".",
               mfInformation | mfOKButton);
}

void changeDir() {
  TChDirDialog d(cdNormal, 204);
  d.helpCtx = 20;
  TProgram::application->deskTop->execView(&d);
  // Reads the directory afresh however the dialog ended, so after a cancel it shows the one still
  // in force.
  messageBox("The working directory is " + currentDirectory() + ".", mfInformation | mfOKButton);
}

THelpFile demoHelpFile() {
  THelpFile file;
  // Tries the working directory, then two levels up. The first file that opens and reads properly
  // wins; otherwise a two-topic help text is compiled in memory.
  for (const std::string& path : {std::string("HELP.HLP"), std::string("../../HELP.HLP")}) {
    std::ifstream in(path, std::ios::binary);
    if (in && file.read(in)) return file;
  }
  THelpBook book;
  std::vector<std::string> errors;
  // A reference is written {text:topic number}, and the two topics point at each other so that
  // following links can be tried.
  compileHelp({{"demo", ".topic 1\n.title Demo help\nNo HELP.HLP was found; see the {other topic:2}.\n"
                        ".topic 2\n.title Other topic\nBack to the {first one:1}.\n"}},
              book, errors);
  file.load(encodeHelpFile(book));
  return file;
}

// True while the help window is open. execView keeps handling events, so a second help request can
// arrive before the first has returned.
bool helpInUse = false;

}  // namespace

TMenu windowsDemoMenu() {
  TMenu m;
  m.item("~R~eport window", cmReportWindow, kbNoKey, 110)
      .item("~L~ist boxes...", cmListBoxes, kbNoKey, 111)
      .item("~C~hange dir...", cmChangeDirDemo, kbNoKey, 19)
      .item("~H~elp window", cmHelpWindow, kbNoKey, 1);
  return m;
}

void windowsDemoHelp(uint16_t context) {
  // A request made while help is open is dropped, not queued; the context in the open window does
  // not change.
  if (helpInUse) return;
  helpInUse = true;
  THelpWindow w(demoHelpFile(), context);
  TProgram::application->deskTop->execView(&w);
  helpInUse = false;
}

bool windowsDemoCommand(uint16_t command) {
  switch (command) {
    // True means the command was recognised, not that a dialog ended with OK. For the modal cases
    // it is returned only after the window has closed.
    case cmReportWindow: reportWindow(); return true;
    case cmListBoxes: listBoxes(); return true;
    case cmChangeDirDemo: changeDir(); return true;
    case cmHelpWindow: windowsDemoHelp(69); return true;
    default: return false;
  }
}
