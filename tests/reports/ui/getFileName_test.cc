// The "Report File Name" dialog: what it shows, the name it hands back, the
// replace question and its three answers, and names that cannot be made.

#include "reports/ui/getFileName.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "kit/commands.h"
#include "screenMessageSink.h"
#include "storage/fileOps.h"
#include "support/failingFileOps.h"
#include "uiFixture.h"

namespace {

const std::string kCannotCreate = "Unable to create file.  Illegal file name or disk problem.";

struct GetFileNameTest : uiTest {
  screenMessageSink boxes;
  std::string name = "left over";
  // Runs the dialog on the queued keys, which must end it on their own.
  uint16_t run() {
    uint16_t result = getFileName(*app.deskTop, boxes, name);
    EXPECT_EQ(screen.exhaustedReads(), 0) << "the queued keys did not end the dialog";
    EXPECT_EQ(screen.pending(), 0u) << "the dialog ended before every queued key was read";
    return result;
  }
  // The text in the dialog's input line (screen row 10, from column 26).
  std::string typedText() const { return screen.text(26, 10, 31); }
};

TEST_F(GetFileNameTest, TakesANewNameAndLeavesNoFileBehind) {
  screen.pushText("season.txt");
  std::vector<std::string> seen;
  snapshot(seen, 21, 7, 40, 15);
  screen.pushKey(kbEnter);
  EXPECT_EQ(run(), cmOK);
  EXPECT_EQ(name, "season.txt");
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "╔═[■]══════ Report File Name ══════════╗",
                      "║                                      ║",
                      "║    File Name                         ║",
                      "║    season.txt                        ║",
                      "║                                      ║",
                      "║        OK    ▄       Cancel  ▄       ║",
                      "║      ▀▀▀▀▀▀▀▀▀       ▀▀▀▀▀▀▀▀▀       ║",
                      "╚══════════════════════════════════════╝",
                      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                  }));
}

TEST_F(GetFileNameTest, EndsWithOKForNoNameAndCancelForCancel) {
  struct endCase {
    const char* what;
    std::string typed;
    std::vector<TKey> keys;
    uint16_t result;
    std::string name;
  };
  const endCase cases[] = {
      {"OK with no name", "", {kbEnter}, cmOK, ""},
      {"Esc", "x.txt", {kbEsc}, cmCancel, ""},
      {"the Cancel button", "x.txt", {kbAltC}, cmCancel, ""},
      {"80 characters at most", std::string(85, 'n'), {kbEnter}, cmOK, std::string(80, 'n')},
  };
  for (const endCase& c : cases) {
    name = "left over";
    screen.pushText(c.typed);
    for (TKey k : c.keys) screen.pushKey(k);
    EXPECT_EQ(run(), c.result) << c.what;
    EXPECT_EQ(name, c.name) << c.what;
  }
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

TEST_F(GetFileNameTest, AnExistingFileAsksWhetherToReplaceIt) {
  writeBytes(dir.file("OLD.TXT"), "old\n");
  writeBytes(dir.file("LOCKED.TXT"), "locked\n");
  ::chmod(dir.file("LOCKED.TXT").c_str(), 0);  // asked about even when it cannot be read
  struct answerCase {
    const char* what;
    std::string file;
    TKey answer;
    std::vector<TKey> then;  // keys for the dialog once it runs again
    uint16_t result;
    std::string name;
  };
  const answerCase cases[] = {
      {"Yes replaces", "OLD.TXT", 'y', {}, cmYes, "OLD.TXT"},
      {"Yes for a file that cannot be read", "LOCKED.TXT", 'y', {}, cmYes, "LOCKED.TXT"},
      {"Cancel ends the report", "OLD.TXT", kbEsc, {}, cmCancel, ""},
      {"No asks again; then Cancel", "OLD.TXT", 'n', {kbEsc}, cmCancel, ""},
  };
  for (const answerCase& c : cases) {
    boxes.texts.clear();
    name = "left over";
    screen.pushText(c.file);
    screen.pushKey(kbEnter);
    std::string title;
    screen.pushCheck([&] { title = screen.text(30, 8, 20); });
    screen.pushKey(c.answer);
    std::string again;
    if (c.answer == 'n') screen.pushCheck([&] { again = typedText(); });  // the dialog again
    for (TKey k : c.then) screen.pushKey(k);
    EXPECT_EQ(run(), c.result) << c.what;
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"The file name \"" + c.file + "\" already exists.  Replace?"})
        << c.what;
    EXPECT_NE(title.find("Warning"), std::string::npos) << c.what << ": " << title;
    if (c.answer == 'n') {
      EXPECT_EQ(again, c.file + std::string(31 - c.file.size(), ' ')) << c.what;
    }
  }
  EXPECT_EQ(readBytes(dir.file("OLD.TXT")), "old\n");
}

TEST_F(GetFileNameTest, NoThenANewNameTakesTheNewName) {
  writeBytes(dir.file("OLD.TXT"), "old\n");
  screen.pushText("OLD.TXT");
  screen.pushKeys({kbEnter, 'n', kbEnd, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack});
  screen.pushText("NEW.TXT");
  screen.pushKey(kbEnter);
  EXPECT_EQ(run(), cmOK);
  EXPECT_EQ(name, "NEW.TXT");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"OLD.TXT"});
}

TEST_F(GetFileNameTest, ANameThatCannotBeMadeIsRefusedAndTheDialogRunsAgain) {
  std::filesystem::create_directory(dir.file("reports"));
  struct badCase {
    const char* what;
    std::string typed;
    bool diskFault;
  };
  const badCase cases[] = {
      {"a directory that does not exist", "nowhere/x.txt", false},
      {"the name of a directory", "reports", false},
      {"the disk refuses the file", "x.txt", true},
  };
  for (const badCase& c : cases) {
    boxes.texts.clear();
    FailingFileOps ops;
    if (c.diskFault) ops.failNth(FileCall::open, 1, ENOSPC);
    ScopedFileOps seam(ops);
    screen.pushText(c.typed);
    screen.pushKeys({kbEnter, kbEnter});  // the name, then OK in the error box
    std::string again;
    screen.pushCheck([&] { again = typedText(); });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(), cmCancel) << c.what;
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kCannotCreate}) << c.what;
    EXPECT_EQ(again, c.typed + std::string(31 - c.typed.size(), ' ')) << c.what;
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"reports"});
}

TEST_F(GetFileNameTest, ADeviceOrAPipeIsTakenWithoutAQuestionAndASocketIsRefused) {
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string("sock").copy(address.sun_path, 4);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);  // in the current directory

  // Nothing is replaced in a device or a pipe, so nothing is asked.
  for (const std::string typed : {"/dev/null", "fifo"}) {
    boxes.texts.clear();
    screen.pushText(typed);
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(), cmOK) << typed;
    EXPECT_EQ(name, typed);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{}) << typed;
  }
  boxes.texts.clear();
  screen.pushText("sock");
  screen.pushKeys({kbEnter, kbEnter});  // the name, then OK in the error box
  std::string again;
  screen.pushCheck([&] { again = typedText(); });
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"Unable to write report to \"sock\".  It is not a file, a device or a pipe."});
  EXPECT_EQ(again, "sock" + std::string(27, ' '));
  ::close(fd);
}

}  // namespace
