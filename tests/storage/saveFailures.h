// Walks every disk call of a save and makes each fail in turn.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "storage/messageSink.h"
#include "storage/safeRewrite.h"
#include "storage/storeResult.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

// One call of the save protocol and what its failure means to the caller.
struct SaveStep {
  FileCall call;
  RewriteResult result;
};

// The calls of a save over an existing file, in order. A failed second name
// for the old file (a file system without hard links), a failed close of the
// directory and a failed removal of that second name do not fail the save.
inline const std::vector<SaveStep>& saveProtocol() {
  static const std::vector<SaveStep> steps = {
      {FileCall::stat, RewriteResult::writeFailed},     {FileCall::open, RewriteResult::writeFailed},
      {FileCall::write, RewriteResult::writeFailed},    {FileCall::fchmod, RewriteResult::writeFailed},
      {FileCall::fsync, RewriteResult::writeFailed},    {FileCall::close, RewriteResult::writeFailed},
      {FileCall::link, RewriteResult::ok},              {FileCall::rename, RewriteResult::replaceFailed},
      {FileCall::openDir, RewriteResult::replaceFailed}, {FileCall::fsyncDir, RewriteResult::replaceFailed},
      {FileCall::close, RewriteResult::ok},             {FileCall::unlink, RewriteResult::ok},
  };
  return steps;
}

struct SaveUnderTest {
  std::string path;               // the file the save rewrites
  std::string oldBytes;           // put back before every attempt
  std::function<StoreResult()> save;  // makes a fresh object and changes it
  std::string writeFailedText;    // the message when the new file cannot be written
  std::string replaceFailedText;  // the message when it cannot be put in place
};

// For each call of the protocol: fail it, check the result code, the message
// word for word, that the old bytes are untouched and no temporary file is
// left; then check that the next save works and leaves only the file.
inline void checkEveryFailure(const ScratchDir& dir, const SaveUnderTest& t) {
  writeBytes(t.path, t.oldBytes);
  const std::vector<std::string> namesBefore = dir.names();
  std::string newBytes;
  {
    RecordingMessageSink messages;
    ScopedMessageSink guard(messages);
    ASSERT_EQ(t.save(), StoreResult::ok);
    ASSERT_EQ(messages.texts(), std::vector<std::string>{});
    newBytes = readBytes(t.path);
    ASSERT_NE(newBytes, t.oldBytes) << "the save under test must change the file";
  }
  int seen[fileCallCount] = {};
  for (const SaveStep& step : saveProtocol()) {
    int nth = ++seen[static_cast<int>(step.call)];
    SCOPED_TRACE(std::string("failing ") + fileCallName(step.call) + " #" + std::to_string(nth));
    writeBytes(t.path, t.oldBytes);
    RecordingMessageSink messages;
    ScopedMessageSink guard(messages);
    FailingFileOps ops;
    ops.failNth(step.call, nth);
    StoreResult result;
    {
      ScopedFileOps opsGuard(ops);
      result = t.save();
    }
    EXPECT_EQ(ops.failuresInjected(), 1);
    std::vector<std::string> expectedTexts;
    if (step.result == RewriteResult::writeFailed) expectedTexts = {t.writeFailedText};
    if (step.result == RewriteResult::replaceFailed) expectedTexts = {t.replaceFailedText};
    EXPECT_EQ(messages.texts(), expectedTexts);
    for (const auto& m : messages.messages()) {
      EXPECT_EQ(m.kind, MessageKind::error);
      EXPECT_EQ(m.buttons, unsigned{mbOK});
    }
    EXPECT_EQ(result, step.result == RewriteResult::ok ? StoreResult::ok : StoreResult::failed);
    EXPECT_EQ(readBytes(t.path), step.result == RewriteResult::ok ? newBytes : t.oldBytes);
    if (step.call != FileCall::unlink) {
      EXPECT_EQ(dir.names(), namesBefore);
    }

    messages.clear();
    writeBytes(t.path, t.oldBytes);
    EXPECT_EQ(t.save(), StoreResult::ok);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(readBytes(t.path), newBytes);
    EXPECT_EQ(dir.names(), namesBefore);
  }
}
