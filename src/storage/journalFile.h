#pragma once
// A change journal on disk (changeJournal.h), held by the program that makes
// the change: the journal is also the lock that keeps a second program from
// starting its own change of that team meanwhile. The holder keeps the
// journal open with an exclusive lock on it (flock), which the system lets go
// of when the holder ends in any way, so a journal whose lock can be taken
// was left by a program that has gone, and is the taker's to undo.

#include <chrono>
#include <string>
#include <string_view>

class heldJournal {
 public:
  // How long a change waits for another program's change of the same team
  // (which takes moments) before it gives up.
  static constexpr std::chrono::milliseconds defaultWait{2000};

  enum class outcome {
    held,    // the journal is in place and this object holds it
    none,    // there is no journal of that name
    busy,    // another program holds it (after waiting)
    failed,  // it could not be written (nothing was left behind) or read
  };

  heldJournal() = default;
  // Lets go of the journal, which stays where it is (see release).
  ~heldJournal();
  heldJournal(const heldJournal&) = delete;
  heldJournal& operator=(const heldJournal&) = delete;

  // Puts a new journal at |path| holding |bytes|, written whole and flushed
  // before it takes the name, and holds it. A journal already there is never
  // replaced: when another program holds it the answer is busy (after
  // waiting), and when it was left by one that has gone, this object holds
  // that one instead and the answer is taken, for the caller to undo it and
  // try again.
  enum class created { held, taken, busy, failed };
  created create(const std::string& path, std::string_view bytes);
  // Holds the journal left at |path|: none when there is none, busy while
  // another program holds it (after waiting).
  outcome takeOver(const std::string& path);
  // The bytes of the held journal; false when they cannot be read.
  bool read(std::string& bytes) const;

  // Removes the held journal and flushes its directory; false (still held)
  // when it cannot be removed.
  bool remove();
  // Lets go of the journal without removing it: the next program that opens
  // the directory takes it over.
  void release();
  bool holds() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

// Sets how long heldJournal waits for another program, for the lifetime of
// the guard (tests use a short wait).
class ScopedJournalWait {
 public:
  explicit ScopedJournalWait(std::chrono::milliseconds wait);
  ~ScopedJournalWait();
  ScopedJournalWait(const ScopedJournalWait&) = delete;
  ScopedJournalWait& operator=(const ScopedJournalWait&) = delete;

 private:
  std::chrono::milliseconds previous;
};
