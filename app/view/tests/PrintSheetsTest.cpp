// The sheets a document prints on: grids per page for zooms and fitted
// sheet counts, their order, the printable area, and set-ups of unusable
// values printing bounded with the defaults.
#include "app/view/print/PrintSheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The round paper size lets the expected grids be worked out by eye: columns are the page's width
// times zoom over 1000, rows its height times zoom over 800, both rounded up.
SheetSetup PaperSetup(float zoom) {
  SheetSetup setup;
  setup.zoom = zoom;
  setup.paper = Gdiplus::SizeF(1000, 800);
  return setup;
}

TEST(PrintSheetsTest, PagesCoverAsManySheetsAsTheZoomedPageNeeds) {
  struct Case {
    float zoom;
    Gdiplus::SizeF page;
    int columns;
    int rows;
  };
  // At half size 1999 x 1599 shrinks to 999.5 x 799.5 and fits one sheet. In the last row 3000
  // fills exactly three columns, while 801 is one unit over and takes a second row; the small rest
  // that PrintSetupValues::SheetsFor ignores counts here.
  const Case cases[] = {
      {1, {1000, 800}, 1, 1},      // the paper's size at zoom 1: one sheet
      {2, {1000, 800}, 2, 2},      // twice the size: 2 x 2
      {1, {1500, 800}, 2, 1},      // one and a half papers wide
      {0.5f, {1999, 1599}, 1, 1},  // just under twice the paper at half size
      {1, {3000, 801}, 3, 2},
  };
  for (const Case& c : cases) {
    const SheetGrid grid = PrintSheets::GridOf(PaperSetup(c.zoom), c.page);
    EXPECT_EQ(grid.columns, c.columns) << c.zoom << " " << c.page.Width << " x " << c.page.Height;
    EXPECT_EQ(grid.rows, c.rows) << c.zoom << " " << c.page.Width << " x " << c.page.Height;
  }
}

TEST(PrintSheetsTest, FittedPagesTakeTheSetUpsSheetsAndScale) {
  SheetSetup setup = PaperSetup(1);
  setup.fitToSheet = true;
  setup.across = 3;
  setup.down = 2;
  // With fitToSheet the counts come straight from the set-up, so the page's size has no effect on
  // the grid.
  const SheetGrid grid = PrintSheets::GridOf(setup, {500, 500});
  EXPECT_EQ(grid.columns, 3);
  EXPECT_EQ(grid.rows, 2);
  // Three sheets of 900 across a page of 600 wide, two of 700 down 500:
  // the smaller of 4.5 and 2.8 fits the page on both.
  EXPECT_FLOAT_EQ(PrintSheets::ScaleOf(setup, {900, 700}, {600, 500}), 2.8f);
  setup.fitToSheet = false;
  setup.zoom = 2;
  // Without fitting, the page's size plays no part. The zoom is reduced by how much of the paper
  // is printable: 900 / 1000 = 0.9 across and 700 / 800 = 0.875 down, of which the smaller is
  // used.
  EXPECT_FLOAT_EQ(PrintSheets::ScaleOf(setup, {900, 700}, {600, 500}), 2 * 0.875f);
}

TEST(PrintSheetsTest, PrintableAreaIsTheDevicesSizeInHundredthsOfAnInch) {
  const Gdiplus::SizeF a4 = PrintSheets::PrintableOf(297, 210);
  EXPECT_EQ(a4.Width, 1169);
  // 210 mm are 826.77 hundredths of an inch, so the fraction is cut off and not rounded.
  EXPECT_EQ(a4.Height, 826);
}

TEST(PrintSheetsTest, UnusableZoomsAndSheetCountsFallBackToTheDefaults) {
  struct Case {
    float zoom;
    int across;
    int down;
  };
  // Values out of range are replaced by 1 and not pulled to the nearest limit: 33 sheets become 1,
  // and so does a zoom just above the largest. NaN fails every ordered comparison, so a plain test
  // for too small or too large would let it through.
  const Case cases[] = {
      {0, 0, 0},
      {-1, -3, -3},
      {kNaN, 1000000, 2000000000},
      {kInfinity, 33, 1},
      {-kInfinity, 1, 33},
      {1e30f, -2147483647 - 1, 0},
      {SheetSetup::kLargestZoom * 1.01f, 1, 1},
  };
  for (const Case& c : cases) {
    PrintInfo info;
    info.m_zoom = c.zoom;
    info.m_sheetsAcross = c.across;
    info.m_sheetsDown = c.down;
    const SheetSetup setup = SheetSetup::From(info);
    EXPECT_EQ(setup.zoom, 1) << c.zoom;
    EXPECT_EQ(setup.across, 1) << c.across;
    EXPECT_EQ(setup.down, 1) << c.down;
    EXPECT_TRUE(setup.paper.Width > 0 && setup.paper.Height > 0);
  }
}

TEST(PrintSheetsTest, GridsOfHugeOrUnusablePagesStayBounded) {
  // Infinity and NaN have no int value, and converting them is undefined in C++, so the bounds
  // must hold before the conversion. The largest zoom pushes the huge page further still.
  const Gdiplus::SizeF pages[] = {{1e9f, 1e9f}, {kInfinity, 10}, {kNaN, kNaN}, {-5, 800}, {0, 0}};
  for (const Gdiplus::SizeF page : pages) {
    const SheetGrid grid = PrintSheets::GridOf(PaperSetup(SheetSetup::kLargestZoom), page);
    EXPECT_GE(grid.columns, 1) << page.Width;
    EXPECT_LE(grid.columns, SheetSetup::kMostSheetsPerSide) << page.Width;
    EXPECT_GE(grid.rows, 1) << page.Height;
    EXPECT_LE(grid.rows, SheetSetup::kMostSheetsPerSide) << page.Height;
  }
}

// Tests change the document's own PrintInfo in place and then call Build; the sheets reflect the
// set-up as it was at that call.
class DocumentSheets : public ::testing::Test {
 protected:
  void AddPages(int count) {
    for (int i = 0; i < count; ++i) document.AppendPage(L"Page");
  }

  DGDocument document;
  PrintSheets sheets;
};

TEST_F(DocumentSheets, FittedPagesPrintRowByRowInPageOrder) {
  AddPages(3);
  PrintInfo& info = document.GetPrintInfo();
  info.m_fitToSheet = true;
  info.m_sheetsAcross = 3;
  info.m_sheetsDown = 2;
  sheets.Build(document, info, {900, 700});
  // Three pages of 3 x 2 sheets. This is an ASSERT because the loop below dereferences every sheet
  // up to 18.
  ASSERT_EQ(sheets.Sheets().size(), 18u);
  for (int n = 1; n <= 18; ++n) {
    const PrintSheet& sheet = *sheets.Sheet(n);
    // Sheet numbers start at 1, while pages, columns and rows start at 0. Sheet 11 gives k = 10 %
    // 6 = 4 on page 10 / 6 = 1, so column 1, row 1 and an area starting at (900, 700).
    const int k = (n - 1) % 6;
    EXPECT_EQ(sheet.page, (n - 1) / 6) << n;
    EXPECT_EQ(sheet.indexInPage, k) << n;
    EXPECT_EQ(sheet.column, k % 3) << n;
    EXPECT_EQ(sheet.row, k / 3) << n;
    EXPECT_EQ(sheet.area, Gdiplus::RectF(900.0f * (k % 3), 700.0f * (k / 3), 900, 700)) << n;
  }
  // Numbers outside 1 to 18 give null, so callers have to check before using the sheet.
  EXPECT_EQ(sheets.Sheet(0), nullptr);
  EXPECT_EQ(sheets.Sheet(19), nullptr);
}

TEST_F(DocumentSheets, SheetsShowTheirPartOfThePage) {
  AddPages(1);
  PrintInfo& info = document.GetPrintInfo();
  info.m_fitToSheet = true;
  info.m_sheetsAcross = 2;
  info.m_sheetsDown = 1;
  sheets.Build(document, info, {500, 1000});
  // Two sheets of 500 across a page of 1000 wide: scale 1.
  const Gdiplus::RectF second = sheets.PageAreaOf(*sheets.Sheet(2), {1000, 400});
  // The height would allow 1000 / 400 = 2.5, but the smaller scale of 1 applies. The area keeps
  // the sheet's full height of 1000 although the page is only 400 high: it is not cut to the page.
  EXPECT_EQ(second, Gdiplus::RectF(500, 0, 500, 1000));
}

TEST_F(DocumentSheets, APageOfThePapersSizeAtZoomOnePrintsOnOneSheet) {
  DGPage* page = document.AppendPage(L"Paper");
  PrintInfo& info = document.GetPrintInfo();
  info.m_fitToSheet = false;
  const Gdiplus::SizeF paper = SheetSetup::From(info).paper;
  // The custom size may be in other units than GetWidth and GetHeight, so it is scaled by wanted
  // over present size. The arguments are all evaluated before the call, hence from the old size.
  ASSERT_TRUE(page->SetCustomPageSize(paper.Width / page->GetWidth() * page->GetCustomPageSize().Width,
                                      paper.Height / page->GetHeight() * page->GetCustomPageSize().Height));
  // The printable area is left empty: without fitting, the number of sheets follows from the
  // paper's size alone.
  sheets.Build(document, info, {});
  EXPECT_EQ(sheets.Sheets().size(), 1u);
  info.m_zoom = 2;
  sheets.Build(document, info, {});
  // Zoom 2 needs 2 x 2 sheets. Four and not five shows that Build replaces the earlier list.
  EXPECT_EQ(sheets.Sheets().size(), 4u);
}

TEST_F(DocumentSheets, TheListStopsAtTheMostSheets) {
  AddPages(10);
  PrintInfo& info = document.GetPrintInfo();
  info.m_fitToSheet = true;
  info.m_sheetsAcross = SheetSetup::kMostSheetsPerSide;
  info.m_sheetsDown = SheetSetup::kMostSheetsPerSide;
  sheets.Build(document, info, {900, 700});
  // Ten pages with the largest grid would give more sheets than the list may hold, so it ends at
  // exactly the limit, even partway through the pages.
  EXPECT_EQ(sheets.Sheets().size(), PrintSheets::kMostSheets);
}

}  // namespace
