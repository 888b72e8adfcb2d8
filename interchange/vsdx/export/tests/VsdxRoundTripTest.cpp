// The exported package opened again: by our own import (pages, names,
// sizes and background pages come back) and by outside readers where they
// are installed (libvisio's converters and the office suite's PDF export).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/cells/FPoint.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace vsdx_export_test;

class VsdxRoundTrip : public VsdxExportTest {
 protected:
  // Page "One" in millimetres, A4 portrait; "Two" in inches, letter
  // landscape on a grey background.
  VsdxRoundTrip() {
    page->SetPageUnit(DGUnit_MM, false);
    page->SetCustomPageSize(210, 297);
    second = document.AppendPage(L"Two");
    second->SetPageUnit(DGUnit_IN, false);
    second->SetCustomPageSize(11, 8.5f);
    second->SetPageBackColor(0xFFD0D0D0);
  }

  fs::path Package() {
    if (!Export()) return {};
    return Zipped();
  }

  // The document exported with every formula carried, then opened by our
  // import.
  ::testing::AssertionResult ExportedAndOpened(ModifiedDocument& opened) {
    const fs::path package = Package();
    if (package.empty()) return ::testing::AssertionFailure() << failure << zipFailure;
    if (untranslated != 0) return ::testing::AssertionFailure() << untranslated << " formulas not translated";
    if (VsdxImporter::OpenPackage(opened, package.wstring()) != DocumentLoadResult::kLoaded)
      return ::testing::AssertionFailure() << "the import refused the package";
    return ::testing::AssertionSuccess();
  }

  // The item's text, made when the item has none yet.
  static DGText& TextOf(DGItem& item) {
    if (!item.GetTextSheet().GetAt(0)) DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
    return *item.GetTextSheet().GetAt(0);
  }

  // A box of 160 by 80 at (x, y) showing the word.
  DGRect& Labelled(DGPage* target, float x, float y, const std::wstring& word) {
    DGRect& box = Box(target, x, y, 160, 80);
    TextOf(box).CreateTextFromPlainText(word);
    return box;
  }

  static DGGroup& Group(DGPage* target, std::vector<DGItem*> members) {
    auto* group = new DGGroup;
    target->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    return *group;
  }

  DGPage* second = nullptr;
};

// The import counts 96 drawing pixels to the package's inch whatever the
// unit, so an inch page comes back at its size and a metric page at its
// real paper size (the model draws 4 pixels to the millimetre, paper has
// 3.78).
TEST_F(VsdxRoundTrip, OurImportGetsThePagesWithTheirNamesAndSizes) {
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  ModifiedDocument opened;
  ASSERT_EQ(VsdxImporter::OpenPackage(opened, package.wstring()), DocumentLoadResult::kLoaded);
  ASSERT_EQ(opened.GetPagesCount(), 2) << "the background page is no page of its own";
  const float expectedWidths[] = {page->GetRealPagePaperSize().Width, second->GetWidth()};
  const float expectedHeights[] = {page->GetRealPagePaperSize().Height, second->GetHeight()};
  for (int i = 0; i < 2; ++i) {
    DGPage* back = opened.GetPageByIndex(i);
    EXPECT_EQ(back->GetName8(), document.GetPageByIndex(i)->GetName8());
    EXPECT_NEAR(back->GetWidth(), expectedWidths[i], 0.05) << i;
    EXPECT_NEAR(back->GetHeight(), expectedHeights[i], 0.05) << i;
  }
}

TEST_F(VsdxRoundTrip, LibvisioReadsThePackage) {
  QUILLO_REQUIRE_TOOL("vsd2xhtml");
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  const export_test::ToolRun run = export_test::RunTool("vsd2xhtml " + export_test::Quoted(package));
  EXPECT_EQ(run.status, 0);
  // One drawing per page, background pages included.
  EXPECT_GE(Count(run.output, "<svg:svg"), 2u) << run.output.substr(0, 2000);
  QUILLO_REQUIRE_TOOL("vsd2text");
  EXPECT_EQ(export_test::RunTool("vsd2text " + export_test::Quoted(package)).status, 0);
}

// Both readers list a background page as a page of its own, and the
// office suite draws its shapes again on each page, so the document
// converted here has none. Every text shows: of a box, of members of
// nested groups, of rich text paragraphs and of table cells.
TEST_F(VsdxRoundTrip, TheOfficeSuiteMakesOnePdfPagePerPageWithItsTextsAndTheDocumentsAuthor) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdfinfo");
  QUILLO_REQUIRE_TOOL("pdftotext");
  second->SetPageBackColor(0xFFFFFFFF);
  Labelled(page, 300, 200, L"Alpha");
  DGGroup& inner = Group(second, {&Labelled(second, 96, 96, L"Inner"), &Labelled(second, 288, 96, L"Beside")});
  Group(second, {&inner, &Labelled(second, 96, 288, L"Outer")});
  TextOf(Box(second, 480, 288, 192, 96))
      .CreateTextFromRTF(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 North\\par \\b South\\b0\\par}");
  DGTable& table = AddBorderedTable();
  const wchar_t* cells[] = {L"Nine", L"Ten", L"Eleven", L"Twelve"};
  for (int i = 0; i < 4; ++i) table.GetCellAt(i)->SetPlainText(cells[i]);
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  const export_test::ToolRun run = Convert({package}, "pdf");
  const fs::path pdf = folder.Path() / "pdf" / "drawing.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << run.output;
  const std::string info = export_test::RunTool("pdfinfo " + export_test::Quoted(pdf)).output;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_EQ(info.find("Title:"), std::string::npos) << info;
  const std::string text = export_test::RunTool("pdftotext " + export_test::Quoted(pdf) + " -").output;
  for (const char* word : {"Alpha", "Inner", "Beside", "Outer", "North", "South", "Nine", "Ten", "Eleven", "Twelve"})
    EXPECT_EQ(Count(text, word), 1u) << word << " in\n" << text;
}

// The items of the page's user layers, in drawing order.
std::vector<DGItem*> TopItems(DGPage& target) {
  std::vector<DGItem*> items;
  for (DGObject* child = target.GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (!layer || layer->IsBackground()) continue;
    for (DGObject* item = layer->GetFirstChild(); item; item = item->GetNext())
      if (DGItem* found = item->ObjToItem()) items.push_back(found);
  }
  return items;
}

// The items a group holds, in drawing order.
std::vector<DGItem*> MembersOf(DGItem& group) {
  std::vector<DGItem*> members;
  for (DGObject* child = group.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* member = child->ObjToItem()) members.push_back(member);
  return members;
}

// Two boxes on the inch page, the first sized by a formula and glued to
// the second by a connector, a text on the metric page.
class VsdxShapeRoundTrip : public VsdxRoundTrip {
 protected:
  VsdxShapeRoundTrip() {
    start = &Box(second, 96, 96, 192, 96);
    start->GetDGLocalPin().X.SetFormula("Width*0.25");
    start->GetDGLocalPin().X.Evaluate();
    end = &Box(second, 480, 288, 192, 96);
    connector = static_cast<DGItem*>(second->CreateObject("ConnectLine", true));
    second->GetActiveLayer()->AppendChild(connector, true);
    Place(*connector, 288, 144, 192, 192);
    second->AddConnect({connector->GetID(), start->GetID(), "", "", 9, 3});
    second->AddConnect({connector->GetID(), end->GetID(), "", "", 12, 3});
    Labelled(page, 40, 40, L"Gamma");
  }

  DGRect* start = nullptr;
  DGRect* end = nullptr;
  DGItem* connector = nullptr;
};

// Formulas of a box's local pin the export carries.
struct CarriedFormula {
  const char* formula;
  FFloat& (*cell)(DGItem&);
};
using CarriedFormulas = std::array<CarriedFormula, 2>;

FFloat& LocalPinX(DGItem& item) { return item.GetDGLocalPin().X; }
FFloat& LocalPinY(DGItem& item) { return item.GetDGLocalPin().Y; }

class VsdxCarriedFormulaTest : public VsdxRoundTrip, public ::testing::WithParamInterface<CarriedFormulas> {};

// Each formula the export carries, evaluated on the imported shape, gives
// the original cell's value; a second evaluation after the shape's size
// changed shows the formula, not a stored value, gives it. (A top-level
// shape's own size formulas are written as values only.)
TEST_P(VsdxCarriedFormulaTest, EveryCarriedFormulaEvaluatesToTheOriginalCellsValue) {
  const CarriedFormulas& cases = GetParam();
  DGRect& box = Box(second, 96, 96, 192, 96);
  for (const CarriedFormula& c : cases) {
    c.cell(box).SetFormula(c.formula);
    c.cell(box).Evaluate();
  }
  ModifiedDocument opened;
  ASSERT_TRUE(ExportedAndOpened(opened));
  const std::vector<DGItem*> items = TopItems(*opened.GetPageByIndex(1));
  ASSERT_EQ(items.size(), 1u);
  DGItem& imported = *items[0];
  for (const CarriedFormula& c : cases) {
    FFloat& cell = c.cell(imported);
    EXPECT_FALSE(cell.GetFormulaU8().empty()) << c.formula;
    cell.Evaluate();
    EXPECT_NEAR(cell.ResultFloat(), c.cell(box).ResultFloat(), 0.01) << c.formula;
  }
  for (DGItem* item : {&imported, static_cast<DGItem*>(&box)}) {
    item->GetDGWidth().SetResultFloat(96);
    item->GetDGHeight().SetResultFloat(48);
  }
  for (const CarriedFormula& c : cases) {
    c.cell(imported).Evaluate();
    c.cell(box).Evaluate();
    EXPECT_NEAR(c.cell(imported).ResultFloat(), c.cell(box).ResultFloat(), 0.01) << c.formula;
  }
}

// Plain fractions of the size, and angles: degrees here, radians in the
// package.
INSTANTIATE_TEST_SUITE_P(Formulas, VsdxCarriedFormulaTest,
                         ::testing::Values(CarriedFormulas{{{"Width*0.25", LocalPinX}, {"Height*0.75", LocalPinY}}},
                                           CarriedFormulas{{{"Width*COS(60)", LocalPinX},
                                                            {"Height*SIN(30)*ATAN2(1,1)/45", LocalPinY}}}));

TEST_F(VsdxShapeRoundTrip, ShapesTheirFormulasTextsAndGlueComeBack) {
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;
  EXPECT_EQ(PackageProblems(package), "");
  EXPECT_EQ(untranslated, 0);
  ModifiedDocument opened;
  ASSERT_EQ(VsdxImporter::OpenPackage(opened, package.wstring()), DocumentLoadResult::kLoaded);
  ASSERT_EQ(opened.GetPagesCount(), 2);
  const std::vector<DGItem*> metric = TopItems(*opened.GetPageByIndex(0));
  ASSERT_EQ(metric.size(), 1u);
  ASSERT_NE(metric[0]->GetTextSheet().GetAt(0), nullptr);
  EXPECT_EQ(metric[0]->GetTextSheet().GetAt(0)->GetPlainText(), L"Gamma");
  DGPage& inches = *opened.GetPageByIndex(1);
  const std::vector<DGItem*> items = TopItems(inches);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(inches.GetConnects().size(), 2u);
  // The inch page keeps its pixels: sizes and pins come back as they were.
  DGItem* originals[] = {start, end};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(items[i]->GetWidth(), originals[i]->GetWidth(), 0.01) << i;
    EXPECT_NEAR(items[i]->GetHeight(), originals[i]->GetHeight(), 0.01) << i;
    EXPECT_NEAR(items[i]->GetDGParentPin().X.ResultFloat(), originals[i]->GetDGParentPin().X.ResultFloat(), 0.01) << i;
    EXPECT_NEAR(items[i]->GetDGParentPin().Y.ResultFloat(), originals[i]->GetDGParentPin().Y.ResultFloat(), 0.01) << i;
  }
  FFloat& pinX = items[0]->GetDGLocalPin().X;
  EXPECT_EQ(pinX.GetFormulaU8(), "Width*0.25");
  EXPECT_NEAR(pinX.ResultFloat(), 48, 0.01);
  items[0]->GetDGWidth().SetResultFloat(96);
  pinX.Evaluate();
  EXPECT_NEAR(pinX.ResultFloat(), 24, 0.01) << "the formula still places the pin";
  EXPECT_TRUE(items[2]->IsConnector());
}

// A group in a group on the inch page, opened again and resized: the
// inner group's size and pin formulas follow the outer group, and its
// member's follow the inner group, so every member keeps its share.
TEST_F(VsdxRoundTrip, MembersOfANestedGroupFollowTheOuterGroupWhenItIsResized) {
  DGRect& member = Box(second, 96, 96, 96, 48);
  DGGroup& inner = Group(second, {&member, &Box(second, 288, 144, 96, 48)});
  Group(second, {&inner, &Box(second, 96, 288, 192, 96)});
  ModifiedDocument opened;
  ASSERT_TRUE(ExportedAndOpened(opened));
  const std::vector<DGItem*> items = TopItems(*opened.GetPageByIndex(1));
  ASSERT_EQ(items.size(), 1u);
  ASSERT_NE(items[0]->ObjToGroup(), nullptr);
  DGItem& outer = *items[0];
  const std::vector<DGItem*> outerMembers = MembersOf(outer);
  ASSERT_EQ(outerMembers.size(), 2u);
  const auto nested = std::find_if(outerMembers.begin(), outerMembers.end(), [](DGItem* m) { return m->ObjToGroup(); });
  ASSERT_NE(nested, outerMembers.end());
  DGItem& innerBack = **nested;
  const std::vector<DGItem*> innerMembers = MembersOf(innerBack);
  ASSERT_EQ(innerMembers.size(), 2u);
  DGItem& memberBack = *innerMembers[0];

  // The cells that follow a group: each item's size and place in its group.
  const auto cells = [](DGItem& item) {
    return std::vector<FFloat*>{&item.GetDGWidth(), &item.GetDGHeight(), &item.GetDGParentPin().X,
                                &item.GetDGParentPin().Y};
  };
  const char* names[] = {"Width", "Height", "PinX", "PinY"};
  std::vector<float> before;
  for (DGItem* item : {&innerBack, &memberBack})
    for (FFloat* cell : cells(*item)) {
      EXPECT_FALSE(cell->GetFormulaU8().empty()) << names[before.size() % 4];
      before.push_back(cell->ResultFloat());
    }
  EXPECT_NEAR(before[4], member.GetWidth(), 0.01);
  EXPECT_NEAR(before[5], member.GetHeight(), 0.01);

  constexpr float kWider = 2, kHigher = 1.5f;
  outer.GetDGWidth().SetResultFloat(outer.GetWidth() * kWider);
  outer.GetDGHeight().SetResultFloat(outer.GetHeight() * kHigher);
  size_t at = 0;
  for (DGItem* item : {&innerBack, &memberBack})
    for (FFloat* cell : cells(*item)) {
      cell->Evaluate();
      const float factor = at % 2 == 0 ? kWider : kHigher;
      EXPECT_NEAR(cell->ResultFloat(), before[at] * factor, 0.01)
          << names[at % 4] << " of " << (at < 4 ? "the inner group" : "its member");
      ++at;
    }
}

// libvisio's drawing of the page (its SVG rendered by librsvg) against our
// render of the page: the boxes are compared by their sizes and by their
// places relative to the first box, scaled by the ratio of the two
// pictures' widths. The tolerance is 3 pixels, over anti-aliased edges and
// the inch values' rounding.
TEST_F(VsdxRoundTrip, LibvisioDrawsThePageAsOurRenderDoes) {
  QUILLO_REQUIRE_TOOL("vsd2xhtml");
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  constexpr int kTolerance = 3;
  const std::vector<Gdiplus::ARGB> colours = AddColouredBoxes();
  const std::unique_ptr<Gdiplus::Bitmap> ours = HeadlessRender();
  ASSERT_NE(ours, nullptr);
  const fs::path package = Package();
  ASSERT_FALSE(package.empty()) << failure << zipFailure;

  const std::string xhtml = export_test::RunTool("vsd2xhtml " + export_test::Quoted(package)).output;
  const size_t start = xhtml.find("<svg:svg"), end = xhtml.find("</svg:svg>");
  ASSERT_TRUE(start != std::string::npos && end != std::string::npos) << xhtml.substr(0, 2000);
  std::string svg = xhtml.substr(start, end + 10 - start);
  if (svg.find("xmlns:svg=") == std::string::npos)
    svg.insert(8, " xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
  const fs::path svgFile = folder.Write("page.svg", svg), png = folder.Path() / "page.png";
  export_test::RunTool("rsvg-convert -b white -w " + std::to_string(ours->GetWidth()) + " -o " +
                       export_test::Quoted(png) + " " + export_test::Quoted(svgFile));
  std::unique_ptr<Gdiplus::Bitmap> theirs(Gdiplus::Bitmap::FromFile(Platform::WideFromPath(png).c_str()));
  ASSERT_NE(theirs, nullptr) << svg.substr(0, 2000);

  const double scale = static_cast<double>(theirs->GetWidth()) / ours->GetWidth();
  export_test::ExpectSameColourBoxes(*ours, *theirs, colours, scale, kTolerance);
}

// The end points of an item's geometry rows as fractions of its size, the
// form the package keeps a shape's moves and lines in; empty for an item
// with no geometry.
std::vector<Gdiplus::PointF> RowEnds(DGItem& item) {
  std::vector<Gdiplus::PointF> ends;
  DGShape* shape = item.ObjToShape();
  for (int section = 0; shape && section < shape->GetGeomCount(); ++section) {
    const DGPathSegList* list = shape->GetPathSegListAt(section);
    for (int row = 0; row < list->GetCount(); ++row) {
      const FPoint& end = list->GetAt(row)->GetDGEndPt();
      ends.emplace_back(end.X.ResultFloat() / item.GetWidth(), end.Y.ResultFloat() / item.GetHeight());
    }
  }
  return ends;
}

bool PlacedBySines(DGItem& item) {
  DGShape* shape = item.ObjToShape();
  for (int section = 0; shape && section < shape->GetGeomCount(); ++section) {
    const DGPathSegList* list = shape->GetPathSegListAt(section);
    for (int row = 0; row < list->GetCount(); ++row)
      if (list->GetAt(row)->GetDGEndPt().X.GetFormulaU8().find("SIN(") != std::string::npos) return true;
  }
  return false;
}

// A real drawing's star places its points with SIN and COS of a fifth of a
// half turn, in radians. Read, written and read again, it has the same
// points: the writer keeps a shape's lines as fractions of its size, values
// without formulas, so the star's points are written in the package's
// units as they were computed on import. (The metric page comes back at its
// paper size, so the points are compared as fractions.)
TEST_F(VsdxExportTest, AStarPlacedBySinesAndCosinesComesBackWithItsPoints) {
  DGDocument imported;
  ASSERT_EQ(VsdxImporter::OpenPackage(imported, (fs::path(QUILLO_PACKAGE_DRAWINGS) / "poi-test.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  ASSERT_TRUE(Export(imported)) << failure;
  const fs::path package = Zipped();
  ASSERT_FALSE(package.empty()) << zipFailure;
  DGDocument reread;
  ASSERT_EQ(VsdxImporter::OpenPackage(reread, package.wstring()), DocumentLoadResult::kLoaded);

  const std::vector<DGItem*> before = TopItems(*imported.GetPageByIndex(0));
  const std::vector<DGItem*> after = TopItems(*reread.GetPageByIndex(0));
  ASSERT_EQ(before.size(), after.size());
  int stars = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    if (!PlacedBySines(*before[i])) continue;
    ++stars;
    const std::vector<Gdiplus::PointF> original = RowEnds(*before[i]);
    const std::vector<Gdiplus::PointF> back = RowEnds(*after[i]);
    ASSERT_EQ(back.size(), original.size());
    // Ten points round the centre, every other one on the outer circle.
    ASSERT_EQ(original.size(), 11u);
    EXPECT_NEAR(original[2].X, 0.5 + 0.5 * std::sin(2 * std::numbers::pi / 5), 1e-3);
    for (size_t p = 0; p < original.size(); ++p) {
      EXPECT_NEAR(back[p].X, original[p].X, 1e-4) << "point " << p;
      EXPECT_NEAR(back[p].Y, original[p].Y, 1e-4) << "point " << p;
    }
  }
  EXPECT_EQ(stars, 1);
}

}  // namespace
