/*
 * Checks how the template catalogue is parsed, searched and written back, mostly on one sample
 * text with two categories. Lookups that must agree on keys, letter case and inherited themes are
 * tested as tables of cases against that text. The recent list is taken through a full round:
 * templates found in the catalogue are added to a second one, saved, and loaded into a third. The
 * last tests feed damaged text and expect a refusal that leaves no categories behind.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/panes/backstage/TemplateCatalogue.h"
#include "platform/testing/TestFolder.h"

namespace {

// The key "Process Flow" occurs in both categories, which the tests for the first match and for
// one hit per key rely on. Plans has an empty nameu and no theme, so it covers the fallback to the
// name and a theme that stays empty.
constexpr char kCatalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Galleries default="Flow">
  <Gallery name="Basic &amp; Flow" nameu="Flow" description="Boxes" theme="Office">
    <Templates name="Basic" icon="basic.png" description="A blank Page" help="basic.htm"/>
    <Templates name="Process" nameu="Process Flow" description="Steps and decisions" theme="Aspect">
      <Template path="library/Flow/basic.dgt" download="http://example.invalid/basic.dgt"/>
    </Templates>
  </Gallery>
  <Gallery name="Plans" nameu="">
    <Templates name="Floor" solution="eFloorPlan" drawingscale="50" description="Rooms"/>
    <Templates name="Again" nameu="Process Flow" description="listed twice"/>
  </Gallery>
</Galleries>)";

TEST(TemplateCatalogueTest, ReadsCategoriesTemplatesAndLibraries) {
  TemplateCatalogue catalogue;
  ASSERT_TRUE(catalogue.Parse(kCatalogue));
  EXPECT_EQ(catalogue.defaultKey, L"Flow");
  ASSERT_EQ(catalogue.categories.size(), 2u);
  // The name comes back with its XML entity decoded, while the key is taken from nameu.
  EXPECT_EQ(catalogue.categories[0].name, L"Basic & Flow");
  EXPECT_EQ(catalogue.categories[1].key, L"Plans") << "an empty nameu gives the name as key";
  // The pointer leads into the catalogue, so it is used while the catalogue is alive and
  // unchanged.
  const TemplateCategory* flow = catalogue.FindCategory(L"Flow");
  ASSERT_NE(flow, nullptr);
  ASSERT_EQ(flow->templates.size(), 2u);
  EXPECT_EQ(flow->templates[0].key, L"Basic");
  ASSERT_EQ(flow->templates[1].libraries.size(), 1u);
  EXPECT_EQ(flow->templates[1].libraries[0].path, L"library/Flow/basic.dgt");
  EXPECT_EQ(catalogue.FindCategory(L"flow"), nullptr) << "category keys compare exactly";
}

TEST(TemplateCatalogueTest, FindsTemplatesInAnyCaseWithTheCategoryTheme) {
  TemplateCatalogue catalogue;
  ASSERT_TRUE(catalogue.Parse(kCatalogue));
  struct Case {
    const wchar_t* key;
    bool found;
    const wchar_t* name;
    const wchar_t* theme;
  };
  // Floor has no theme and neither has its category, so the result stays empty. "Proc" shows that
  // part of a key is not enough.
  const Case cases[] = {
      {L"basic", true, L"Basic", L"Office"},           // no theme of its own: the category's
      {L"PROCESS FLOW", true, L"Process", L"Aspect"},  // the first of two equal keys
      {L"Floor", true, L"Floor", L""},
      {L"Proc", false, L"", L""},
      {L"", false, L"", L""},
  };
  for (const Case& c : cases) {
    // A fresh entry for each case, so that a failed search can be seen to leave it empty and
    // nothing is carried over from the case before.
    TemplateEntry entry;
    EXPECT_EQ(catalogue.FindTemplate(c.key, entry), c.found) << c.key;
    EXPECT_EQ(entry.name, c.name) << c.key;
    EXPECT_EQ(entry.theme, c.theme) << c.key;
  }
}

TEST(TemplateCatalogueTest, SearchesDescriptionsAndWholeKeysOncePerKey) {
  TemplateCatalogue catalogue;
  ASSERT_TRUE(catalogue.Parse(kCatalogue));
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> names;
  };
  // Blanks around the text are dropped before the search, so "  page " finds "A blank Page".
  // "floor" is found by its key alone, as its description is "Rooms", whereas "process" is neither
  // a whole key nor part of a description.
  const Case cases[] = {
      {L"  page ", {L"Basic"}},
      {L"STEPS", {L"Process"}},
      {L"process flow", {L"Process"}},  // the same key in two categories: once
      {L"process", {}},                 // part of a key only
      {L"floor", {L"Floor"}},
      {L"   ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::wstring> names;
    // A hit points at its entry and holds no copy, so the catalogue has to outlive the hits.
    for (const TemplateSearchHit& hit : catalogue.Search(c.text)) names.push_back(hit.entry->name);
    EXPECT_EQ(names, c.names) << c.text;
  }
  EXPECT_EQ(catalogue.Search(L"floor").front().categoryKey, L"Plans");
}

TEST(TemplateCatalogueTest, RecentListPutsTheNewestFirstAndReadsBack) {
  TestFolder folder;
  TemplateCatalogue catalogue;
  ASSERT_TRUE(catalogue.Parse(kCatalogue));
  TemplateCatalogue recent;
  // The first start has no recent list: loading fails, and the same object then serves as the
  // empty list to add to.
  EXPECT_FALSE(recent.Load(folder.Path() / "RecentTemplates.xml"));
  TemplateEntry entry;
  ASSERT_TRUE(catalogue.FindTemplate(L"Floor", entry));
  // This first call makes the category, with the fixed key and the given name; the second call
  // finds it there and puts its template in front.
  recent.AddRecentTemplate(entry, L"Recent");
  ASSERT_TRUE(catalogue.FindTemplate(L"Process Flow", entry));
  recent.AddRecentTemplate(entry, L"Recent");
  ASSERT_TRUE(recent.Save(folder.Path() / "RecentTemplates.xml"));

  TemplateCatalogue read;
  ASSERT_TRUE(read.Load(folder.Path() / "RecentTemplates.xml"));
  ASSERT_EQ(read.categories.size(), 1u);
  EXPECT_EQ(read.categories[0].key, TemplateCatalogue::kRecentKey);
  EXPECT_EQ(read.categories[0].name, L"Recent");
  ASSERT_EQ(read.categories[0].templates.size(), 2u);
  EXPECT_EQ(read.categories[0].templates[0].key, L"Process Flow");
  // The libraries have to survive the trip through the file, since the recent list is a catalogue
  // of its own and does not look them up in the main one.
  EXPECT_EQ(read.categories[0].templates[0].libraries.at(0).path, L"library/Flow/basic.dgt");
  EXPECT_EQ(read.categories[0].templates[1].drawingscale, L"50");
  EXPECT_EQ(read.categories[0].templates[1].solution, L"eFloorPlan");
  EXPECT_TRUE(read.IsRecentTemplate(L"process flow"));
  EXPECT_FALSE(read.IsRecentTemplate(L"Basic"));
}

TEST(TemplateCatalogueTest, DamagedAndHostileFilesReadAsNoCatalogue) {
  // Opens 50000 elements without closing them, so a reader that called itself for each level
  // without a limit could run out of stack.
  std::string nested = "<Galleries>";
  for (int n = 0; n < 50000; ++n) nested += "<Gallery name='x'>";
  // The text cut at 300 characters still holds the whole template Basic, yet nothing of it may be
  // kept. The last two cases pass their length so that their zero bytes stay in the string; the
  // final one begins like UTF-16 text with its byte-order mark.
  const std::string cases[] = {
      "",
      "<Galleries",
      std::string(kCatalogue).substr(0, 300),  // truncated
      "<Other><Gallery name='x'/></Other>",
      nested,
      std::string(100000, '<'),
      std::string("<Galleries>\0<Gallery name='x'/></Galleries>", 42),
      std::string("\xff\xfe<\0G\0", 6),
  };
  for (const std::string& text : cases) {
    TemplateCatalogue catalogue;
    EXPECT_FALSE(catalogue.Parse(text)) << text.substr(0, 40);
    // False alone is not enough: what was read before the damage must be gone too.
    EXPECT_TRUE(catalogue.categories.empty());
  }
  TestFolder folder;
  TemplateCatalogue catalogue;
  // A folder exists but has no text to read, so a check for existence would not be enough to
  // refuse it.
  EXPECT_FALSE(catalogue.Load(folder.Path())) << "a folder";
  EXPECT_FALSE(catalogue.Load(folder.Path() / "missing.xml"));
}

}  // namespace

namespace {

TEST(TemplateCatalogueTest, TruncatedAndMutatedCataloguesFailCleanly) {
  const std::string good = kCatalogue;
  // Stops one short of the full text, so each prefix lacks at least the closing bracket of the
  // root element.
  for (size_t length = 0; length < good.size(); ++length) {
    TemplateCatalogue catalogue;
    (void)catalogue.Parse(good.substr(0, length));
    EXPECT_LE(catalogue.categories.size(), 2u);
  }
  std::mt19937 random(69);
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    for (int change = 0; change < 4; ++change) text[random() % text.size()] = static_cast<char>(random() % 256);
    TemplateCatalogue catalogue;
    // Some changes leave the text well formed, such as another letter in a name. The search then
    // runs over the changed strings as well, because parsing is not the sole code that meets them.
    if (catalogue.Parse(text)) {
      EXPECT_LE(catalogue.categories.size(), 2u);
      (void)catalogue.Search(L"a");
    }
  }
}

}  // namespace
