/*
 * Runs safeRewrite, createExclusive and the removal of temporary files in real scratch
 * directories. A FailingFileOps installed by a ScopedFileOps stands between them and the system,
 * where it fails chosen calls, logs them and controls the clock. A save writes a temporary file
 * beside the target and moves it into place, so a test looks at three things afterwards: the
 * result, the bytes under the name and the names left in the directory. The later tests settle
 * whose temporary files may be removed, which needs real processes, living and dead.
 */
#include "storage/safeRewrite.h"

#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "saveFailures.h"
#include "support/failingFileOps.h"
#include "support/scratchDir.h"

namespace {

const std::string oldBytes = "old contents\r\nline two\r\n";
const std::string newBytes = "new contents, somewhat longer than the old ones\r\n";

std::vector<std::string> tempFilesIn(const ScratchDir& dir) {
  std::vector<std::string> out;
  // rfind with position 0 can match only at the start, so this asks whether the name begins with
  // ".TEMP"; a file called "TEMP.$$$" is not counted.
  for (const std::string& name : dir.names())
    if (name.rfind(".TEMP", 0) == 0) out.push_back(name);
  return out;
}

mode_t modeOf(const std::string& path) {
  // The keyword is needed because stat is also the name of a function. The zeroed struct makes the
  // mode 0 when the call fails.
  struct ::stat info {};
  ::stat(path.c_str(), &info);
  // Drops the file type and keeps the permission bits along with setuid, setgid and sticky.
  return info.st_mode & 07777;
}

// The call kinds of one save, in order, as the seam saw them.
std::vector<FileCall> callsOf(const FailingFileOps& ops) {
  std::vector<FileCall> out;
  for (const std::string& line : ops.log()) {
    for (int k = 0; k < fileCallCount; ++k) {
      std::string name = fileCallName(static_cast<FileCall>(k));
      // The space belongs to the match; without it a line for openDir would also count as an open,
      // and one for fsyncDir as an fsync.
      if (line.compare(0, name.size() + 1, name + " ") == 0) out.push_back(static_cast<FileCall>(k));
    }
  }
  return out;
}

}  // namespace

TEST(SafeRewriteTest, ReplacesContentsKeepsModeAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  std::string path = dir.file("SLTM001.SLT");
  writeBytes(path, oldBytes);
  ::chmod(path.c_str(), 0640);

  EXPECT_EQ(safeRewrite(path, newBytes), RewriteResult::ok);
  EXPECT_EQ(readBytes(path), newBytes);
  EXPECT_EQ(modeOf(path), 0640u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
}

TEST(SafeRewriteTest, ALinkStaysALinkToTheRewrittenFile) {
  ScratchDir dir, elsewhere;
  std::string real = elsewhere.file("settings.txt");
  writeBytes(real, oldBytes);
  ASSERT_EQ(::symlink(real.c_str(), dir.file("SLRPTS.RPT").c_str()), 0);
  // A rename onto the link itself would put a plain file in its place and leave the settings
  // behind it unchanged, so the save has to work on the file that the link leads to.
  EXPECT_EQ(safeRewrite(dir.file("SLRPTS.RPT"), newBytes), RewriteResult::ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("SLRPTS.RPT")));
  EXPECT_EQ(readBytes(real), newBytes);
  EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"settings.txt"});
}

TEST(SafeRewriteTest, CreatesAMissingFileWithTheUsualMode) {
  ScratchDir dir;
  // The mask belongs to the whole process, so it is set to a known value for this one call and put
  // back at once. A new file asks for 0666, and without the bits of 022 that leaves 0644.
  mode_t mask = ::umask(022);
  EXPECT_EQ(safeRewrite(dir.file("SLRPTS.RPT"), newBytes), RewriteResult::ok);
  ::umask(mask);
  EXPECT_EQ(readBytes(dir.file("SLRPTS.RPT")), newBytes);
  EXPECT_EQ(modeOf(dir.file("SLRPTS.RPT")), 0644u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLRPTS.RPT"});
}

TEST(SafeRewriteTest, WriteLoopCarriesOnAfterShortWritesAndInterruptions) {
  ScratchDir dir;
  std::string path = dir.file("T001G001.SLG");
  writeBytes(path, oldBytes);
  FailingFileOps ops;
  // newBytes has 49 bytes, so pieces of at most five take ten successful writes. The two
  // interrupted attempts come on top and must be repeated without losing or doubling bytes.
  ops.limitWrites(5);
  ops.failNth(FileCall::write, 1, EINTR);
  ops.failNth(FileCall::write, 4, EINTR);
  ScopedFileOps guard(ops);

  EXPECT_EQ(safeRewrite(path, newBytes), RewriteResult::ok);
  EXPECT_EQ(readBytes(path), newBytes);
  EXPECT_GT(ops.count(FileCall::write), static_cast<int>(newBytes.size() / 5));
}

// Fails each call of a save in turn (the nth call of its kind) and checks
// what the caller is told, that the old bytes are untouched, that no
// temporary file stays, and that the next save works.
TEST(SafeRewriteTest, FailingAnyCallKeepsTheOldFile) {
  const std::vector<SaveStep>& protocol = saveProtocol();

  ScratchDir dir;
  std::string path = dir.file("SLTM001.SLT");
  writeBytes(path, oldBytes);
  {
    FailingFileOps clean;
    ScopedFileOps guard(clean);
    ASSERT_EQ(safeRewrite(path, oldBytes), RewriteResult::ok);
    std::vector<FileCall> expected;
    for (const SaveStep& s : protocol) expected.push_back(s.call);
    // The table has to match a clean save before it can drive the loop: a call missing from it
    // would never be made to fail. Stopping here also avoids a long row of misleading failures
    // below.
    ASSERT_EQ(callsOf(clean), expected) << "the save's calls changed; update the table";
  }

  int seen[fileCallCount] = {};
  for (const SaveStep& step : protocol) {
    // failNth counts within one kind of call, so a kind that stands twice in the table is failed
    // at its first occurrence in one round and at its second in another.
    int nth = ++seen[static_cast<int>(step.call)];
    SCOPED_TRACE(std::string("failing ") + fileCallName(step.call) + " #" + std::to_string(nth));
    writeBytes(path, oldBytes);
    FailingFileOps ops;
    ops.failNth(step.call, nth);
    {
      ScopedFileOps guard(ops);
      EXPECT_EQ(safeRewrite(path, newBytes), step.result);
    }
    EXPECT_EQ(ops.failuresInjected(), 1);
    // Some steps may fail without spoiling the save. The table gives ok for those, and then the
    // new bytes must be in place.
    EXPECT_EQ(readBytes(path), step.result == RewriteResult::ok ? newBytes : oldBytes);
    // When the removal itself is what fails, a temporary file may stay behind; the next save has
    // to clear it.
    if (step.call != FileCall::unlink) {
      EXPECT_EQ(tempFilesIn(dir), std::vector<std::string>{});
    }

    // The next save works and clears anything a failure left.
    EXPECT_EQ(safeRewrite(path, newBytes + "again"), RewriteResult::ok);
    EXPECT_EQ(readBytes(path), newBytes + "again");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
  }
}

TEST(SafeRewriteTest, FailureOnANewFileLeavesNoFile) {
  // A failed sync of the directory counts as a failed save as well. There are no old bytes to go
  // back to, so the name must be free again afterwards.
  for (FileCall call : {FileCall::open, FileCall::write, FileCall::close, FileCall::rename, FileCall::fsyncDir}) {
    SCOPED_TRACE(fileCallName(call));
    ScratchDir dir;
    FailingFileOps ops;
    ops.failNth(call, 1);
    ScopedFileOps guard(ops);
    EXPECT_NE(safeRewrite(dir.file("SLRPTS.RPT"), newBytes), RewriteResult::ok);
    EXPECT_EQ(dir.names(), std::vector<std::string>{});
  }
}

// Root may write anywhere, so as root the save runs in a child process that
// has given up root for the unprivileged "nobody" user. Returns false when
// that is not possible here.
bool saveAsOrdinaryUser(const std::string& path, RewriteResult& result) {
  if (::geteuid() != 0) {
    result = safeRewrite(path, newBytes);
    return true;
  }
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The group has to go first, because after setuid the process no longer has the right to
    // change it. _exit ends the child without running the test program's own clean-up a second
    // time.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(static_cast<int>(safeRewrite(path, newBytes)));
  }
  int status = 0;
  // The exit status carries the result, so the values of RewriteResult must fit in eight bits and
  // stay clear of 100, which says that root could not be given up.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100) return false;
  result = static_cast<RewriteResult>(WEXITSTATUS(status));
  return true;
}

// The file may be written by anyone (0666) but its directory may not (0555), so what stops the
// save is that no temporary file can be created there.
TEST(SafeRewriteTest, ReadOnlyDirectoryKeepsTheOldFile) {
  ScratchDir dir;
  std::string path = dir.file("SLTM001.SLT");
  writeBytes(path, oldBytes);
  ::chmod(path.c_str(), 0666);
  ::chmod(dir.path().c_str(), 0555);
  RewriteResult result = RewriteResult::ok;
  // The outcome is kept until the directory is writable again; skipping straight away would leave
  // one that an ordinary user cannot clear.
  bool ran = saveAsOrdinaryUser(path, result);
  ::chmod(dir.path().c_str(), 0755);
  if (!ran) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(result, RewriteResult::writeFailed);
  EXPECT_EQ(readBytes(path), oldBytes);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
}

// Renaming needs write permission for the directory only, so the system would let a 0444 file be
// replaced. The save has to respect the file's own mode. The directory gets 0777 so that the user
// "nobody" can create files in it.
TEST(SafeRewriteTest, ReadOnlyFileInAWritableDirectoryIsNotReplaced) {
  ScratchDir dir;
  ::chmod(dir.path().c_str(), 0777);
  std::string path = dir.file("SLRPTS.RPT");
  writeBytes(path, oldBytes);
  ::chmod(path.c_str(), 0444);
  RewriteResult result = RewriteResult::ok;
  if (!saveAsOrdinaryUser(path, result)) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(result, RewriteResult::writeFailed);
  EXPECT_EQ(readBytes(path), oldBytes);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLRPTS.RPT"});
}

namespace {

// A child process that waits until the guard ends it: a writer that is alive.
class LiveProcess {
 public:
  LiveProcess() : pid_(::fork()) {
    // The child must never return from here, or it would carry on with the tests as a second copy
    // of the program.
    if (pid_ == 0) {
      ::pause();
      ::_exit(0);
    }
  }
  ~LiveProcess() {
    // After a failed fork pid_ is -1, and kill with -1 signals every process this user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // A second copy would kill and wait for the same id again, which could belong to another process
  // by then.
  LiveProcess(const LiveProcess&) = delete;
  LiveProcess& operator=(const LiveProcess&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_;
};

// The id of a process that has ended and been reaped: a writer that is gone.
pid_t deadProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  // Until it is waited for, an ended child still holds its id and would look alive to a check by
  // signal.
  if (child > 0) ::waitpid(child, nullptr, 0);
  return child;
}

// Writer 4711 with the default letters gives the first kind of name in the table below, ending in
// "4711.a1B2c3".
std::string tempOf(long writer, const char* letters = "a1B2c3") {
  return std::string(tempFilePrefix) + std::to_string(writer) + "." + letters;
}

}  // namespace

TEST(SafeRewriteTest, TemporaryFileNamesAndTheirWriters) {
  // A temporary name ends in exactly six letters or digits, with an optional writer of digits only
  // and its dot before them. Writer 0 means that nobody can be asked. The number 2147483647 is the
  // largest a 32-bit signed id can hold; one more still makes a temporary name but no writer, and
  // eleven digits make the name invalid.
  const struct {
    std::string name;
    bool temp;
    long writer;
  } cases[] = {
      {".TEMP.$$$.4711.a1B2c3", true, 4711},
      {".TEMP.$$$.1.zzzzzz", true, 1},
      {".TEMP.$$$.2147483647.ABCDEF", true, 2147483647},
      {".TEMP.$$$.2147483648.ABCDEF", true, 0},  // no process has such an id: only its age counts
      {".TEMP.$$$.a1B2c3", true, 0},            // an earlier version's, without its writer
      {"TEMP.$$$", false, 0},                   // may hold a team saved by an older program
      {".TEMP.$$$.toolong7", false, 0},
      {".TEMP.$$$.12x.abcdef", false, 0},
      {".TEMP.$$$..abcdef", false, 0},
      {".TEMP.$$$.4711abcdef", false, 0},
      {".TEMP.$$$.12345678901.abcdef", false, 0},
      {".TEMP.$$$.4711.abc-ef", false, 0},
      {".TEMP.$$$.4711.abcde", false, 0},
      {"SLTM001.SLT", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isTempFileName(c.name), c.temp);
    EXPECT_EQ(tempFileWriter(c.name), c.writer);
  }
}

// A save removes what killed runs left behind, never the temporary file of a
// program that is saving in the same directory at the same moment.
TEST(SafeRewriteTest, OnlyTemporaryFilesWhoseWriterIsGoneAreRemoved) {
  ScratchDir dir;
  LiveProcess live;
  ASSERT_GT(live.pid(), 0);
  const pid_t dead = deadProcess();
  ASSERT_GT(dead, 0);
  const std::string liveTemp = tempOf(live.pid()), deadTemp = tempOf(dead), ownTemp = tempOf(::getpid());
  const std::string oldStyle = ".TEMP.$$$.a1B2c3";
  for (const std::string& name : {liveTemp, deadTemp, ownTemp, oldStyle, std::string("TEMP.$$$"),
                                  std::string(".TEMP.$$$.toolong7")})
    writeBytes(dir.file(name), "some bytes");
  writeBytes(dir.file("SLTM001.SLT"), oldBytes);

  FailingFileOps ops;
  // With the clock standing still, the age of the files depends on the advanceClock calls alone
  // and not on how long the test takes.
  ops.freezeClock();
  ScopedFileOps guard(ops);
  // This process saves one file at a time, so its own are left over too.
  EXPECT_EQ(safeRewrite(dir.file("SLTM001.SLT"), newBytes), RewriteResult::ok);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{liveTemp, oldStyle, ".TEMP.$$$.toolong7", "SLTM001.SLT",
                                                   "TEMP.$$$"}));

  // Within a minute of their last change the others are still being written.
  ops.advanceClock(tempFileStaleAge - std::chrono::seconds(1));
  EXPECT_EQ(removeStaleTempFiles(dir.path()), 0);
  ops.advanceClock(std::chrono::seconds(1));
  // At the full age two files go: the one without a writer and the one whose writer is still
  // running. A living process therefore protects its file for a limited time only, and names that
  // do not fit the pattern stay whatever their age.
  EXPECT_EQ(removeStaleTempFiles(dir.path()), 2);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".TEMP.$$$.toolong7", "SLTM001.SLT", "TEMP.$$$"}));
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), newBytes);
}

TEST(SafeRewriteTest, TheTemporaryFileNamesItsWriter) {
  ScratchDir dir;
  FailingFileOps ops;
  ScopedFileOps guard(ops);
  ASSERT_EQ(safeRewrite(dir.file("SLTM001.SLT"), newBytes), RewriteResult::ok);
  std::vector<std::string> opened;
  // Keeps what follows the last slash of each logged open. The check for exactly one entry also
  // shows that the target itself is never opened through this call.
  for (const std::string& line : ops.log())
    if (line.rfind("open ", 0) == 0) opened.push_back(line.substr(line.rfind('/') + 1));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(isTempFileName(opened[0])) << opened[0];
  EXPECT_EQ(tempFileWriter(opened[0]), ::getpid()) << opened[0];
}

TEST(SafeRewriteTest, DirectoryOfPaths) {
  EXPECT_EQ(directoryOf("SLRPTS.RPT"), ".");
  // Cutting at the last slash would leave nothing here, so the root keeps its slash; a name
  // without one means the current directory.
  EXPECT_EQ(directoryOf("/SLRPTS.RPT"), "/");
  EXPECT_EQ(directoryOf("/home/coach/stats/T001G001.SLG"), "/home/coach/stats");
}

TEST(CreateExclusiveTest, CreatesOnlyWhenTheNameIsFree) {
  ScratchDir dir;
  std::string path = dir.file("SLTM002.SLT");
  EXPECT_EQ(createExclusive(path, newBytes), CreateResult::created);
  EXPECT_EQ(readBytes(path), newBytes);

  EXPECT_EQ(createExclusive(path, oldBytes), CreateResult::exists);
  EXPECT_EQ(readBytes(path), newBytes);

  // A file nobody may read is still not free.
  std::string locked = dir.file("SLTM003.SLT");
  writeBytes(locked, oldBytes);
  ::chmod(locked.c_str(), 0);
  // Whether a name is free must not be decided by trying to open the file, since mode 0 makes that
  // fail for an ordinary user.
  EXPECT_EQ(createExclusive(locked, newBytes), CreateResult::exists);
  ::chmod(locked.c_str(), 0644);
  EXPECT_EQ(readBytes(locked), oldBytes);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM002.SLT", "SLTM003.SLT"}));
}

TEST(CreateExclusiveTest, NameTakenBetweenCheckAndCreationIsNotReplaced) {
  // stat says free (injected), link finds the name taken.
  ScratchDir dir;
  std::string path = dir.file("T001G001.SLG");
  writeBytes(path, oldBytes);
  FailingFileOps ops;
  // Makes the early check miss the file that is there. link then fails because the name exists,
  // where a rename would have replaced it silently.
  ops.failNth(FileCall::stat, 1, ENOENT);
  ScopedFileOps guard(ops);
  EXPECT_EQ(createExclusive(path, newBytes), CreateResult::exists);
  EXPECT_EQ(readBytes(path), oldBytes);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"T001G001.SLG"});
}

TEST(CreateExclusiveTest, FailingAnyCallLeavesNothingBehind) {
  // The list reaches past the link to the sync of the directory, so a file that already has its
  // final name must be taken away again when a late step fails.
  for (FileCall call : {FileCall::open, FileCall::write, FileCall::fchmod, FileCall::fsync, FileCall::close,
                        FileCall::link, FileCall::openDir, FileCall::fsyncDir}) {
    SCOPED_TRACE(fileCallName(call));
    ScratchDir dir;
    FailingFileOps ops;
    ops.failNth(call, 1);
    ScopedFileOps guard(ops);
    EXPECT_EQ(createExclusive(dir.file("SLTM001.SLT"), newBytes), CreateResult::failed);
    EXPECT_EQ(ops.failuresInjected(), 1);
    EXPECT_EQ(dir.names(), std::vector<std::string>{});
  }
}

TEST(CreateExclusiveTest, WithoutHardLinksTheFileIsCreatedDirectly) {
  ScratchDir dir;
  FailingFileOps ops;
  // EPERM is what link reports on a file system without hard links. The direct way must still
  // refuse a taken name, which the second creation checks.
  ops.failAll(FileCall::link, EPERM);
  ScopedFileOps guard(ops);
  EXPECT_EQ(createExclusive(dir.file("SLTM001.SLT"), newBytes), CreateResult::created);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), newBytes);
  EXPECT_EQ(createExclusive(dir.file("SLTM001.SLT"), oldBytes), CreateResult::exists);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), newBytes);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
}
