#pragma once
// A package built by the test (pages of coloured boxes, each page its own
// colour), opened from disk and shown in a plain frame through the page-tab
// view; and the same package drawn headlessly for comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "app/frame/CMultipageManager.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/testing/HeadlessView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace frame_test {

// The fill of page n's boxes.
inline Gdiplus::ARGB PageColor(int n) {
  constexpr Gdiplus::ARGB kColors[] = {0xFFD02020, 0xFF2040C0, 0xFF20A040, 0xFFC0A000};
  return kColors[n % 4];
}

// Writes a package of pageCount pages, each holding boxes of its own colour
// about its centre; one covers the probe point.
inline std::wstring WritePackage(const TestFolder& folder, int pageCount) {
  DGDocument source;
  for (int n = 0; n < pageCount; ++n) {
    DGPage* page = source.AppendPage(L"Sheet " + std::to_wstring(n + 1));
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    for (int i = 0; i < 4; ++i) {
      auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
      page->GetActiveLayer()->AppendChild(box, true);
      box->SetMaster();
      const float x = centre.X - 180 + 90.0f * static_cast<float>(i);
      box->SetRectSize({x, centre.Y - 60 + 30.0f * static_cast<float>(n)}, {x + 60, centre.Y + 60});
      box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(PageColor(n))));
      // A format of its own, not the theme's quick style, which a reader
      // would make anew.
      box->GetFormat().SetQuickMaskForce(-1);
    }
  }
  std::wstring path = (folder.Path() / "shown.dgdx").wstring();
  EXPECT_TRUE(DocumentFiles::Save(source, path));
  return path;
}

// A headless view that can change the active page.
class HeadlessViewWithTools : public HeadlessView {
 public:
  HeadlessViewWithTools() { SetToolHost(&tools); }
  DGToolSet* GetToolSet() override { return &tools; }
  DGToolSet tools;
};

// The page that the shown view shows, drawn from the file by a view with
// no window at the shown view's client size, zoom and scroll position;
// with a tool maker, the tool it makes for the headless view's tool set and
// page is active while the view paints.
using HeadlessToolMaker = std::function<std::unique_ptr<DGTool>(DGToolSet&, DGPage&)>;
inline std::unique_ptr<Gdiplus::Bitmap> DrawnHeadless(const std::wstring& path, const CEditorView& shown,
                                                      const HeadlessToolMaker& makeTool = nullptr) {
  DGDocument copy;
  unsigned flags = 0;
  EXPECT_EQ(DocumentFiles::Open(copy, path, flags), DocumentLoadResult::kLoaded) << "the package opens a second time";
  HeadlessViewWithTools headless;
  const CRect client = shown.GetViewHost().GetClientRect();
  headless.host.client = client;
  headless.AttachDocument(&copy);
  copy.SetActivePageIndex(shown.GetEditorDoc()->GetActivePageIndex());
  DGPage* page = headless.GetActivePage();
  page->Zoom(shown.GetActivePage()->GetUserZoomFactor());
  page->GetPageTotalSize();
  headless.host.scroll = shown.GetScrollPosition();
  headless.tools.NotifyPageChanged(page);
  const std::unique_ptr<DGTool> tool = makeTool ? makeTool(headless.tools, *page) : nullptr;
  headless.tools.SetCurrentTool(tool.get());
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(client.Width(), client.Height(), Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(bitmap.get());
  headless.OnDraw(g);
  headless.tools.SetCurrentTool(nullptr);
  return bitmap;
}

class ShownPackage {
 public:
  explicit ShownPackage(int pageCount = 2, wxSize size = wxSize(640, 480)) {
    path = WritePackage(folder, pageCount);
    unsigned flags = 0;
    loaded = DocumentFiles::Open(document, path, flags) == DocumentLoadResult::kLoaded;
    frame = new wxFrame(nullptr, wxID_ANY, "page tabs", wxDefaultPosition, size);
    manager = new CMultipageManager(frame, &document, frame);
    view = manager->GetEditorView();
    frame->Show();
    QuilloGuiTest::PumpEventsUntil([this] { return view->GetMemBitmap() != nullptr; });
    Settle();
  }
  ~ShownPackage() {
    frame->Destroy();
    QuilloGuiTest::PumpEvents();
  }
  ShownPackage(const ShownPackage&) = delete;
  ShownPackage& operator=(const ShownPackage&) = delete;

  // Lets sizes and paints that are due happen.
  void Settle() { QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200)); }

  // The active page drawn by a view with no window from the same file, at
  // the shown view's client size, zoom and scroll position.
  std::unique_ptr<Gdiplus::Bitmap> DrawHeadless(const HeadlessToolMaker& makeTool = nullptr) const {
    return DrawnHeadless(path, *view, makeTool);
  }

  // The client pixel at which a point inside a box of the active page shows.
  wxPoint Probe() const {
    const DGPage* page = view->GetActivePage();
    Gdiplus::PointF point(page->GetWidth() / 2 + 30, page->GetHeight() / 2);
    view->PageToClient(point);
    return {static_cast<int>(point.X), static_cast<int>(point.Y)};
  }

  // The shown pixel there.
  Gdiplus::ARGB ShownAt(wxPoint at) const {
    const wxImage image = QuilloGuiTest::CaptureWindow(*view);
    if (!image.IsOk() || !wxRect(image.GetSize()).Contains(at)) return 0;
    return 0xFF000000u | (static_cast<unsigned>(image.GetRed(at.x, at.y)) << 16) |
           (static_cast<unsigned>(image.GetGreen(at.x, at.y)) << 8) | image.GetBlue(at.x, at.y);
  }

  TestFolder folder;
  std::wstring path;
  DGDocument document;
  bool loaded = false;
  wxFrame* frame = nullptr;
  CMultipageManager* manager = nullptr;
  CEditorView* view = nullptr;
};

// The screen point at which a page point shows in the view.
inline wxPoint ScreenOf(const CEditorView& view, Gdiplus::PointF at) {
  view.PageToClient(at);
  return view.ClientToScreen(wxPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))));
}

// Presses the system pointer's button at the start and moves it to the
// goal in even steps, letting each step's paints happen; the button
// stays down.
inline void PressAndMove(wxUIActionSimulator& simulator, ShownPackage& shown, Gdiplus::PointF start,
                         Gdiplus::PointF goal, int steps = 4) {
  ASSERT_TRUE(simulator.MouseMove(ScreenOf(*shown.view, start)));
  shown.Settle();
  ASSERT_TRUE(simulator.MouseDown());
  for (int step = 1; step <= steps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    ASSERT_TRUE(simulator.MouseMove(
        ScreenOf(*shown.view, {start.X + (goal.X - start.X) * share, start.Y + (goal.Y - start.Y) * share})));
    shown.Settle();
  }
}

// Every channel of every pixel within the tolerance.
inline ::testing::AssertionResult SamePixels(const wxImage& shown, const Gdiplus::Bitmap& drawn, int tolerance) {
  if (!shown.IsOk()) return ::testing::AssertionFailure() << "nothing shown";
  if (shown.GetWidth() != static_cast<int>(drawn.GetWidth()) ||
      shown.GetHeight() != static_cast<int>(drawn.GetHeight()))
    return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  wxPoint first;
  wxRect box;
  for (int y = 0; y < shown.GetHeight(); ++y) {
    for (int x = 0; x < shown.GetWidth(); ++x) {
      Gdiplus::Color color;
      drawn.GetPixel(x, y, &color);
      const bool near = std::abs(shown.GetRed(x, y) - color.GetR()) <= tolerance &&
                        std::abs(shown.GetGreen(x, y) - color.GetG()) <= tolerance &&
                        std::abs(shown.GetBlue(x, y) - color.GetB()) <= tolerance;
      if (!near && differing++ == 0) first = {x, y};
      if (!near) box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x << ", " << first.y
                                       << ") in " << box.x << "," << box.y << " " << box.width << "x" << box.height;
}

}  // namespace frame_test
