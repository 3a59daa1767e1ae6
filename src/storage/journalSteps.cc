#include "storage/journalSteps.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "storage/fileBaseline.h"
#include "storage/fileChanges.h"
#include "storage/fileOps.h"
#include "storage/safeRewrite.h"

namespace {

stepResult resultOf(RewriteResult result) {
  switch (result) {
    case RewriteResult::ok: return stepResult::done;
    case RewriteResult::changedElsewhere: return stepResult::changedElsewhere;
    case RewriteResult::isLink: return stepResult::isLink;
    case RewriteResult::writeFailed:
    case RewriteResult::replaceFailed: break;
  }
  return stepResult::failed;
}

fileBaseline baselineOf(const std::optional<std::string>& image) {
  fileBaseline baseline;
  if (image) baseline.remember(*image);
  else baseline.rememberMissing();
  return baseline;
}

// Whether |a| and |b| name one file (a link made, its first name not yet gone).
bool sameFile(FileOps& ops, const std::string& a, const std::string& b) {
  struct ::stat first {
  }, second{};
  return ops.stat(a, &first) == 0 && ops.stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Gives the file at |from| the name |to| without replacing a file there
// (false, EEXIST); on a file system without hard links by renaming. An undo
// stopped between the link and the unlink left both names: the name is
// back already, and the hidden one goes.
bool giveNameBack(FileOps& ops, const std::string& from, const std::string& to) {
  if (ops.link(from, to) == 0) {
    ops.unlink(from);  // a second name left behind goes with the other asides
    return true;
  }
  const int linkError = errno;
  if (linkError == EEXIST && sameFile(ops, from, to)) {
    ops.unlink(from);
    return true;
  }
  errno = linkError;
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK) return false;
  return ops.rename(from, to) == 0;
}

// Takes back one rewrite step.
void undoRewrite(const std::string& path, const journalStep& step, undoOutcome& out) {
  FileOps& ops = currentFileOps();
  std::string now;
  const std::size_t longest = std::max(step.before ? step.before->size() : 0, step.after.size());
  if (ops.readFile(path, now, longest + 1) < 0) {
    if (errno == ENOENT && !step.before) return;  // new with the change, and gone already
    if (errno == EINVAL || errno == ENOENT) out.leftAsTheyAre.push_back(step.name);  // replaced by something else
    else out.whole = false;
    return;
  }
  if (step.before && now == *step.before) return;
  if (now != step.after) {
    out.leftAsTheyAre.push_back(step.name);
    return;
  }
  if (!step.before) {
    noteFileChange(path);
    if (ops.unlink(path) != 0 && errno != ENOENT) out.whole = false;
    return;
  }
  const fileBaseline changed = baselineOf(step.after);
  switch (resultOf(safeRewrite(path, *step.before, &changed, linkRule::refuse))) {
    case stepResult::done: break;
    case stepResult::changedElsewhere:
    case stepResult::isLink: out.leftAsTheyAre.push_back(step.name); break;
    case stepResult::failed: out.whole = false; break;
  }
}

// Takes back one removal step; true when a file got its name back.
bool undoRemove(const std::string& directory, const std::string& journalName, const journalStep& step,
                undoOutcome& out) {
  FileOps& ops = currentFileOps();
  const std::string aside = pathIn(directory, asideName(journalName, step.name));
  const std::string path = pathIn(directory, step.name);
  struct ::stat info {};
  if (ops.stat(aside, &info) != 0) {
    if (errno != ENOENT) out.whole = false;
    return false;  // never moved, or back already
  }
  noteFileChange(path);
  if (giveNameBack(ops, aside, path)) return true;
  if (errno == EEXIST) out.leftAsTheyAre.push_back(step.name);  // a new file has taken the name
  else out.whole = false;
  return false;
}

}  // namespace

std::string pathIn(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

stepResult applyStep(const std::string& directory, const std::string& journalName, const journalStep& step) {
  const std::string path = pathIn(directory, step.name);
  if (step.what == journalStep::kind::rewrite) {
    const fileBaseline before = baselineOf(step.before);
    return resultOf(safeRewrite(path, step.after, &before, linkRule::refuse));
  }
  noteFileChange(path);
  if (currentFileOps().rename(path, pathIn(directory, asideName(journalName, step.name))) == 0) return stepResult::done;
  return errno == ENOENT ? stepResult::done : stepResult::failed;  // a file gone already needs no removal
}

undoOutcome undoSteps(const std::string& directory, const std::string& journalName,
                      const std::vector<journalStep>& steps, std::size_t count) {
  undoOutcome out;
  bool namesBack = false;
  for (std::size_t i = std::min(count, steps.size()); i-- > 0;) {
    const journalStep& step = steps[i];
    if (step.what == journalStep::kind::rewrite) undoRewrite(pathIn(directory, step.name), step, out);
    else namesBack = undoRemove(directory, journalName, step, out) || namesBack;
  }
  if (namesBack && !syncDirectory(directory)) out.whole = false;
  return out;
}

void dropAsides(const std::string& directory, const std::string& journalName, const std::vector<journalStep>& steps) {
  for (const journalStep& step : steps)
    if (step.what == journalStep::kind::remove)
      currentFileOps().unlink(pathIn(directory, asideName(journalName, step.name)));
}
