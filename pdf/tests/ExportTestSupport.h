#pragma once
// What the exporter's tests share: a document of pages in a view whose
// tools hold the selection, the files written into a test folder, and the
// outside tools (poppler, qpdf, ghostscript, librsvg, libxml2, LibreOffice)
// that read the outputs back, each test skipping with a message where its
// tool is missing.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/core/Utf.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace export_test {

namespace fs = std::filesystem;

// The bounds of the pixels of one colour (each channel within 24 levels);
// right < 0 when there are none.
struct ColourBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

inline ColourBox ColourBoxOf(Gdiplus::Bitmap& picture, Gdiplus::ARGB colour) {
  const Gdiplus::Color wanted(colour);
  const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
  ColourBox box;
  for (int y = 0; y < static_cast<int>(picture.GetHeight()); ++y)
    for (int x = 0; x < static_cast<int>(picture.GetWidth()); ++x) {
      Gdiplus::Color c;
      picture.GetPixel(x, y, &c);
      if (!near(c.GetR(), wanted.GetR()) || !near(c.GetG(), wanted.GetG()) || !near(c.GetB(), wanted.GetB())) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  return box;
}

// Another program's drawing of shapes of distinct colours against ours:
// each colour's box in theirs has the size, and the place relative to the
// first colour's box, of its box in ours times scale, within tolerance
// pixels. Places are relative, as the two may frame the drawing apart.
inline void ExpectSameColourBoxes(Gdiplus::Bitmap& ours, Gdiplus::Bitmap& theirs,
                                  const std::vector<Gdiplus::ARGB>& colours, double scale, int tolerance) {
  ASSERT_FALSE(colours.empty());
  const ColourBox firstOurs = ColourBoxOf(ours, colours[0]), firstTheirs = ColourBoxOf(theirs, colours[0]);
  ASSERT_GE(firstOurs.right, 0);
  ASSERT_GE(firstTheirs.right, 0);
  for (const Gdiplus::ARGB colour : colours) {
    const ColourBox a = ColourBoxOf(ours, colour), b = ColourBoxOf(theirs, colour);
    ASSERT_GE(b.right, 0) << std::hex << colour;
    const auto expectNear = [&](double expected, int actual, const char* what) {
      EXPECT_LE(std::abs(expected - actual), tolerance) << what << " of " << std::hex << colour;
    };
    expectNear((a.right - a.left) * scale, b.right - b.left, "width");
    expectNear((a.bottom - a.top) * scale, b.bottom - b.top, "height");
    expectNear((a.left - firstOurs.left) * scale, b.left - firstTheirs.left, "left");
    expectNear((a.top - firstOurs.top) * scale, b.top - firstTheirs.top, "top");
  }
}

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

  // Converts the files into the format in one run of LibreOffice with a
  // profile of its own, into the folder of the format's name; with the
  // filter and its options ("name:options") when given.
  ToolRun Convert(const std::vector<fs::path>& files, const char* format, const std::string& filter = {}) {
    const std::string target = filter.empty() ? std::string(format) : std::string(format) + ":" + filter;
    std::string command = "soffice -env:UserInstallation=file://" + (folder.Path() / "profile").string() +
                          " --headless --convert-to '" + target + "' --outdir " + Quoted(folder.Path() / format);
    for (const fs::path& file : files) command += " " + Quoted(file);
    return RunTool("timeout 120 " + command, Errors::kInOutput);
  }

  // The first page of the file as LibreOffice prints it to PDF, drawn by
  // poppler at 96 pixels to the inch; null when no PDF came out.
  std::unique_ptr<Gdiplus::Bitmap> PrintedByLibreOffice(const fs::path& file) {
    Convert({file}, "pdf");
    const fs::path pdf = folder.Path() / "pdf" / (file.stem().string() + ".pdf");
    if (!fs::exists(pdf)) return nullptr;
    const fs::path png = folder.Path() / (file.stem().string() + "-printed");
    RunTool("pdftoppm -r 96 -png -f 1 -l 1 -singlefile " + Quoted(pdf) + " " + Quoted(png));
    return std::unique_ptr<Gdiplus::Bitmap>(
        Gdiplus::Bitmap::FromFile(Platform::Utf8ToWide(png.string() + ".png").c_str()));
  }

  // Three boxes of distinct colours apart from each other on the page, for
  // comparing another program's drawing with ours; their colours.
  std::vector<Gdiplus::ARGB> AddColouredBoxes() {
    const std::vector<Gdiplus::ARGB> colours = {0xFFE02020, 0xFF2040E0, 0xFF20A040};
    Box(page, 60, 40, 200, 100, colours[0]);
    Box(page, 320, 80, 120, 240, colours[1]);
    Box(page, 100, 260, 160, 60, colours[2]);
    return colours;
  }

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
