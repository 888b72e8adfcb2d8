#pragma once
// What the exporter's tests share: a document of pages in a view whose
// tools hold the selection, the files written into a test folder, and the
// outside tools (poppler, qpdf, ghostscript, librsvg, libxml2) that read the
// outputs back, each test skipping with a message where its tool is missing.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/testing/EditedPage.h"
#include "pdf/Folioprint.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace export_test {

namespace fs = std::filesystem;

constexpr Gdiplus::ARGB kRed = 0xFFE02020, kBlue = 0xFF2040E0;

// An outside tool's exit status and standard output.
struct ToolRun {
  int status = -1;
  std::string output;
};

inline bool HasTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

enum class Errors { kDropped, kInOutput };

// The command runs through the shell; arguments are quoted by the caller
// (test folders hold no quotes).
inline ToolRun RunTool(const std::string& command, Errors errors = Errors::kDropped) {
  ToolRun run;
  const std::string redirect = errors == Errors::kDropped ? " 2>/dev/null" : " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + redirect).c_str(), "r"), pclose);
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
    run.output.append(buffer.data(), read);
  run.status = pclose(pipe.release());
  return run;
}

inline std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// qpdf's structural check of a PDF, where qpdf is installed.
inline ::testing::AssertionResult PassesQpdfCheck(const fs::path& pdf) {
  if (!HasTool("qpdf")) return ::testing::AssertionSuccess() << "qpdf is not installed";
  const ToolRun check = RunTool("qpdf --check " + Quoted(pdf), Errors::kInOutput);
  if (check.status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << pdf << ":\n" << check.output;
}

#define QUILLO_REQUIRE_TOOL(name) \
  if (!::export_test::HasTool(name)) GTEST_SKIP() << "needs " name ", which is not installed"

// A document with one page in a view whose tools hold the selection.
class ExportTest : public ::testing::Test {
 protected:
  ExportTest() : page(document.AppendPage(L"One")), view(document) {}
  ~ExportTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // A page of width x height pixels at 100 % (one tile).
  DGPage* SizedPage(DGPage* target, float width, float height) {
    const float unit = GetRealPixelValue(1, target->GetPageUnit());
    target->SetCustomPageSize(width / unit, height / unit);
    return target;
  }

  // A rectangle of w by h with its top left at (x, y) on the page's
  // active layer, filled in the colour and outlined in black.
  DGRect& Box(DGPage* target, float x, float y, float w, float h, Gdiplus::ARGB fill = 0xFFFF0000) {
    auto* box = static_cast<DGRect*>(target->CreateObject("Rectangle", true));
    target->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + w, y + h));
    box->GetFormat().m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(fill)));
    box->GetFormat().m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF000000)));
    return *box;
  }

  // The item upright with its top left at (x, y).
  static void Place(DGItem& item, float x, float y, float w, float h) {
    item.GetDGWidth().SetResultFloat(w);
    item.GetDGHeight().SetResultFloat(h);
    item.GetDGLocalPin().SetResultPointF({w / 2, h / 2});
    item.GetDGParentPin().SetResultPointF({x + w / 2, y + h / 2});
    item.UpdateTransform();
    item.UpdateOutline(false);
  }

  // A table of two by two red and blue cells at (30, 30), 200 by 80, each
  // cell with other borders drawn, black and 2 wide.
  DGTable& AddBorderedTable() {
    auto* table = new DGTable;
    page->GetActiveLayer()->AppendChild(table, true);
    table->SetMaster();
    Place(*table, 30, 30, 200, 80);
    const unsigned borders[] = {DGTableCell::kBorderFrame, DGTableCell::kBorderTop | DGTableCell::kBorderBottom,
                                DGTableCell::kBorderDown | DGTableCell::kBorderUp, DGTableCell::kBorderLeft};
    for (int i = 0; i < 4; ++i) {
      auto cell = std::make_unique<DGTableCell>(Gdiplus::RectF((i % 2) * 100.0f, (i / 2) * 40.0f, 100, 40));
      cell->GetCellFormat().m_fill.SetSolidColor(DGColor(Gdiplus::Color(i % 2 ? kBlue : kRed)));
      cell->GetCellFormat().m_line.m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF000000)));
      cell->GetCellFormat().m_line.m_weight = 2;
      cell->SetCellBorders(borders[i]);
      table->AddCell(std::move(cell));
    }
    return *table;
  }

  fs::path File(const std::string& name) const { return folder.Path() / name; }

  // The page as the model draws it, one pixel per paper pixel.
  std::unique_ptr<Gdiplus::Bitmap> HeadlessRender() {
    const float scale = page->GetRealPagePaperSize().Width / page->GetWidth();
    return std::unique_ptr<Gdiplus::Bitmap>(
        page->RegionToBitmap(0, 0, static_cast<int>(page->GetWidth()), static_cast<int>(page->GetHeight()), scale));
  }

  // A gradient of two stops, red to blue.
  static Paint Gradient(Paint::GradientType type, float angle, int centre) {
    const DGColor colors[] = {DGColor(Gdiplus::Color(kRed)), DGColor(Gdiplus::Color(kBlue))};
    const float offsets[] = {0, 1};
    Paint paint;
    paint.SetType(Paint::ePaintGradient);
    paint.SetGradient(type, colors, offsets, 2, angle, centre, false);
    return paint;
  }

  // A black line of weight 1 on the page's active layer.
  DGLine& Line(float x1, float y1, float x2, float y2) {
    auto* line = static_cast<DGLine*>(page->CreateObject("Line", true));
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetLineSize(Gdiplus::PointF(x1, y1), Gdiplus::PointF(x2, y2));
    line->GetFormat().m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF000000)));
    line->GetFormat().m_line.m_weight = 1;
    return *line;
  }

  // A partly transparent black shadow 6 units right and down.
  static void Shadow(DGItem& item, float blur, int mode = Shadow::kOuter) {
    EffectFormat& effect = item.GetFormat().m_effect;
    effect.SetMode(mode);
    effect.SetOffset(6, 6);
    effect.SetBlur(blur);
    effect.SetColor(DGColor(Gdiplus::Color(0xA0000000)));
  }

  TestFolder folder;
  ModifiedDocument document;
  DGPage* page;
  edited_page::ToolView view;
};

}  // namespace export_test
