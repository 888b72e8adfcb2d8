// The help folders of each interface language beside the program, the
// topic names that may become pages, and the shipped pages reachable from
// their index.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/frame/HelpPages.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Utf.h"

namespace {

// Language codes and topic names are turned into paths under the program's help folder, and the
// pages there are checked against each other. The first two tests only compare computed paths, so
// they need no help files; the last reads the English topics folder from disk and fails without
// it.
TEST(HelpPagesTest, EachLanguageHasItsTopicsAndIndexFolders) {
  const struct {
    const wchar_t* language;
    const char* topics;
    // Codes match whole and in either case, so "cnx" falls back to the common folder as "de" and
    // an empty code do. French has an index of its own but shares the common topics.
    const char* index;
  } cases[] = {{L"cn", "ContextHelp_cn", "ContextHelp_cn"}, {L"CN", "ContextHelp_cn", "ContextHelp_cn"},
               {L"jP", "ContextHelp_jp", "ContextHelp_jp"}, {L"fr", "ContextHelp", "ContextHelp_fr"},
               {L"FR", "ContextHelp", "ContextHelp_fr"},    {L"en", "ContextHelp", "ContextHelp"},
               {L"de", "ContextHelp", "ContextHelp"},       {L"", "ContextHelp", "ContextHelp"},
               {L"cnx", "ContextHelp", "ContextHelp"}};
  const std::filesystem::path help = Platform::ProgramFolder() / "help";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << std::filesystem::path(c.language));
    EXPECT_EQ(HelpPages::TopicsFolder(c.language), help / c.topics);
    EXPECT_EQ(HelpPages::IndexPage(c.language), help / c.index / "index.htm");
    EXPECT_EQ(HelpPages::TopicPage(c.language, L"select.htm"), help / c.topics / "select.htm");
  }
}

// A name is judged by its form alone: "no such page.htm" gets a path though nothing is looked up.
// Names that would lead out of the topics folder or into a subfolder get none.
TEST(HelpPagesTest, OnlyPlainFileNamesArePages) {
  const struct {
    const wchar_t* topic;
    bool page;
  } cases[] = {{L"select.htm", true},
               {L"no such page.htm", true},
               {L"", false},
               {L".", false},
               {L"..", false},
               {L"../Config/lang.ini", false},
               {L"/etc/passwd", false},
               {L"sub/select.htm", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::filesystem::path(c.topic));
    EXPECT_EQ(HelpPages::IsPageName(c.topic), c.page);
    EXPECT_EQ(HelpPages::TopicPage(L"en", c.topic).has_value(), c.page);
  }
}

TEST(HelpPagesTest, TheIndexLinksEveryShippedPageAndEveryLinkOfAPageIsShipped) {
  const std::filesystem::path topics = HelpPages::TopicsFolder(L"en");
  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(topics))
    shipped.insert(entry.path().filename().string());
  const std::regex link("href=\"([^\"]*)\"");
  // The index counts as linked from the start, since it need not link to itself.
  std::set<std::string> linkedFromIndex{"index.htm"};
  for (const std::string& page : shipped) {
    // A page that cannot be read counts as empty and so has no links; for the index, the final
    // comparison then fails if other pages are shipped. The text stays in a named variable because
    // the matches point into it.
    const std::string text = Platform::ReadFileContent(topics / page).value_or("");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), link); match != std::sregex_iterator(); ++match) {
      const std::string target = (*match)[1].str();
      EXPECT_TRUE(HelpPages::IsPageName(Platform::Utf8ToWide(target))) << page << " links " << target;
      EXPECT_TRUE(shipped.contains(target)) << page << " links " << target;
      if (page == "index.htm") linkedFromIndex.insert(target);
    }
  }
  // A page reached only through another page fails here, as does any other file in the folder that
  // the index does not link directly.
  EXPECT_EQ(linkedFromIndex, shipped);
}

}  // namespace
