/*
 * Tests a document's page list and the active index that goes with it, then page numbers,
 * searching, print settings and temporary files. The active page is changed through an attached
 * view and its tool host, so tests that need another active page attach the view first and compare
 * what it recorded with the document. The page list holds one reference to each page; a test that
 * looks at a page after its removal takes a reference of its own beforehand and releases it at the
 * end.
 */
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/tests/DocumentTestSupport.h"
#include "model/testing/ModifiedDocument.h"
#include "platform/testing/TestFolder.h"

namespace {

using document_test::TabView;

// A document with pages A, B, C ... and, when wanted, a view with tools.
class DocumentPagesTest : public ::testing::Test {
 protected:
  void AddPages(const std::vector<std::wstring>& names) {
    for (const auto& name : names) m_document.AppendPage(name);
  }
  void Attach() { m_document.SetDGView(&m_view); }
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    for (const DGPage* page : m_document.GetPages()) names.push_back(page->GetName());
    return names;
  }

  // Declared before the document, so it is destroyed after it and outlives the pointer the
  // document holds.
  TabView m_view;
  ModifiedDocument m_document;
};

TEST_F(DocumentPagesTest, ANewDocumentHasNoPagesAndAGuidInRegistryForm) {
  EXPECT_EQ(m_document.GetPagesCount(), 0);
  // The index is 0 even without pages, so it does not prove that a page exists; only the null
  // active page tells.
  EXPECT_EQ(m_document.GetActivePageIndex(), 0);
  EXPECT_EQ(m_document.GetActivePage(), nullptr);
  EXPECT_TRUE(m_document.GetBackupPath().empty());
  EXPECT_EQ(m_document.GetPageNumberStyle(), 0);
  EXPECT_EQ(m_document.GetPageNumberPos(), 2);
  EXPECT_EQ(m_document.GetVersion().ToString(), "7.9");
  EXPECT_EQ(m_document.GetPrintInfo().m_paperIndex, static_cast<int>(GetGlobalConfig().PrintPaperSizeIndex));
  // The third group is matched with lower-case letters and the other four with upper-case ones, so
  // a change of case in either direction fails the match.
  EXPECT_TRUE(std::regex_match(m_document.GetDocGuid(),
                               std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}")))
      << m_document.GetDocGuid();
  EXPECT_NE(m_document.GetDocGuid(), DGDocument().GetDocGuid());
}

TEST_F(DocumentPagesTest, NewDocumentsTakeTheAutomaticLayoutsFromTheSettings) {
  GetGlobalConfig().OrgAutoLayout = true;
  GetGlobalConfig().mmAutoLayout = false;
  // The document copies both switches while it is constructed. The settings are flipped right
  // afterwards, so a document that looked them up later would give the opposite answers.
  const DGDocument document;
  GetGlobalConfig().OrgAutoLayout = false;
  GetGlobalConfig().mmAutoLayout = true;
  EXPECT_TRUE(document.GetDocConfig().OrgAutoLayout);
  EXPECT_FALSE(document.GetDocConfig().mmAutoLayout);
}

TEST_F(DocumentPagesTest, AppendedPagesHaveABackgroundAndAnActiveUserLayer) {
  DGPage* page = m_document.AppendPage(L"Plan");
  ASSERT_EQ(m_document.GetPagesCount(), 1);
  EXPECT_EQ(page->GetName(), L"Plan");
  EXPECT_EQ(page->GetRefCount(), 1) << "the list holds the one reference";
  EXPECT_NE(page->GetID(), 0u);
  EXPECT_EQ(page->GetObjectByID(page->GetID()), page);
  ASSERT_EQ(page->GetLayerNums(), 2);
  DGLayer* background = page->GetLayerByIndex(0);
  DGLayer* user = page->GetLayerByIndex(1);
  EXPECT_EQ(background->GetName(), L"Background");
  EXPECT_TRUE(background->IsBackground());
  EXPECT_EQ(user->GetName(), L"Layer-1");
  EXPECT_FALSE(user->IsBackground());
  EXPECT_EQ(page->GetActiveLayer(), user);
  EXPECT_EQ(m_document.GetPageByID(page->GetID()), page);
  EXPECT_EQ(m_document.GetPageByName(L"Plan"), page);
  // Looking up a page by name is case-sensitive, and an index outside the list gives null instead
  // of being clamped as it is on insertion.
  EXPECT_EQ(m_document.GetPageByName(L"plan"), nullptr);
  EXPECT_EQ(m_document.GetPageIndex(page), 0);
  EXPECT_EQ(m_document.GetPageByIndex(1), nullptr);
  EXPECT_EQ(m_document.GetPageByIndex(-1), nullptr);
}

TEST_F(DocumentPagesTest, InsertionClampsItsIndexAndActivatesThePageInTheView) {
  Attach();
  AddPages({L"A", L"B"});
  // With two pages, 99 is clamped to the end and gives A, B, Late; then -5 is clamped to 0 and
  // puts Early in front. The page inserted last is the active one, hence index 0.
  m_document.InsertPage(L"Late", 99);
  m_document.InsertPage(L"Early", -5);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Early", L"A", L"B", L"Late"}));
  EXPECT_EQ(m_view.tabs, Names());
  EXPECT_EQ(m_document.GetActivePageIndex(), 0);
  EXPECT_EQ(m_view.activeTab, 0);
  EXPECT_EQ(m_view.tools.GetActivePage(), m_document.GetPageByIndex(0));
  // A null name inserts nothing, so the count stays at the four pages from above.
  m_document.InsertPage(nullptr, 0);
  EXPECT_EQ(m_document.GetPagesCount(), 4);
}

TEST_F(DocumentPagesTest, ActivatingGoesThroughTheViewAndReportsOnlyChanges) {
  AddPages({L"A", L"B"});
  m_document.SetActivePageIndex(1);
  EXPECT_EQ(m_document.GetActivePageIndex(), 0) << "no view";
  Attach();
  m_view.SetToolHost(nullptr);
  m_document.SetActivePageIndex(1);
  EXPECT_EQ(m_document.GetActivePageIndex(), 0) << "a view without a tool host";
  m_view.SetToolHost(&m_view.tools);

  // Activating page 0 again leaves the count of reports as it was, but the tools are still
  // notified and the view is still refreshed. The single notice also shows that the two refused
  // calls above never reached the tools.
  const int reports = m_document.Reports();
  m_document.SetActivePageIndex(0);
  EXPECT_EQ(m_document.Reports(), reports) << "the same page again is no change";
  EXPECT_EQ(m_view.tools.notices, 1);
  EXPECT_EQ(m_view.refreshes, (std::vector<unsigned>{5}));
  m_document.SetActivePage(m_document.GetPageByIndex(1));
  EXPECT_EQ(m_document.GetActivePageIndex(), 1);
  EXPECT_EQ(m_view.activeTab, 1);
  EXPECT_TRUE(m_document.IsModified());
  m_document.SetActivePage(m_document.GetPageByIndex(0)->GetID());
  EXPECT_EQ(m_document.GetActivePageIndex(), 0);
  // With two pages the index 2 is one past the end; it is ignored, not clamped to the last page.
  m_document.SetActivePageIndex(2);
  EXPECT_EQ(m_document.GetActivePageIndex(), 0);
}

TEST_F(DocumentPagesTest, RemovingAPageActivatesTheOneThatTookItsPlace) {
  struct Case {
    int active;
    int removed;
    int activeAfter;
    std::vector<std::wstring> left;
  };
  // Removing C at index 2 leaves no page there, so the index drops to 1, the new last page.
  // Removing A at 0 or B at 1 keeps the index, which then stands for the page that moved up, B or
  // C.
  const Case cases[] = {
      {2, 2, 1, {L"A", L"B"}},
      {0, 0, 0, {L"B", L"C"}},
      {1, 1, 1, {L"A", L"C"}},
  };
  for (const Case& c : cases) {
    ModifiedDocument document;
    TabView view;
    document.SetDGView(&view);
    for (const wchar_t* name : {L"A", L"B", L"C"}) document.AppendPage(name);
    document.SetActivePageIndex(c.active);
    DGPage* kept = document.GetPageByIndex(c.removed);
    // Without this reference the list would give up the last one on removal, and the count could
    // not be read afterwards. The pointer RemovePage returns adds no reference: the count of 1 is
    // the test's own.
    kept->AddRef();
    EXPECT_EQ(document.RemovePage(c.removed), kept);
    EXPECT_EQ(kept->GetRefCount(), 1) << "the list's reference went";
    kept->Release();
    EXPECT_EQ(document.GetActivePageIndex(), c.activeAfter) << c.removed;
    EXPECT_EQ(view.tabs, c.left);
  }
  AddPages({L"Only"});
  EXPECT_EQ(m_document.RemovePage(1), nullptr);
  EXPECT_EQ(m_document.RemovePage(-1), nullptr);
  // Removing the only page brings the index back to 0, as in a new document.
  m_document.RemovePage(0);
  EXPECT_EQ(m_document.GetPagesCount(), 0);
  EXPECT_EQ(m_document.GetActivePageIndex(), 0);
}

TEST_F(DocumentPagesTest, WithoutAViewRemovingTheLastPageKeepsTheActiveIndexOnAPage) {
  AddPages({L"A", L"B", L"C"});
  // The view is attached just long enough to make page 2 active. After it is detached, the
  // document itself has to lower the index from 2 to 1 when the last of the three pages goes.
  Attach();
  m_document.SetActivePageIndex(2);
  m_document.SetDGView(nullptr);
  m_document.RemovePage(2);
  EXPECT_EQ(m_document.GetActivePageIndex(), 1);
  EXPECT_EQ(m_document.GetActivePage(), m_document.GetPageByIndex(1));
}

TEST_F(DocumentPagesTest, ReOrderTakesOnlyPermutations) {
  Attach();
  AddPages({L"A", L"B", L"C"});
  m_document.SetActivePageIndex(1);
  // Each entry is the old index of the page that goes to that place: {2, 0, 1} turns A, B, C into
  // C, A, B. The active index stays 1, so the active page is now A where it was B.
  EXPECT_TRUE(m_document.ReOrder({2, 0, 1}));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"C", L"A", L"B"}));
  EXPECT_EQ(m_view.tabs, Names());
  EXPECT_EQ(m_document.GetActivePageIndex(), 1);
  // For three pages these are too short, too long, one with 0 twice, one with an index past the
  // end, one with a negative index, and an empty one. A refused order leaves the list as it was.
  const std::vector<int> refused[] = {{0, 1}, {0, 1, 2, 3}, {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}, {}};
  for (const auto& order : refused) {
    EXPECT_FALSE(m_document.ReOrder(order));
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"C", L"A", L"B"}));
  }
}

TEST_F(DocumentPagesTest, ClearReleasesEveryPageAndKeepsTheActiveIndex) {
  Attach();
  AddPages({L"A", L"B"});
  m_document.SetActivePageIndex(1);
  DGPage* watched = m_document.GetPageByIndex(0);
  watched->AddRef();
  m_document.Clear();
  EXPECT_EQ(m_document.GetPagesCount(), 0);
  // Unlike removing the last page, clearing does not reset the index, so it can point past an
  // empty list.
  EXPECT_EQ(m_document.GetActivePageIndex(), 1);
  EXPECT_EQ(watched->GetRefCount(), 1);
  watched->Release();
}

TEST_F(DocumentPagesTest, PageNumbersFollowTheStyle) {
  AddPages({L"1", L"2", L"3", L"4", L"5"});
  // The page at index 2 has the number 3, since numbers start at 1. Style 0 and the unknown style
  // 7 give an empty text, and a null page counts as number 0.
  const DGPage* third = m_document.GetPageByIndex(2);
  const std::pair<int, const wchar_t*> cases[] = {{1, L"3"},   {2, L"3/5"}, {3, L"Page 3"},
                                                  {4, L"~3~"}, {0, L""},    {7, L""}};
  for (const auto& [style, text] : cases) {
    m_document.SetPageNumbering(style, 2);
    EXPECT_EQ(m_document.GetPageNumberStr(third), text) << style;
  }
  m_document.SetPageNumbering(1, 2);
  EXPECT_EQ(m_document.GetPageNumberStr(nullptr), L"0");
}

// An item that records every search that reaches it.
class SearchedItem : public DGItem {
 public:
  SearchedItem() : DGItem(eObjShape) {}
  DGObject* Clone(int) override { return new SearchedItem; }
  // Adds a hit whatever the text is, carrying the page's ID, so the order of the hits is the order
  // in which pages were searched. The item must be on a page, as GetPage() is used unchecked.
  void FindTextStr(std::wstring& /*text*/, std::vector<sTextFinder>& hits) override {
    hits.emplace_back(static_cast<int>(GetPage()->GetID()), 0);
  }
};

TEST_F(DocumentPagesTest, SearchesStartAtTheActivePageAndWrapAround) {
  Attach();
  AddPages({L"A", L"B", L"C", L"D"});
  for (DGPage* page : m_document.GetPages()) page->GetActiveLayer()->AppendChild(new SearchedItem, true);
  m_document.SetActivePageIndex(2);
  std::wstring text = L"x";
  std::vector<sTextFinder> hits;
  m_document.FindTextStr(text, hits);
  std::vector<int> order;
  for (const sTextFinder& hit : hits) order.push_back(m_document.GetPageIndex(m_document.GetPageByID(hit.m_nPageID)));
  EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 1}));
  std::wstring empty;
  hits.clear();
  // The items would report a hit even for an empty text, so no hits means that the document
  // stopped before reaching them.
  m_document.FindTextStr(empty, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(DocumentPagesTest, PrintSetUpFitsTheActivePage) {
  DGPage* page = m_document.AppendPage(L"A");
  PrintInfo& print = m_document.GetPrintInfo();
  print.m_showGrid = print.m_fitToSheet = true;
  print.m_zoom = 3;
  print.m_sheetsAcross = 2;
  print.m_autoFitPage = false;
  m_document.AutoPrintSetting();
  EXPECT_FLOAT_EQ(print.m_zoom, 3) << "only while it fits automatically";
  print.m_autoFitPage = true;
  // The page is taller than wide, which is why portrait is expected below. The grid, fit, zoom and
  // sheet values set at the start survived the first call and are reset by the second.
  page->SetCustomPageSize(100, 300);
  m_document.AutoPrintSetting();
  EXPECT_TRUE(print.m_portrait);
  EXPECT_EQ(print.m_paperIndex, 13) << "a custom page prints on the metric default";
  EXPECT_FALSE(print.m_showGrid);
  EXPECT_FALSE(print.m_fitToSheet);
  EXPECT_FLOAT_EQ(print.m_zoom, 1);
  EXPECT_EQ(print.m_sheetsAcross, 1);
}

TEST(DocumentLifetimeTest, TemporaryFilesGoWithTheDocument) {
  TestFolder folder;
  const auto file = folder.Write("scratch.png", "x");
  {
    DGDocument document;
    document.AddTemplateFileName(file.wstring());
    // This path never existed, so the cleanup has to cope with a file that is missing. The inner
    // scope ends the document before the check.
    document.AddTemplateFileName((folder.Path() / "already gone").wstring());
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
