// The report settings: the options last confirmed in each report dialog and
// the rating weights, kept in SLRPTS.RPT in the directory the program was
// started from. Read once when made; rewritten whole (safely) by a setter
// that changes what the file holds.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "storage/fileBaseline.h"
#include "storage/reportRecords.h"
#include "storage/storeResult.h"

class reportMgr {
 public:
  static constexpr const char* fileName = "SLRPTS.RPT";
  // Only the start of a larger file is read: eight short lines of numbers.
  static constexpr std::size_t maxFileBytes = 1 << 20;

  // Settings in the current working directory.
  reportMgr();
  // Settings in |directory| ("" is the root). Every record starts with its
  // defaults; if the file can be read its lines are read over them, a line
  // that cannot be read whole leaving its record's defaults (of a file over
  // maxFileBytes only the start is read). Nothing is written here.
  explicit reportMgr(const std::string& directory);
  reportMgr(const reportMgr&) = delete;
  reportMgr& operator=(const reportMgr&) = delete;

  const std::string& getPath() const { return path; }

  const gameReport& getGmRpt() const { return gmRpt; }
  const TSReport& getTSRpt() const { return tsRpt; }
  const TSGReport& getTSGRpt() const { return tsgRpt; }
  const PSReport& getPSRpt() const { return psRpt; }
  const ratingRecord& getRteRec() const { return rteRec; }
  const rosterReport& getRosterRpt() const { return rosterRpt; }
  const schedReport& getSchedRpt() const { return schedRpt; }
  const leadersReport& getLeadersRpt() const { return leadersRpt; }

  // Each copies the record in and writes the file; ok, or failed when the
  // file could not be written (the new values stay in memory). A file that
  // already holds every record as it now is stays as it is: confirming a
  // dialog unchanged writes nothing (a missing file is still created). Settings another
  // program has saved since this one last read or wrote the file are taken
  // over first, so that the file keeps every program's last choices: the
  // record given here replaces only its own line.
  // A file that is there but cannot be read (a read error, no regular file,
  // over maxFileBytes) is read again first; while it stays unreadable it is
  // left as it is, the new values are kept in memory only, the save fails and
  // "Unable to update report information.  Check the disk." is shown, once
  // until the file can be read again. A missing file is created.
  StoreResult setGmRpt(const gameReport& record);
  StoreResult setTSRpt(const TSReport& record);
  StoreResult setTSGRpt(const TSGReport& record);
  StoreResult setPSRpt(const PSReport& record);
  StoreResult setRteRec(const ratingRecord& record);
  StoreResult setRosterRpt(const rosterReport& record);
  StoreResult setSchedRpt(const schedReport& record);
  StoreResult setLeadersRpt(const leadersReport& record);

  // Writes the eight lines, after taking over what another program saved
  // since (as the setters do). On failure shows "Unable to update report
  // information.  Check the disk." (the new file could not be written) or
  // "Error updating report information.  Check the disk." (it could not be
  // put in place) and fails; the old file is then unchanged. A file that
  // cannot be read is kept as the setters keep it.
  StoreResult write();
  // Reads the eight lines from |in| over the records held, as the
  // constructor does with the file.
  void readFrom(std::istream& in);
  // The bytes write() writes.
  std::string fileText() const;

 private:
  // Another program's saves cannot hold up a setter for longer than this
  // many rounds of taking them over.
  static constexpr int maxMerges = 20;

  enum class FileState { read, missing, unreadable, tooLarge };
  // Reads the file's bytes (at most maxFileBytes of them) and says how it went.
  FileState load(std::string& bytes) const;
  void read();
  // Applies |change| to the records and writes them, after taking over the
  // file's lines when another program has changed it since.
  StoreResult update(const std::function<void()>& change);
  // Reads the file's lines over the records when it no longer holds what
  // this object last read or wrote, or could not be read before. False when
  // the file is there but cannot be read (then it must not be replaced).
  bool takeOverOtherChanges();

  std::string path;
  // What the file held when this object last read or wrote it.
  fileBaseline onDisk;
  // The file is there but could not be read when last tried.
  bool unreadable = false;
  // The user has been told that a save was kept from an unreadable file.
  bool toldUnreadable = false;
  gameReport gmRpt;
  TSReport tsRpt;
  TSGReport tsgRpt;
  PSReport psRpt;
  ratingRecord rteRec;
  rosterReport rosterRpt;
  schedReport schedRpt;
  leadersReport leadersRpt;
};
