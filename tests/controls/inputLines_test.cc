// The numeric and date fields in a dialog: what they accept on OK, what they
// refuse with which message, and where the focus is afterwards.

#include <gtest/gtest.h>

#include "controls/tDateInputLine.h"
#include "controls/tNumInputLine.h"
#include "kit/application.h"
#include "kit/button.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/platform/memoryScreen.h"

namespace {

// The words of the fields, the text of each, and what the coach saw.
struct outcome {
  uint16_t command = 0;
  std::string message;  // the message box's text, joined over its lines
  int focused = -1;     // the field focused after the refusal
  bool selected = false;
  std::vector<std::string> texts;
  uint16_t first = 0, second = 0;
  std::string date;
};

// A dialog with a 0..9 field of two characters, a 1..18 field and a date field, in that
// insertion order, and an OK button.
class FieldDialog : public ::testing::Test {
 protected:
  outcome confirm(const std::string& first, const std::string& second, const std::string& date) {
    TDialog* d = new TDialog(TRect(10, 3, 70, 14), "Fields");
    auto* a = new TNumInputLine(TRect(5, 2, 10, 3), 3, 0, 9);
    auto* b = new TNumInputLine(TRect(5, 4, 10, 5), 3, 1, 18);
    auto* c = new TDateInputLine(TRect(5, 6, 17, 7));
    d->insert(a);
    d->insert(b);
    d->insert(c);
    d->insert(new TButton(TRect(20, 8, 30, 10), "~O~K", cmOK, bfDefault));
    TDataRecord preset;
    preset.addWord(3).addWord(7).addText("4/12/96");
    d->setRecord(preset);
    a->select();
    TInputLine* fields[] = {a, b, c};
    outcome out;
    auto type = [&](const std::string& text) {
      if (text.empty()) screen.pushKey(kbBack);  // the selected text goes
      else screen.pushText(text);
      screen.pushKey(kbTab);
    };
    type(first);
    type(second);
    type(date);
    screen.pushCommand(cmOK);
    screen.pushCheck([&] { out.message = messageText(); });
    screen.pushKey(kbEnter);
    screen.pushCheck([&] {
      for (int i = 0; i < 3; ++i)
        if (fields[i]->getState(sfFocused)) {
          out.focused = i;
          out.selected = fields[i]->selStart == 0 && fields[i]->selEnd == static_cast<int>(fields[i]->data.size());
        }
    });
    screen.pushKey(kbEsc);
    out.command = app.deskTop->execView(d);
    for (TInputLine* f : fields) out.texts.push_back(f->data);
    TDataRecord r = d->record();
    out.first = r.word(0);
    out.second = r.word(1);
    out.date = r.text(2);
    delete d;
    return out;
  }

  // The text of the message box on the screen: the lines inside its frame
  // that are not blank, trimmed and joined with one blank.
  std::string messageText() {
    std::string all;
    for (int y = 0; y < 25; ++y) {
      std::string row = screen.rowText(y);
      for (const char* key : {"Number", "numeric", "only.", "Invalid", "reenter"}) {
        if (row.find(key) != std::string::npos) {
          size_t from = row.find_first_not_of(' ', row.find("\u2551") + 3);
          size_t to = row.rfind("\u2551");
          std::string line = row.substr(from, to - from);
          line.erase(line.find_last_not_of(' ') + 1);
          if (!all.empty()) all += ' ';
          all += line;
          break;
        }
      }
    }
    return all;
  }

  TMemoryScreen screen;
  TApplication app{screen};
};

struct fieldCase {
  const char* first;
  const char* second;
  const char* date;
  std::string message;  // empty: accepted
  int focused;          // the refusing field
  uint16_t firstWord, secondWord;
};

std::ostream& operator<<(std::ostream& os, const fieldCase& c) {
  return os << '"' << c.first << "\" \"" << c.second << "\" \"" << c.date << '"';
}

class FieldCases : public FieldDialog, public ::testing::WithParamInterface<fieldCase> {};

TEST_P(FieldCases, OkAcceptsOrRefusesWithTheMessageAndFocus) {
  const fieldCase& c = GetParam();
  outcome o = confirm(c.first, c.second, c.date);
  EXPECT_EQ(o.message, c.message);
  if (c.message.empty()) {
    EXPECT_EQ(o.command, cmOK);
    EXPECT_EQ(o.first, c.firstWord);
    EXPECT_EQ(o.second, c.secondWord);
  } else {
    EXPECT_EQ(o.command, cmCancel);  // the dialog stayed open until Esc
    EXPECT_EQ(o.focused, c.focused);
    EXPECT_TRUE(o.selected) << "the refused text is selected, so typing replaces it";
  }
}

const char* const kDigits = "Number must contain numeric characters only.";

INSTANTIATE_TEST_SUITE_P(Cases, FieldCases,
                         ::testing::Values(fieldCase{"4", "12", "2/29/96", "", -1, 4, 12},
                                           fieldCase{"", "12", "2/29/00", "", -1, 0, 12},  // empty is 0
                                           fieldCase{"-", "12", "1/5/0", "", -1, 0, 12},   // a lone minus is 0
                                           fieldCase{"5-", "12", "1//5/95", "", -1, 5, 12},
                                           fieldCase{"-1", "12", "4/12/96", "Number must be from 0 to 9.", 0, 0, 0},
                                           fieldCase{"1a", "12", "4/12/96", kDigits, 0, 0, 0},
                                           fieldCase{"4", "", "4/12/96", "Number must be from 1 to 18.", 1, 0, 0},
                                           fieldCase{"4", "19", "4/12/96", "Number must be from 1 to 18.", 1, 0, 0},
                                           // the first bad field in insertion order is the one reported
                                           fieldCase{"x", "0", "2/30/96", kDigits, 0, 0, 0},
                                           fieldCase{"4", "12", "2/30/96", "Invalid date.  Please reenter.", 2, 0, 0},
                                           fieldCase{"4", "12", "2/29/95", "Invalid date.  Please reenter.", 2, 0, 0},
                                           fieldCase{"4", "12", "1-5-95", "Invalid date.  Please reenter.", 2, 0, 0},
                                           fieldCase{"4", "12", "1/5/95 ", "Invalid date.  Please reenter.", 2, 0, 0},
                                           fieldCase{"4", "12", "", "Invalid date.  Please reenter.", 2, 0, 0},
                                           fieldCase{"4", "12", "12/31/1996", "", -1, 4, 12},
                                           fieldCase{"4", "12", "12/31/1896", "Invalid date.  Please reenter.", 2, 0,
                                                     0}));

TEST_F(FieldDialog, AFourDigitYearIsTakenWhole) {
  outcome o = confirm("4", "12", "12/31/1996");
  EXPECT_EQ(o.command, cmOK);
  EXPECT_EQ(o.date, "12/31/1996") << "the year was not cut to 19";
  EXPECT_EQ(screen.beeps(), 0);
}

TEST_F(FieldDialog, TextBeyondTheFieldIsRefusedWithTheBellNotCut) {
  // Two characters fit the first field: a third is refused out loud.
  outcome over = confirm("123", "12", "4/12/96");
  EXPECT_EQ(over.message, "Number must be from 0 to 9.");
  EXPECT_EQ(over.texts[0], "12");
  EXPECT_EQ(screen.beeps(), 1);
}

// A click into a field the focus is not on selects its whole text, as Tab
// does: typing replaces the figure instead of adding to it. A second
// click places the cursor.
TEST_F(FieldDialog, AClickIntoAnotherFieldSelectsItsTextAndASecondClickPlacesTheCursor) {
  TDialog d(TRect(10, 3, 70, 14), "Fields");
  auto* a = new TNumInputLine(TRect(5, 2, 10, 3), 3, 0, 99);
  auto* b = new TNumInputLine(TRect(5, 4, 10, 5), 3, 0, 99);
  d.insert(a);
  d.insert(b);
  TDataRecord preset;
  preset.addWord(3).addWord(1);
  d.setRecord(preset);
  a->select();
  // The second field's "1" sits at x 16, y 8; the click lands just after it.
  screen.pushClick(17, 8);
  screen.pushKey('2');
  std::string afterFirst;
  screen.pushCheck([&] { afterFirst = b->data; });
  screen.pushClick(16, 8);  // before the "2": the cursor goes there
  screen.pushKey('1');
  screen.pushKey(kbEsc);
  app.deskTop->execView(&d);
  EXPECT_EQ(afterFirst, "2") << "the click selected the 1, which the 2 replaced";
  EXPECT_EQ(b->data, "12");
}

TEST_F(FieldDialog, AnEmptyNumberReadsZeroAfterOk) {
  outcome o = confirm("", "12", "4/12/96");
  EXPECT_EQ(o.command, cmOK);
  EXPECT_EQ(o.texts[0], "0");
}

TEST_F(FieldDialog, CancelAcceptsAnything) {
  TNumInputLine field(TRect(0, 0, 5, 1), 3, 0, 9);
  field.setText("zz");
  EXPECT_TRUE(field.valid(cmCancel));
  EXPECT_TRUE(field.valid(cmValid));
  TDateInputLine date(TRect(0, 0, 9, 1), 9);
  date.setText("13/1/95");
  EXPECT_TRUE(date.valid(cmCancel));
  EXPECT_TRUE(date.valid(cmValid));
}

TEST_F(FieldDialog, NumbersAreExchangedAsSignedWords) {
  TNumInputLine field(TRect(0, 0, 5, 1), 3, -9, 0);
  TDataRecord in;
  in.addWord(static_cast<uint16_t>(-5));
  TDataReader reader(in);
  field.setData(reader);
  EXPECT_EQ(field.data, "-5");
  EXPECT_EQ(field.dataSize(), 2u);
  TDataRecord out;
  field.getData(out);
  EXPECT_EQ(out.word(0), static_cast<uint16_t>(-5));
}

}  // namespace
