// The File destination over names that are no plain new file: a named pipe
// with a program reading it, a device node of the test's own, a socket, a
// directory, and a file the user may write in a directory the user may not.
// Each must stay what it is.

#include "reports/ui/reportCopy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "reports/ui/reportTarget.h"
#include "storage/fileOps.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const std::string kCopyFault = "Unable to write report to a disk file.  Check the disk.";
const std::string kReport = "Roster\n  A. Cole\n";

struct ReportCopyTest : ::testing::Test {
  ScratchDir dir;
  RecordingMessageSink messages;
  std::string report = dir.file("TMPreport");
  void SetUp() override { writeBytes(report, kReport); }

  bool copyTo(const std::string& target) { return copyReportFile(report, target, messages); }
  static mode_t kindOf(const std::string& path) {
    struct ::stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
  }
};

// A program that reads the pipe `fifo` to its end into the file `into`: a
// child process, so that a test whose copy never comes can stop it.
class pipeReader {
 public:
  pipeReader(const std::string& fifo, const std::string& into) : child_(::fork()) {
    if (child_ != 0) return;
    int in = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    int out = ::open(into.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    char buffer[4096];
    for (ssize_t n; in >= 0 && (n = ::read(in, buffer, sizeof buffer)) > 0;)
      if (::write(out, buffer, static_cast<std::size_t>(n)) != n) ::_exit(1);
    ::_exit(0);
  }
  // Waits up to five seconds for the reader to end, then stops it; whether
  // it ended by itself.
  bool ended() {
    for (int i = 0; i < 500 && child_ > 0; ++i) {
      if (::waitpid(child_, nullptr, WNOHANG) == child_) return child_ = -1, true;
      ::usleep(10000);
    }
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
      child_ = -1;
    }
    return false;
  }
  ~pipeReader() { ended(); }
  pipeReader(const pipeReader&) = delete;
  pipeReader& operator=(const pipeReader&) = delete;

 private:
  pid_t child_;
};

TEST_F(ReportCopyTest, ANamedPipeWithAReaderGetsTheReportAndStaysAPipe) {
  const std::string fifo = dir.file("to-printer");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string received = dir.file("received");
  pipeReader reader(fifo, received);
  // The report goes once the reader has the pipe open; until then the copy
  // is refused at once, never left waiting.
  bool copied = false;
  for (int i = 0; i < 400 && !copied; ++i) {
    messages.clear();
    copied = copyTo(fifo);
    if (!copied) ::usleep(5000);
  }
  EXPECT_TRUE(copied);
  EXPECT_TRUE(reader.ended()) << "the reader never saw the end of the report";
  EXPECT_EQ(readBytes(received), kReport);
  EXPECT_EQ(kindOf(fifo), static_cast<mode_t>(S_IFIFO)) << "the pipe was replaced";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReportCopyTest, ANamedPipeNobodyReadsIsRefusedAtOnce) {
  const std::string fifo = dir.file("nobody");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(copyTo(fifo));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to write report to \"" + fifo +
                                                       "\".  No program is reading from that pipe."});
  EXPECT_EQ(kindOf(fifo), static_cast<mode_t>(S_IFIFO));
}

TEST_F(ReportCopyTest, ADeviceNodeIsWrittenAsItIsAndEveryWriteIsChecked) {
  // Nodes of the test's own for /dev/null (takes everything) and /dev/full
  // (takes nothing: every write fails with "no space").
  const std::string null = dir.file("null"), full = dir.file("full");
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "this machine does not let the test make device nodes (mknod: " << std::strerror(errno) << ")";
  int probe = ::open(null.c_str(), O_WRONLY | O_CLOEXEC);
  if (probe < 0) GTEST_SKIP() << "device nodes cannot be opened here (" << std::strerror(errno) << ")";
  ::close(probe);

  EXPECT_TRUE(copyTo(null));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(kindOf(null), static_cast<mode_t>(S_IFCHR)) << "the device node was replaced by a file";

  EXPECT_FALSE(copyTo(full));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{kCopyFault});
  EXPECT_EQ(kindOf(full), static_cast<mode_t>(S_IFCHR));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"TMPreport", "full", "null"}));
}

TEST_F(ReportCopyTest, AWriteThatFailsOnADeviceIsTold) {
  // The seam fails the second write of the copy, part way through.
  const std::string device = "/dev/null";
  FailingFileOps ops;
  ops.limitWrites(5);
  ops.failNth(FileCall::write, 2, EIO);
  ScopedFileOps seam(ops);
  EXPECT_FALSE(copyTo(device));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{kCopyFault});
}

TEST_F(ReportCopyTest, ASocketOrADirectoryIsRefusedAndLeftAsItIs) {
  const std::string socketPath = dir.file("sock");
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string folder = dir.makeDir("folder");
  for (const std::string& target : {socketPath, folder}) {
    messages.clear();
    EXPECT_FALSE(copyTo(target)) << target;
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to write report to \"" + target +
                                                         "\".  It is not a file, a device or a pipe."});
  }
  EXPECT_EQ(kindOf(socketPath), static_cast<mode_t>(S_IFSOCK));
  EXPECT_EQ(kindOf(folder), static_cast<mode_t>(S_IFDIR));
  ::close(fd);
}

TEST_F(ReportCopyTest, AFileTheUserMayWriteInADirectoryTheUserMayNotIsWrittenInPlace) {
  const std::string locked = dir.makeDir("locked");
  const std::string target = locked + "/season.txt";
  writeBytes(target, "the old report\n");
  if (::geteuid() != 0) {
    ::chmod(locked.c_str(), 0555);
    EXPECT_TRUE(copyTo(target));
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(readBytes(target), kReport);
    return;
  }
  // Root may write any directory: a child that has become "nobody" (uid
  // 65534) plays the user, over a directory only root may write and a file
  // that is nobody's.
  const uid_t nobody = 65534;
  if (::chmod(dir.path().c_str(), 0755) != 0 || ::chmod(report.c_str(), 0644) != 0 ||
      ::chown(target.c_str(), nobody, nobody) != 0)
    GTEST_SKIP() << "the files cannot be given to another user here";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
    RecordingMessageSink childMessages;
    ::_exit(copyReportFile(report, target, childMessages) && childMessages.texts().empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "running as root, and the test may not become another user here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy failed";
  EXPECT_EQ(readBytes(target), kReport);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"TMPreport", "locked"}));
}

TEST_F(ReportCopyTest, TheKindOfEachName) {
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("TMPreport", dir.file("link").c_str()), 0);
  struct kindCase {
    std::string name;
    reportTargetKind kind;
  };
  const kindCase cases[] = {
      {dir.file("new.txt"), reportTargetKind::missing},
      {dir.file("gone/new.txt"), reportTargetKind::missing},
      {report, reportTargetKind::regular},
      {dir.file("link"), reportTargetKind::regular},
      {"/dev/null", reportTargetKind::device},
      {fifo, reportTargetKind::pipe},
      {dir.path(), reportTargetKind::directory},
  };
  for (const kindCase& c : cases) EXPECT_EQ(reportTargetOf(c.name), c.kind) << c.name;
}

}  // namespace
