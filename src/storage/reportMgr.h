// The report settings: the options last confirmed in each report dialog and
// the rating weights, kept in SLRPTS.RPT in the directory the program was
// started from. Read once when made; rewritten whole (safely) by every setter.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "storage/reportRecords.h"

class reportMgr {
 public:
  static constexpr const char* fileName = "SLRPTS.RPT";
  // Only the start of a larger file is read: seven short lines of numbers.
  static constexpr std::size_t maxFileBytes = 1 << 20;

  // Settings in the current working directory.
  reportMgr();
  // Settings in |directory| ("" is the root). Every record starts with its
  // defaults; if the file can be read its lines are read over them, a line
  // that cannot be read whole leaving its record's defaults. Nothing is
  // written here.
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

  // Each copies the record in and writes the file; 0, or 2 when the file
  // could not be written (the new values stay in memory).
  int setGmRpt(const gameReport& record);
  int setTSRpt(const TSReport& record);
  int setTSGRpt(const TSGReport& record);
  int setPSRpt(const PSReport& record);
  int setRteRec(const ratingRecord& record);
  int setRosterRpt(const rosterReport& record);
  int setSchedRpt(const schedReport& record);

  // Writes the seven lines. On failure shows "Unable to update report
  // information.  Check the disk." (the new file could not be written) or
  // "Error updating report information.  Check the disk." (it could not be
  // put in place) and returns 2; the old file is then unchanged.
  int write();
  // Reads the seven lines from |in| over the records held, as the
  // constructor does with the file.
  void readFrom(std::istream& in);
  // The bytes write() writes.
  std::string fileText() const;

 private:
  void read();

  std::string path;
  gameReport gmRpt;
  TSReport tsRpt;
  TSGReport tsgRpt;
  PSReport psRpt;
  ratingRecord rteRec;
  rosterReport rosterRpt;
  schedReport schedRpt;
};
