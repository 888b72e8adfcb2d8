// The GUI tests' own footing: a shown window paints, and what it shows can be
// read back pixel by pixel.
#include "app/testing/EventPump.h"
#include "app/testing/LoggedWarnings.h"
#include "app/testing/WindowCapture.h"

#include <glib.h>

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {

// Paints its left half red and its right half blue, so that a reading proves the place of a colour
// as well as the colour; painted tells the test that the handler has run.
class TwoColourPanel : public wxPanel {
 public:
  explicit TwoColourPanel(wxWindow* parent) : wxPanel(parent) { Bind(wxEVT_PAINT, &TwoColourPanel::OnPaint, this); }

  bool painted = false;

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Without an outline the rectangles hold only the brush colour up to their edges.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxRED_BRUSH);
    dc.DrawRectangle(0, 0, size.x / 2, size.y);
    dc.SetBrush(*wxBLUE_BRUSH);
    // The right part takes the remainder, so an odd width leaves no gap: 301 pixels split into 150
    // and 151.
    dc.DrawRectangle(size.x / 2, 0, size.x - size.x / 2, size.y);
    painted = true;
  }
};

TEST(GuiHarnessTest, ReadsBackWhatAWindowPainted) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "harness", wxDefaultPosition, wxSize(300, 200));
  auto* panel = new TwoColourPanel(frame);
  frame->Show();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return panel->painted; }));
  // The flag is set inside the handler, before the drawing is finished; this pump lets it reach
  // the window.
  QuilloGuiTest::PumpEvents();

  const wxImage image = QuilloGuiTest::CaptureWindow(*panel);
  ASSERT_TRUE(image.IsOk());
  EXPECT_EQ(image.GetSize(), panel->GetClientSize());
  // Both samples lie at mid height and ten pixels in from a side, away from the borders and the
  // seam.
  const int y = image.GetHeight() / 2;
  EXPECT_EQ(wxColour(image.GetRed(10, y), image.GetGreen(10, y), image.GetBlue(10, y)), *wxRED);
  const int right = image.GetWidth() - 10;
  EXPECT_EQ(wxColour(image.GetRed(right, y), image.GetGreen(right, y), image.GetBlue(right, y)), *wxBLUE);
  frame->Destroy();
  // Destroy only queues a top-level window for deletion; the pump lets that happen within this
  // test.
  QuilloGuiTest::PumpEvents();
}

TEST(GuiHarnessTest, HiddenWindowGivesNoImage) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "hidden");
  EXPECT_FALSE(QuilloGuiTest::CaptureWindow(*frame).IsOk());
  frame->Destroy();
  QuilloGuiTest::PumpEvents();
}

TEST(GuiHarnessTest, CollectsWarningsAndCriticalsLoggedWhileItLives) {
  std::vector<std::string> collected;
  {
    const QuilloGuiTest::LoggedWarnings logged;
    g_log("Quillo-test", G_LOG_LEVEL_WARNING, "first %d", 1);
    g_log("Quillo-test", G_LOG_LEVEL_MESSAGE, "not a warning");
    g_log("Quillo-test", G_LOG_LEVEL_CRITICAL, "second");
    collected = logged.Messages();
  }
  // Made after the first collector is gone, so its empty list shows that messages do not carry
  // over from one collector to the next.
  const QuilloGuiTest::LoggedWarnings later;
  EXPECT_EQ(collected, (std::vector<std::string>{"Quillo-test: first 1", "Quillo-test: second"}));
  EXPECT_TRUE(later.Messages().empty());
}

}  // namespace
