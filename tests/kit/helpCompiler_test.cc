#include "kit/help/helpCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> errorsOf(std::vector<THelpSource> sources) {
  THelpBook book;
  std::vector<std::string> errors;
  bool ok = compileHelp(sources, book, errors);
  EXPECT_EQ(ok, errors.empty());
  return errors;
}

TEST(HelpCompiler, TopicsContextsTitlesAndCrossReferences) {
  THelpBook book;
  std::vector<std::string> errors;
  ASSERT_TRUE(compileHelp({{"a.txt",
                            ".rem first file\r\n"
                            ".topic 11, 13 15\r\n"
                            ".title Team | Select...\r\n"
                            "\r\n"
                            "Pick a team; see {Add Team:15} or {a:b:69}.   \r\n"
                            "..dot line, {{literal}} braces\r\n"
                            "\r\n"},
                           {"b.txt", ".topic 69\n.title Index\n{Select:11}\n"}},
                          book, errors));
  ASSERT_EQ(book.topics.size(), 2u);
  EXPECT_EQ(book.contexts, (std::map<uint16_t, uint16_t>{{11, 0}, {13, 0}, {15, 0}, {69, 1}}));
  const THelpTopic& t = book.topics[0];
  EXPECT_EQ(t.title, "Team | Select...");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"Pick a team; see Add Team or a:b.", ".dot line, {literal} braces"}));
  EXPECT_EQ(t.refs, (std::vector<THelpCrossRef>{{0, 17, 8, 15}, {0, 29, 3, 69}}));
  EXPECT_EQ(book.topics[1].refs, (std::vector<THelpCrossRef>{{0, 0, 6, 11}}));
}

TEST(HelpCompiler, EveryFaultIsReportedWithItsPlace) {
  struct Case {
    std::string text;
    std::vector<std::string> errors;
  };
  const std::string wide(77, 'x');
  const Case cases[] = {
      {"before\n.topic 1\n.title T\n", {"s.txt:1: body text before the first .topic"}},
      {".title T\n.topic 1\n.title T\n", {"s.txt:1: .title before the first .topic"}},
      {".topic\n.title T\n", {"s.txt:1: .topic needs at least one context number"}},
      {".topic 0 70000 x1\n.title T\n",
       {"s.txt:1: bad context number \"0\" (1 to 65535)", "s.txt:1: bad context number \"70000\" (1 to 65535)",
        "s.txt:1: bad context number \"x1\" (1 to 65535)"}},
      {".topic 1\n.title A\n.topic 2 1\n.title B\n", {"s.txt:3: context 1 already belongs to the topic at s.txt:1"}},
      {".topic 1 1\n.title A\n", {"s.txt:1: context 1 already belongs to the topic at s.txt:1"}},
      {".topic 1\ntext\n.topic 2\n.title B\n", {"s.txt:1: topic has no .title"}},
      {".topic 1\n.title A\n.title B\n", {"s.txt:3: second .title in one topic"}},
      {".topic 1\n.title\n", {"s.txt:2: empty .title"}},
      {".topic 1\n.title A\n.tpoic 2\n", {"s.txt:3: unknown directive \".tpoic\""}},
      {".topic 1\n.title A\nsee {Index:1\n", {"s.txt:3: cross reference not closed on this line"}},
      {".topic 1\n.title A\nsee {In{dex:1}\n", {"s.txt:3: cross reference not closed on this line"}},
      {".topic 1\n.title A\nsee {Index}\n", {"s.txt:3: cross reference without \":context\""}},
      {".topic 1\n.title A\nsee {Index:}\n", {"s.txt:3: bad context number \"\" (1 to 65535)"}},
      {".topic 1\n.title A\nsee {:1}\n", {"s.txt:3: cross reference without text"}},
      {".topic 1\n.title A\nsee } here\n", {"s.txt:3: unmatched \"}\""}},
      {".topic 1\n.title A\nsee {Gone:7} and {Also:8}\n",
       {"s.txt:3: cross reference to context 7, which no topic holds",
        "s.txt:3: cross reference to context 8, which no topic holds"}},
      {".topic 1\n.title A\n" + wide + "\n", {"s.txt:3: line is 77 characters wide (at most 76)"}},
      {".topic 1\n.title A\na\tb\n", {"s.txt:3: tab character (write blanks)"}},
      {".topic 1\n.title A\ncaf\xC3\xA9\n", {"s.txt:3: character 195 is not plain ASCII"}},
      {".topic 1\n.title A\x1B\n", {"s.txt:2: character 27 is not plain ASCII"}},
      {".topic 1\n.title " + std::string(61, 'T') + "\n", {"s.txt:2: title is 61 characters wide (at most 60)"}},
      {".rem nothing here\n\n", {"no topics found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(errorsOf({{"s.txt", c.text}}), c.errors);
  }
}

TEST(HelpCompiler, LinesOfExactlyTheWidthAndReferencesAcrossFilesPass) {
  const std::string full = std::string(70, 'x') + "{Index:2}";  // 70 + 5 shown
  EXPECT_EQ(errorsOf({{"a.txt", ".topic 1\n.title A\n" + full + "x\n"}, {"b.txt", ".topic 2\n.title B\n"}}),
            std::vector<std::string>{});
}

// The program's own help sources compile cleanly and give every help context
// of the program a topic.
TEST(HelpCompiler, TheProgramsHelpSourcesAreSound) {
  const char* root = std::getenv("SCORELOFT_SOURCE_DIR");
  if (!root) root = SCORELOFT_SOURCE_DIR;
  std::vector<THelpSource> sources;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / "help")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back({entry.path().filename().string(), text.str()});
  }
  THelpBook book;
  std::vector<std::string> errors;
  EXPECT_TRUE(compileHelp(sources, book, errors)) << ::testing::PrintToString(errors);
  std::vector<int> missing;
  for (int c = 11; c <= 69; ++c)
    if (!book.contexts.count(static_cast<uint16_t>(c))) missing.push_back(c);
  if (!book.contexts.count(1)) missing.push_back(1);
  EXPECT_EQ(missing, std::vector<int>{});
}

}  // namespace
