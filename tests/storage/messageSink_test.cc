/*
 * Sends messages through showMessage and compares the answers with what the installed sink should
 * give. With no sink installed the most cautious button is answered. A ScopedMessageSink routes
 * messages to a recorder until its scope ends, then puts back the sink it found.
 */
#include "storage/messageSink.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recordingMessageSink.h"

TEST(MessageSinkTest, SilentDefaultAnswersTheMostCautiousButton) {
  // Nothing installed: questions must never be confirmed unattended.
  struct {
    unsigned buttons;
    unsigned answer;
  } const cases[] = {
      {mbOKCancel, answerCancel},    {mbYesNoCancel, answerCancel}, {mbYes | mbNo, answerNo},
      {mbOK, answerOK},              {mbCancel, answerCancel},      {mbOK | mbNo, answerNo},
  };
  // Cancel goes before No, and No before OK and Yes: mbYesNoCancel gives answerCancel, while mbOK
  // | mbNo gives answerNo.
  for (const auto& c : cases) {
    SCOPED_TRACE("buttons " + std::to_string(c.buttons));
    EXPECT_EQ(showMessage("Remove?", MessageKind::warning, c.buttons), c.answer);
    EXPECT_EQ(mostCautiousAnswer(c.buttons), c.answer);
  }
}

TEST(MessageSinkTest, RecorderKeepsMessagesAndAnswersFromItsScript) {
  RecordingMessageSink recorder;
  recorder.answerWith(answerCancel);
  {
    ScopedMessageSink guard(recorder);
    // The script holds a single answer and this question takes it, so the next message is answered
    // without one.
    EXPECT_EQ(showMessage("first", MessageKind::warning, mbOKCancel), answerCancel);
    EXPECT_EQ(showMessage("second", MessageKind::error, mbOK), answerOK);  // script used up
  }
  // The guard has put the silent sink back: this one is not recorded.
  showMessage("third", MessageKind::information, mbOK);
  std::vector<RecordingMessageSink::Message> expected = {
      {"first", MessageKind::warning, mbOKCancel},
      {"second", MessageKind::error, mbOK},
  };
  EXPECT_EQ(recorder.messages(), expected);
}

TEST(MessageSinkTest, GuardsNest) {
  RecordingMessageSink outer, inner;
  ScopedMessageSink outerGuard(outer);
  {
    // While both guards live the newest one receives; outer must hear nothing until this block
    // ends.
    ScopedMessageSink innerGuard(inner);
    showMessage("to inner", MessageKind::error, mbOK);
  }
  showMessage("to outer", MessageKind::error, mbOK);
  EXPECT_EQ(inner.texts(), std::vector<std::string>{"to inner"});
  EXPECT_EQ(outer.texts(), std::vector<std::string>{"to outer"});
}
