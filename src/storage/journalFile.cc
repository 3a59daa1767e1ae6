#include "storage/journalFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>

#include "storage/changeJournal.h"
#include "storage/fileOps.h"
#include "storage/safeRewrite.h"

namespace {

std::chrono::milliseconds journalWait = heldJournal::defaultWait;
constexpr std::chrono::milliseconds kPause{5};

void pause() {
  struct ::timespec step {
    0, static_cast<long>(std::chrono::nanoseconds(kPause).count())
  };
  ::nanosleep(&step, nullptr);
}

// The lock is no read or write of a file: it goes to the system directly.
bool lockNow(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Whether |path| still names the file open as |fd|: a holder may have
// removed or replaced its journal between our open and our lock.
bool stillNamed(int fd, const std::string& path) {
  struct ::stat opened {
  }, named{};
  if (::fstat(fd, &opened) != 0 || currentFileOps().stat(path, &named) != 0) return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

heldJournal::~heldJournal() { release(); }

void heldJournal::release() {
  if (fd_ >= 0) currentFileOps().close(fd_);  // closing lets go of the lock
  fd_ = -1;
}

heldJournal::outcome heldJournal::takeOver(const std::string& path) {
  release();
  FileOps& ops = currentFileOps();
  const int attempts = static_cast<int>(journalWait / kPause) + 1;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const int fd = ops.open(path, O_RDONLY | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) return errno == ENOENT ? outcome::none : outcome::failed;
    if (lockNow(fd)) {
      if (stillNamed(fd, path)) {
        fd_ = fd;
        path_ = path;
        return outcome::held;
      }
      ops.close(fd);
      continue;  // look again at whatever has the name now
    }
    ops.close(fd);
    pause();
  }
  return outcome::busy;
}

heldJournal::created heldJournal::create(const std::string& path, std::string_view bytes) {
  release();
  FileOps& ops = currentFileOps();
  const std::string directory = directoryOf(path);
  // Another program's journal may come and go while we look: a few rounds.
  for (int round = 0; round < 3; ++round) {
    std::string temp;
    const int fd = writeTempFile(directory, bytes, defaultFileMode(), temp);
    if (fd < 0) return created::failed;
    // Locked before it has the name, so no other program ever sees it unheld.
    lockNow(fd);
    // link() gives the whole journal its name at once and never replaces one.
    int linked = ops.link(temp, path);
    int linkError = errno;
    if (linked != 0 && (linkError == EPERM || linkError == ENOTSUP || linkError == EOPNOTSUPP || linkError == EMLINK)) {
      // A file system without hard links: rename, while no journal has the name.
      struct ::stat info {};
      if (ops.stat(path, &info) != 0 && errno == ENOENT) {
        linked = ops.rename(temp, path);
        linkError = errno;
      } else {
        linkError = EEXIST;
      }
    }
    ops.unlink(temp);  // after a rename it is gone already
    if (linked == 0) {
      fd_ = fd;
      path_ = path;
      if (syncDirectory(directory)) return created::held;
      // The journal might not survive a crash: no change may rely on it.
      remove();
      return created::failed;
    }
    ops.close(fd);
    if (linkError != EEXIST) return created::failed;
    switch (takeOver(path)) {
      case outcome::held: return created::taken;
      case outcome::busy: return created::busy;
      case outcome::none: continue;  // it went meanwhile
      case outcome::failed: return created::failed;
    }
  }
  return created::busy;
}

bool heldJournal::read(std::string& bytes) const {
  return fd_ >= 0 && readWholeFile(path_, changeJournal::maxBytes, bytes);
}

bool heldJournal::remove() {
  if (fd_ < 0) return true;
  FileOps& ops = currentFileOps();
  if (ops.unlink(path_) != 0 && errno != ENOENT) return false;
  // The change is whole without the flush: were the journal to come back
  // after a crash, its undo would find every file as the change left it and
  // put the old contents back, so the team would still be whole.
  syncDirectory(directoryOf(path_));
  release();
  return true;
}

ScopedJournalWait::ScopedJournalWait(std::chrono::milliseconds wait) : previous(journalWait) { journalWait = wait; }
ScopedJournalWait::~ScopedJournalWait() { journalWait = previous; }
