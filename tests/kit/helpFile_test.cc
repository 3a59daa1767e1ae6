#include "kit/help/helpFile.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/help/helpCompiler.h"
#include "kit/help/helpFileFormat.h"

namespace {

std::string sampleFile() {
  THelpBook book;
  std::vector<std::string> errors;
  EXPECT_TRUE(compileHelp({{"s.txt",
                            ".topic 1 5\n.title Using help\nSee the {Index:69}.\nSecond line\n"
                            ".topic 69\n.title Index\n{Using help:1} and {More:5}\n"}},
                          book, errors));
  return encodeHelpFile(book);
}

TEST(HelpFile, ReadsBackWhatTheCompilerWrote) {
  THelpFile file;
  std::istringstream in(sampleFile());
  ASSERT_TRUE(file.read(in));
  EXPECT_EQ(file.contexts(), (std::vector<uint16_t>{1, 5, 69}));
  THelpTopic t = file.topic(5);
  EXPECT_EQ(t.title, "Using help");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"See the Index.", "Second line"}));
  EXPECT_EQ(t.refs, (std::vector<THelpCrossRef>{{0, 8, 5, 69}}));
  EXPECT_EQ(file.topic(1), t);
  EXPECT_EQ(file.topic(69).refs.size(), 2u);
}

TEST(HelpFile, AContextTheFileLacksGivesTheNoHelpTopic) {
  THelpFile file;
  ASSERT_TRUE(file.load(sampleFile()));
  EXPECT_FALSE(file.hasTopic(2));
  THelpTopic t = file.topic(2);
  EXPECT_EQ(t.title, "Help");
  EXPECT_EQ(t.lines, std::vector<std::string>{"No help is available for this item."});
  EXPECT_TRUE(t.refs.empty());
}

TEST(HelpFile, NotAHelpFileIsRefused) {
  for (std::string bytes : {std::string(), std::string("SLHELP1"), std::string("SLHELP2\0\0\0\0\0", 12),
                            std::string("plain text\r\n")}) {
    THelpFile file;
    EXPECT_FALSE(file.load(bytes));
    EXPECT_FALSE(file.ok());
    EXPECT_EQ(file.topic(1), THelpFile::noHelpTopic());
  }
}

// Every cut of a good file, and every byte of it set to 0xFF, is either
// refused or read topic by topic without a fault; a damaged topic shows as
// the no-help topic.
TEST(HelpFile, TruncatedAndDamagedFilesNeverFault) {
  const std::string good = sampleFile();
  THelpFile whole;
  ASSERT_TRUE(whole.load(good));
  // The magic, the context count and 3 entries of 4 bytes, the topic count
  // and 2 spans of 8 bytes: a cut file is taken once all of these are there.
  const size_t indexEnd = kHelpFileMagic.size() + 2 + 3 * 4 + 2 + 2 * 8;
  ASSERT_LT(indexEnd, good.size());
  for (size_t n = 0; n < good.size(); ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n));
    THelpFile file;
    const bool loaded = file.load(good.substr(0, n));
    EXPECT_EQ(loaded, n >= indexEnd);
    EXPECT_EQ(file.ok(), loaded);
    for (uint16_t c : {1, 5, 69}) {
      // A topic is whole or, when its text is cut off, the no-help topic.
      THelpTopic t = file.topic(c);
      if (!loaded || t != whole.topic(c)) {
        EXPECT_EQ(t, THelpFile::noHelpTopic()) << "context " << c;
      }
    }
  }
  // The last cut misses only the final byte: the topic stored last is lost.
  THelpFile cut;
  ASSERT_TRUE(cut.load(good.substr(0, good.size() - 1)));
  EXPECT_TRUE(cut.topic(1) == THelpFile::noHelpTopic() || cut.topic(69) == THelpFile::noHelpTopic());
  for (size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    bad[i] = '\xFF';
    THelpFile file;
    file.load(bad);
    for (uint16_t c : file.contexts()) {
      THelpTopic t = file.topic(c);
      for (const THelpCrossRef& r : t.refs) {
        ASSERT_LT(r.line, t.lines.size());
        ASSERT_LE(r.column + r.length, t.lines[r.line].size());
      }
    }
  }
}

TEST(HelpFile, ControlCharactersInAFileShowAsQuestionMarks) {
  THelpBook book;
  book.topics.push_back({"Ti\x1Btle", {"a\x07" "b", "ok"}, {}});
  book.contexts[3] = 0;
  THelpFile file;
  ASSERT_TRUE(file.load(encodeHelpFile(book)));
  THelpTopic t = file.topic(3);
  EXPECT_EQ(t.title, "Ti?tle");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"a?b", "ok"}));
}

TEST(HelpFile, AFileAboveTheSizeCapIsRefusedUnread) {
  std::string huge = sampleFile();
  huge.resize(THelpFile::kMaxSize + 1, '\0');
  std::istringstream in(huge);
  THelpFile file;
  EXPECT_FALSE(file.read(in));
}

}  // namespace
