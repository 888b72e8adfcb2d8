// Organisational charts imported from tables: the trees the superior keys
// make (missing, repeated and looping keys too), the shapes' data and
// kinds, the connectors, and the pages the charts go on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/import/TableSource.h"
#include "model/layout/OrgChartExport.h"
#include "model/testing/EditedPage.h"
#include "model/testing/GeometryPredicates.h"
#include "platform/testing/TestFolder.h"

namespace {

using edited_page::EditedPage;

// The roles the wizard gives the columns of the fixtures' header, by name.
sOrgField ImportColumn(const std::wstring& name) {
  // A column whose name matches none of the lines below keeps the flags its constructor gave it.
  // Each name matches at most one line that sets flags, so no assignment overwrites another.
  sOrgField column(name);
  if (name == L"Name" || name == L"Title") column.m_nFlags = sOrgField::kInShapeData | sOrgField::kShown;
  // The two numbered columns are the ones that show as texts on the shape; a test below expects
  // two texts on a shape imported with Name and Title.
  if (name == L"Name") column.m_nTextID = 1;
  if (name == L"Title") column.m_nTextID = 2;
  // The program's own export names the last three UniqueID, ReportsTo and
  // IsAssistant.
  if (name == L"Key" || name == L"UniqueID") column.m_nFlags = sOrgField::kKey;
  if (name == L"Boss" || name == L"ReportsTo") column.m_nFlags = sOrgField::kSuperiorKey;
  if (name == L"Assistant" || name == L"IsAssistant") column.m_nFlags = sOrgField::kAssistant;
  // First has no shape data of its own: it is put before Last, and the joined name is stored under
  // the label Last. John and Smith give one row, Last, with the value John Smith.
  if (name == L"First") column.m_nFlags = sOrgField::kJoinedBefore;
  if (name == L"Last") column.m_nFlags = sOrgField::kJoinedAfter | sOrgField::kInShapeData;
  return column;
}

// Keeps the order of the header, so the column at an index describes the cell at the same index of
// every row.
std::vector<sOrgField> ImportColumns(const TableRow& header) {
  std::vector<sOrgField> columns;
  for (const std::wstring& name : header) columns.push_back(ImportColumn(name));
  return columns;
}

// Imports tables into the document of the base fixture with a template shape that lives in a
// separate library document, so the template is never counted among the imported items. Describe
// turns the finished charts into short texts, which lets a test compare whole trees at once.
class OrgChartImportTest : public EditedPage {
 protected:
  OrgChartImportTest() : m_libraryPage(m_library.AppendPage(L"Library")) {
    m_template = &static_cast<DGItem&>(*m_libraryPage->CreateObject("Rectangle", true));
    m_libraryPage->GetActiveLayer()->AppendChild(m_template, true);
    static_cast<DGRect*>(m_template)->SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(120, 60));
    m_template->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    // The template has no texts of its own, so texts found on an imported shape were put there by
    // the import.
    m_template->GetTextSheet().Clear();
  }

  Gdiplus::RectF Import(const TableText& table, bool onePage) {
    return document.ImportOrgChartCSV(table.rows, ImportColumns(table.header), m_template, onePage);
  }
  // Takes the same way as a table read from a file: the bytes are decoded, then parsed into a
  // header and rows, then imported.
  Gdiplus::RectF ImportBytes(const std::string& bytes, bool onePage) {
    return Import(ParseTableText(DecodeTableBytes(bytes)), onePage);
  }

  // The casts are needed because the sheet is reached through non-const calls; nothing is changed.
  // A joined name is stored under Last, hence the second lookup, and a shape with neither label
  // shows as a question mark.
  static std::wstring NameOf(const DGItem& shape) {
    const DGProperty* name = const_cast<DGItem&>(shape).GetPropertySheet().GetByLabel(L"Name");
    if (!name) name = const_cast<DGItem&>(shape).GetPropertySheet().GetByLabel(L"Last");
    return name ? const_cast<DGProperty*>(name)->GetValueString(false) : L"?";
  }
  // "A(B,C(D));E": the charts of the page, each shape with its members.
  static std::wstring Describe(const DGItem& shape) {
    std::vector<DGItem*> subs;
    shape.GetOrgSubShapes(subs, false);
    std::wstring text = NameOf(shape);
    // A shape without members is its bare name, without brackets, which also ends the recursion.
    if (subs.empty()) return text;
    text += L"(";
    // Calls itself for each member, so A with the members B and C gives A(B,C). It relies on the
    // links forming a tree: a loop left in the chart would make it run without end.
    for (size_t i = 0; i < subs.size(); ++i) text += (i ? L"," : L"") + Describe(*subs[i]);
    return text + L")";
  }
  static std::wstring Describe(DGPage& chartPage) {
    std::wstring text;
    for (DGObject* child = chartPage.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) {
      const DGItem* item = child->ObjToItem();
      // Connectors and other kinds are passed over, and so are shapes with a superior, because
      // they are described as part of the chart above them. What remains are the tops of the
      // charts, in the order of the layer.
      if (!item || !ShapeKinds::IsOrgChartShape(*item) || item->GetMiscSheet().SuperLevel) continue;
      text += (text.empty() ? L"" : L";") + Describe(*item);
    }
    return text;
  }
  std::vector<std::wstring> DescribePages() {
    std::vector<std::wstring> pages;
    for (DGPage* each : document.GetPages()) pages.push_back(Describe(*each));
    return pages;
  }

  // Declared before m_libraryPage, which is initialised by appending a page to it.
  DGDocument m_library;
  DGPage* m_libraryPage;
  DGItem* m_template = nullptr;
};

// One table and the trees it must give; name becomes part of the test's name, so it has to be
// unique and hold no spaces.
struct ImportCase {
  const char* name;
  std::string csv;
  bool onePage;
  std::vector<std::wstring> pages;  // Describe of each page of the document
};

class OrgChartImportCaseTest : public OrgChartImportTest, public testing::WithParamInterface<ImportCase> {};

TEST_P(OrgChartImportCaseTest, GivesTheTrees) {
  ImportBytes(GetParam().csv, GetParam().onePage);
  EXPECT_EQ(DescribePages(), GetParam().pages);
}

// A superior key that no row has makes its row a top: B names 9, giving A;B(C). Where two rows
// share a key, the later one gets the members, so C goes under B. A row naming itself is a top. In
// a loop the last of its rows loses its link: with A under C, B under A and C under B, C becomes
// the top, giving C(A(B(D))). A short row reads as having empty fields at its end, so A without a
// Boss cell is a top too.
INSTANTIATE_TEST_SUITE_P(
    Tables, OrgChartImportCaseTest,
    testing::Values(ImportCase{"Example", "Name,Key,Boss\r\nA,1,\r\nB,2,1\r\nC,3,1\r\n", true, {L"A(B,C)"}},
                    ImportCase{"MissingManager", "Name,Key,Boss\r\nA,1,\r\nB,2,9\r\nC,3,2\r\n", true, {L"A;B(C)"}},
                    ImportCase{"DuplicateKeys", "Name,Key,Boss\r\nA,1,\r\nB,1,\r\nC,2,1\r\n", true, {L"A;B(C)"}},
                    ImportCase{"ReportsToItself", "Name,Key,Boss\r\nA,1,1\r\nB,2,1\r\n", true, {L"A(B)"}},
                    ImportCase{"TwoReportToEachOther", "Name,Key,Boss\r\nA,1,2\r\nB,2,1\r\n", true, {L"B(A)"}},
                    ImportCase{"LoopOfThreeWithAMember",
                               "Name,Key,Boss\r\nA,1,3\r\nB,2,1\r\nC,3,2\r\nD,4,2\r\n",
                               true,
                               {L"C(A(B(D)))"}},
                    ImportCase{"QuotedNames",
                               "Name,Key,Boss\r\n\"Smith, John\",1,\r\n\"Ann \"\"The Boss\"\" Lee\",2,1\r\n",
                               true,
                               {L"Smith, John(Ann \"The Boss\" Lee)"}},
                    ImportCase{"ByteOrderMark", "\xEF\xBB\xBFKey,Name,Boss\r\n1,A,\r\n2,B,1\r\n", true, {L"A(B)"}},
                    ImportCase{"ShortRows", "Name,Key,Boss\r\nA,1\r\nB,2,1\r\n", true, {L"A(B)"}},
                    ImportCase{"PagePerChart", "Name,Key,Boss\r\nA,1,\r\nB,2,1\r\nC,3,\r\n", false, {L"A(B)", L"C"}}),
    [](const testing::TestParamInfo<ImportCase>& table) { return std::string(table.param.name); });

TEST_F(OrgChartImportTest, ExampleLinksMembersThroughGluedConnectors) {
  const Gdiplus::RectF area = ImportBytes("Name,Title,Key,Boss\r\nA,Head,1,\r\nB,Sales,2,1\r\nC,Staff,3,1\r\n", true);
  const std::vector<DGItem*> shapes = Items();
  // Three people and the two connectors that join B and C to A.
  ASSERT_EQ(shapes.size(), 5u);
  DGItem& a = *shapes[0];
  const std::vector<int>& subs = a.GetMiscSheet().SubLevel;
  ASSERT_EQ(subs.size(), 4u);
  // The list holds a connector and then its member, so the loop goes in steps of two; four entries
  // are two members.
  for (size_t i = 0; i < subs.size(); i += 2) {
    DGItem* connector = Item(static_cast<unsigned long>(subs[i]));
    DGItem* member = Item(static_cast<unsigned long>(subs[i + 1]));
    ASSERT_TRUE(connector && connector->IsConnector() && member);
    EXPECT_EQ(connector->GetMiscSheet().SuperLevel, static_cast<int>(a.GetID()));
    EXPECT_EQ(member->GetMiscSheet().SuperLevel, static_cast<int>(a.GetID()));
    EXPECT_TRUE(page->GetConnectFrom(connector->GetID(), DGConnectTo::kPartBegin));
    EXPECT_TRUE(page->GetConnectFrom(connector->GetID(), DGConnectTo::kPartEnd));
    // Y grows downwards, so a greater value means below the superior.
    EXPECT_GT(member->GetCenterPt().Y, a.GetCenterPt().Y);
    EXPECT_NEAR(connector->GetBeginPt(true).Y, a.GetOutline().GetBottom(), 0.5) << "from the superior's bottom";
    EXPECT_NEAR(connector->GetEndPt(true).Y, member->GetOutline().GetTop(), 0.5) << "to the member's top";
    EXPECT_NEAR(connector->GetEndPt(true).X, member->GetCenterPt().X, 0.5);
  }
  EXPECT_EQ(a.GetPropertySheet().GetByLabel(L"Title")->GetValueString(false), L"Head");
  // One text each for Name and Title, the two columns with a text number.
  ASSERT_EQ(a.GetTextSheet().GetCount(), 2);
  // A is the single top, so the outline of its tree is the whole area the import returns.
  const Gdiplus::RectF tree = a.GetmmLevelOutline(true);
  EXPECT_NEAR(area.X, tree.X, 0.5);
  EXPECT_NEAR(area.Width, tree.Width, 0.5);
  EXPECT_NEAR(tree.X + tree.Width / 2, page->GetWidth() / 2, 0.5) << "the chart is centred on the page";
  // Name and Title become fields of the document; the two key columns link the rows and are not
  // kept.
  EXPECT_EQ(document.GetOrgFieldDisplay().GetFields().size(), 2u);
}

TEST_F(OrgChartImportTest, JoinsFirstAndLastNamesAndMarksAssistants) {
  ImportBytes("First,Last,Key,Boss,Assistant\r\nJohn,Smith,1,,0\r\nAnn,Lee,2,1,1\r\n", true);
  const std::vector<DGItem*> shapes = Items();
  // Two people and one connector. The people come first in the order of their rows, so the second
  // item is Ann and not the connector.
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(NameOf(*shapes[0]), L"John Smith");
  EXPECT_EQ(ShapeKinds::Of(*shapes[0]), ShapeKinds::kOrgChartShape);
  EXPECT_EQ(ShapeKinds::Of(*shapes[1]), ShapeKinds::kOrgChartAssistant);
}

TEST_F(OrgChartImportTest, TheChartsExportImportsAsTheSameChart) {
  ImportBytes(
      "Name,Title,Key,Boss,Assistant\r\n\"Smith, \"\"Al\"\"\",Head,1,,\r\nBea,Aide,2,1,1\r\nCy,\"Clerk\nof "
      "works\",3,1,\r\n"
      "Di,Clerk,4,3,\r\nEd,Boss,5,,\r\n",
      true);
  // The export heads its key columns UniqueID, ReportsTo and IsAssistant, and ImportColumn gives
  // these the same roles as Key, Boss and Assistant. The keys themselves are new, so what has to
  // survive is the links and not the numbers.
  const std::string exported = EncodeTableUtf8(OrgChartTable(document, false), L',');
  Import(ParseTableText(DecodeTableBytes(exported)), true);
  const std::vector<std::wstring> pages = DescribePages();
  // The first page already holds the chart, so the second import goes on a page of its own and the
  // two can be compared.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], L"Smith, \"Al\"(Bea,Cy(Di));Ed");
  EXPECT_EQ(pages[1], pages[0]);
  // The kinds of the shapes on each page in layer order, without the connectors. Describe shows
  // just names and links, so an assistant that came back as a plain member would go unnoticed
  // without this.
  std::vector<int> kinds[2];
  for (size_t i = 0; i < 2; ++i)
    for (DGObject* child = document.GetPageByIndex(static_cast<int>(i))->GetActiveLayer()->GetFirstChild(); child;
         child = child->GetNext())
      if (!child->ObjToItem()->IsConnector()) kinds[i].push_back(ShapeKinds::Of(*child->ObjToItem()));
  EXPECT_EQ(kinds[1], kinds[0]) << "assistants stay assistants";
}

TEST_F(OrgChartImportTest, WideBranchesBelowTheTopAreStacked) {
  // Mid has five members, M0 to M4. Top has six, Mid and T0 to T4.
  std::string csv = "Name,Key,Boss\r\nTop,1,\r\nMid,2,1\r\n";
  for (int i = 0; i < 5; ++i) csv += "M" + std::to_string(i) + "," + std::to_string(10 + i) + ",2\r\n";
  for (int i = 0; i < 5; ++i) csv += "T" + std::to_string(i) + "," + std::to_string(20 + i) + ",1\r\n";
  ImportBytes(csv, true);
  const std::vector<DGItem*> shapes = Items();
  // Top has more members than Mid and still keeps layout 0, so the number of members alone does
  // not decide; Mid, one level down, gets 7.
  EXPECT_EQ(shapes[0]->GetMiscSheet().Layout, 0) << "the top keeps its layout";
  EXPECT_EQ(shapes[1]->GetMiscSheet().Layout, 7);
}

// Two charts, the first with three branches of staffEach members each.
std::string TwoChartsCsv(int staffEach = 4) {
  // Head and Other are the two tops, and Aide is the single member of Other. A staff key is ten
  // times the manager's plus a count, 100 to 103 for manager 10. No row reports to a staff key, so
  // the tree does not depend on these keys being unique, as they are not with 40 staff per
  // manager.
  std::string csv = "Name,Key,Boss\r\nHead,1,\r\nOther,2,\r\nAide,3,2\r\n";
  for (int manager = 10; manager < 13; ++manager) {
    csv += "M" + std::to_string(manager) + "," + std::to_string(manager) + ",1\r\n";
    for (int staff = 0; staff < staffEach; ++staff)
      csv += "S," + std::to_string(manager * 10 + staff) + "," + std::to_string(manager) + "\r\n";
  }
  return csv;
}

// Stacked branches, a second chart and the same table a page per chart:
// each connector, routed once the charts stood where they end up, runs as
// a fresh route of its finished page does, from its begin to its end.
TEST_F(OrgChartImportTest, ConnectorsRunAsFreshRoutesOfTheFinishedPage) {
  ImportBytes(TwoChartsCsv(), true);
  ImportBytes(TwoChartsCsv(), false);
  // The first import puts both charts on the page that is there; the second needs a page for each
  // of its two charts.
  ASSERT_EQ(document.GetPagesCount(), 3);
  size_t routed = 0;
  for (DGPage* each : document.GetPages())
    for (DGObject* child = each->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) {
      DGConnectLine* connector = child->ObjToConnectLine();
      // Shapes give null here and are passed over.
      if (!connector) continue;
      std::vector<Gdiplus::PointF> imported;
      // The points are copied before ReRoute below, since the route is then worked out anew.
      connector->GetConLinePoints(imported, true);
      ASSERT_GE(imported.size(), 2u);
      EXPECT_TRUE(PointNear(imported.front(), connector->GetBeginPt(true)));
      EXPECT_TRUE(PointNear(imported.back(), connector->GetEndPt(true)));
      connector->ReRoute();
      std::vector<Gdiplus::PointF> fresh;
      connector->GetConLinePoints(fresh, true);
      EXPECT_TRUE(PointsNear(imported, fresh)) << "connector " << connector->GetID();
      ++routed;
    }
  // Each import has 3 managers and 12 staff below Head and one aide below Other, so 16 connectors.
  // Counting them keeps the loop from passing when it finds none.
  EXPECT_EQ(routed, 2u * 16u);
}

// Every item of every page, one a line: its ID, its box and the points of
// its route, each number exact, and a digest of its item text (its cells,
// texts and glue).
std::string ItemFingerprints(DGDocument& chartDocument) {
  std::string lines;
  char number[32];
  const auto add = [&](float value) {
    // The %a format writes a float as exact hexadecimal, so even the smallest difference in a
    // coordinate changes the text.
    std::snprintf(number, sizeof number, " %a", static_cast<double>(value));
    lines += number;
  };
  for (DGPage* each : chartDocument.GetPages())
    for (DGObject* child = each->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) {
      DGItem& item = *child->ObjToItem();
      lines += std::to_string(item.GetID()) + " box";
      const Gdiplus::RectF box = item.GetOutline();
      for (float value : {box.X, box.Y, box.Width, box.Height}) add(value);
      // Just connectors have a route; a shape's line goes from the box straight to the digest.
      if (DGConnectLine* connector = item.ObjToConnectLine()) {
        std::vector<Gdiplus::PointF> route;
        connector->GetConLinePoints(route, true);
        lines += " route";
        for (const Gdiplus::PointF& point : route) {
          add(point.X);
          add(point.Y);
        }
      }
      // FNV-1a.
      std::uint64_t digest = 14695981039346656037ull;
      // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
      // would change the upper bits and make the digest depend on the platform.
      for (const char byte : item.ToString()) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
      // Always sixteen digits with leading zeros; with the label, the line break and the closing
      // null this takes 24 of the 32 characters.
      std::snprintf(number, sizeof number, " text %016llx\n", static_cast<unsigned long long>(digest));
      lines += number;
    }
  return lines;
}

// A table size and the file that holds the fingerprints expected for it.
struct BuiltBeforeCase {
  const char* name;
  int staffEach;       // members of each stacked branch
  const char* before;  // the fingerprints the import gave before it was made faster
};

class OrgChartImportBuiltBeforeTest : public OrgChartImportTest, public testing::WithParamInterface<BuiltBeforeCase> {};

// The import was made faster without changing what it builds: the charts
// of a table with stacked branches and two roots, on one page and a page
// per chart, are item for item the ones the import built before. The
// longer branches route connectors past many shapes and glue hundreds of
// records.
TEST_P(OrgChartImportBuiltBeforeTest, BuildsTheChartsItBuiltBeforeItWasMadeFaster) {
  // IDs, which formulas name, come from one count for the whole process:
  // started at the same number, they do not depend on the tests run before.
  DGPage::currentMaxID = 1000;
  ImportBytes(TwoChartsCsv(GetParam().staffEach), true);
  // The first page is taken by then, so these two charts go on new pages, and the fingerprints
  // cover three pages.
  ImportBytes(TwoChartsCsv(GetParam().staffEach), false);
  const std::string built = ItemFingerprints(document);
  const std::string before = TestFolder::Read(std::filesystem::path(QUILLO_TEST_DATA_DIR) / GetParam().before);
  // Compared as one text, so a change to a box, a route point or the stored text of a single item
  // fails the test, as does a change in the order of the items.
  EXPECT_EQ(built, before);
}

// With 5 staff per manager an import makes 21 shapes and 19 connectors, with 40 it makes 126
// shapes and 124 connectors; each file holds the items of two such imports.
INSTANTIATE_TEST_SUITE_P(Tables, OrgChartImportBuiltBeforeTest,
                         testing::Values(BuiltBeforeCase{"Small", 5, "TwoChartsImported.txt"},
                                         BuiltBeforeCase{"MidSize", 40, "TwoChartsOf40Imported.txt"}),
                         [](const testing::TestParamInfo<BuiltBeforeCase>& table) {
                           return std::string(table.param.name);
                         });

TEST_F(OrgChartImportTest, APageWithAChartGetsANewPageFirst) {
  ImportBytes("Name,Key,Boss\r\nA,1,\r\n", true);
  // The active page already has a chart, so this one is not mixed into it but goes on a new page.
  ImportBytes("Name,Key,Boss\r\nB,1,\r\n", true);
  ASSERT_EQ(document.GetPagesCount(), 2);
  DGPage& added = *document.GetPageByIndex(1);
  EXPECT_EQ(added.GetName(), L"Page-2");
  const Gdiplus::Size total = added.GetPageTotalSize();
  // Half of what the view cannot show is scrolled off at the left, which puts the middle of the
  // page in the middle of the view.
  EXPECT_EQ(added.GetScrollPoint().X, (total.Width - view.GetClientRect().Width()) / 2) << "the middle shows";
  EXPECT_EQ(DescribePages(), (std::vector<std::wstring>{L"A", L"B"}));
  // The new page becomes the active one, unlike pages added for the later charts of a single
  // import.
  EXPECT_EQ(document.GetActivePageIndex(), 1);
}

TEST_F(OrgChartImportTest, LaterChartsGetPagesOfTheirOwnAndTheFirstStaysActive) {
  // B names the missing key 9 and so starts a second chart, B(C), which goes on the added page
  // while A stays on the first.
  ImportBytes("Name,Key,Boss\r\nA,1,\r\nB,2,9\r\nC,3,2\r\n", false);
  ASSERT_EQ(document.GetPagesCount(), 2);
  EXPECT_EQ(document.GetPageByIndex(1)->GetName(), L"Page-2");
  EXPECT_EQ(document.GetActivePageIndex(), 0);
  DGPage& second = *document.GetPageByIndex(1);
  // The first child of the layer is B, the top of this chart, so its level outline covers the
  // whole tree.
  const Gdiplus::RectF tree = second.GetActiveLayer()->GetFirstChild()->ObjToItem()->GetmmLevelOutline(true);
  EXPECT_NEAR(tree.X + tree.Width / 2, second.GetWidth() / 2, 0.5) << "each chart is centred on its page";
}

TEST_F(OrgChartImportTest, NothingChangesWithoutAView) {
  // Without a view the import gives an empty area and leaves the page as it was.
  document.SetDGView(nullptr);
  EXPECT_TRUE(ImportBytes("Name,Key,Boss\r\nA,1,\r\n", true).IsEmptyArea());
  EXPECT_TRUE(Items().empty());
  // Puts the view back before the base fixture is torn down.
  document.SetDGView(&view);
}

// The same table saved as a workbook by an office suite gives the same
// chart; the suite runs only where it is installed.
TEST_F(OrgChartImportTest, WorkbookOfTheTableGivesTheSameChart) {
  // The shell gives a non-zero status when the program is not found, and the test is then skipped
  // instead of failing.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice is not installed: the workbook made by an office suite is not tried";
  TestFolder folder;
  const auto csv = folder.Write("people.csv", "Name,Title,Key,Boss\r\n\"Smith, John\",CEO,1,\r\nAnn,CFO,2,1\r\n");
  // HOME points at the test folder, so the suite keeps its profile there and does not touch the
  // user's own. The quotes keep a path with spaces in one piece, and the output is thrown away
  // because the exit status is what is checked.
  const std::string command = "cd '" + folder.Path().string() + "' && HOME='" + folder.Path().string() +
                              "' soffice --headless --convert-to xlsx people.csv >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto fromText = ReadTableSource(csv);
  const auto fromWorkbook = ReadTableSource(folder.Path() / "people.xlsx");
  // Both files must be readable before either result is dereferenced below.
  ASSERT_TRUE(fromText && fromWorkbook);
  Import(*fromWorkbook, true);
  const std::wstring workbookChart = Describe(*page);
  EXPECT_EQ(workbookChart, L"Smith, John(Ann)");
  // A sheet keeps no cell for an empty field at a row's end; the import
  // reads a missing field as empty, so only the fields present are compared.
  ASSERT_EQ(fromWorkbook->rows.size(), fromText->rows.size());
  for (size_t i = 0; i < fromText->rows.size(); ++i) {
    std::vector<std::wstring> textRow = fromText->rows[i];
    // A sheet's row may be shorter than the text row but never longer. Smith's row has four fields
    // with an empty Boss, so it may come back with three.
    ASSERT_LE(fromWorkbook->rows[i].size(), textRow.size()) << "row " << i;
    // Fields missing from the sheet's row must be empty in the text, so a lost value cannot pass
    // as a dropped empty cell.
    for (size_t field = fromWorkbook->rows[i].size(); field < textRow.size(); ++field)
      EXPECT_EQ(textRow[field], L"") << "row " << i << ", field " << field;
    // Cut to the length of the sheet's row once the rest is known to be empty, so the two rows can
    // be compared whole.
    textRow.resize(fromWorkbook->rows[i].size());
    EXPECT_EQ(fromWorkbook->rows[i], textRow) << "row " << i;
  }
}

}  // namespace
