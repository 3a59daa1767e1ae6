// Storage's messages reach the coach as the kit's message boxes while the
// application runs.

#include <gtest/gtest.h>

#include "appFixture.h"
#include "storage/messageSink.h"
#include "support/recordingMessageSink.h"

namespace {

class StorageMessages : public appFixture {};

TEST_F(StorageMessages, AMessageOpensABoxAndItsButtonIsTheAnswer) {
  start();
  std::string shown;
  screen->pushCheck([&] { shown = messageBoxText(*screen); });
  screen->pushKey(kbEnter);
  EXPECT_EQ(showMessage("Unable to add team.  Check the disk.", MessageKind::error, mbOK), answerOK);
  EXPECT_EQ(shown, "Unable to add team.  Check the disk.");

  // A removal question: Esc is Cancel, so nothing is confirmed by accident.
  screen->pushKey(kbEsc);
  EXPECT_EQ(showMessage("Remove?", MessageKind::warning, mbOKCancel), answerCancel);
}

TEST_F(StorageMessages, AfterTheApplicationGoesMessagesAreSilentAgain) {
  start();
  app.reset();
  // The silent sink answers with the most cautious button and shows nothing.
  EXPECT_EQ(showMessage("Remove?", MessageKind::warning, mbOKCancel), answerCancel);
}

TEST_F(StorageMessages, AfterTheApplicationGoesTheSinkItFoundIsBack) {
  // A batch run or a test had its own sink before the windows came.
  RecordingMessageSink before;
  ScopedMessageSink guard(before);
  start();
  screen->pushKey(kbEnter);
  EXPECT_EQ(showMessage("Inside.", MessageKind::information, mbOK), answerOK);
  EXPECT_TRUE(before.messages().empty());

  app.reset();
  before.answerWith(answerCancel);
  EXPECT_EQ(showMessage("Remove?", MessageKind::warning, mbOKCancel), answerCancel);
  EXPECT_EQ(before.messages(),
            (std::vector<RecordingMessageSink::Message>{{"Remove?", MessageKind::warning, mbOKCancel}}));
}

}  // namespace
