// The splash window: cut to its picture by the magenta pixels, placed in
// the screen's middle, closed by its timer alone.
#include "app/frame/CSplashScreenEx.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/weakref.h>

#include <chrono>

#include "app/testing/EventPump.h"

namespace {

using namespace std::chrono_literals;

const wxColour kMagenta(255, 0, 255);

// A picture of width × height in a plain colour with a magenta border of
// the given width.
wxBitmap BorderedPicture(int width, int height, int border) {
  wxBitmap picture(width, height, 24);
  wxMemoryDC dc(picture);
  dc.SetBackground(wxBrush(kMagenta));
  dc.Clear();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(30, 80, 150)));
  dc.DrawRectangle(border, border, width - 2 * border, height - 2 * border);
  dc.SelectObject(wxNullBitmap);
  return picture;
}

TEST(SplashScreenTest, TheOutlineLeavesOutTheMagentaPixels) {
  const wxRegion bordered = CSplashScreenEx::CreateRgnFromBitmap(BorderedPicture(20, 10, 2), kMagenta);
  EXPECT_EQ(bordered.GetBox(), wxRect(2, 2, 16, 6));
  EXPECT_EQ(bordered.Contains(5, 5), wxInRegion);
  for (const wxPoint outside : {wxPoint(0, 0), wxPoint(19, 9), wxPoint(1, 5), wxPoint(18, 5)})
    EXPECT_EQ(bordered.Contains(outside), wxOutRegion) << outside.x << "," << outside.y;

  const wxRegion whole = CSplashScreenEx::CreateRgnFromBitmap(BorderedPicture(20, 10, 0), kMagenta);
  EXPECT_EQ(whole.GetBox(), wxRect(0, 0, 20, 10));
  EXPECT_EQ(whole.Contains(wxRect(0, 0, 20, 10)), wxInRegion);

  EXPECT_TRUE(CSplashScreenEx::CreateRgnFromBitmap(BorderedPicture(20, 10, 10), kMagenta).IsEmpty());
  EXPECT_TRUE(CSplashScreenEx::CreateRgnFromBitmap(wxBitmap(), kMagenta).IsEmpty());
}

TEST(SplashScreenTest, ItShowsCentredAndClosesByItsTimerAlone) {
  wxWeakRef<CSplashScreenEx> splash(new CSplashScreenEx);
  ASSERT_TRUE(splash->Create(nullptr));
  EXPECT_EQ(splash->GetStyleBits(), 15u);
  EXPECT_EQ(splash->GetTimeout(), 100);
  ASSERT_TRUE(splash->SetBitmap(BorderedPicture(120, 60, 4)));
  ASSERT_TRUE(splash->Show());
  EXPECT_TRUE(splash->IsShown());
  EXPECT_TRUE(splash->HasFlag(wxFRAME_SHAPED));
  EXPECT_EQ(splash->GetSize(), wxSize(120, 60));
  const wxSize screen = wxGetDisplaySize();
  EXPECT_EQ(splash->GetPosition(), wxPoint((screen.x - 120) / 2, (screen.y - 60) / 2));
  EXPECT_EQ(splash->GetShapeRegion().GetBox(), wxRect(4, 4, 112, 52));
  // The default style takes no notice of clicks and keys.
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  splash->GetEventHandler()->ProcessEvent(click);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  splash->GetEventHandler()->ProcessEvent(key);
  EXPECT_TRUE(splash);
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !splash; }, 3s));
}

TEST(SplashScreenTest, WithoutAPictureNothingShowsAndTheWindowStillGoes) {
  wxWeakRef<CSplashScreenEx> splash(new CSplashScreenEx);
  ASSERT_TRUE(splash->Create(nullptr));
  // No language is loaded here, so bitmap 362 cannot be found.
  EXPECT_FALSE(splash->SetBitmap());
  splash->Show();
  EXPECT_FALSE(splash->IsShown());
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !splash; }, 3s));
}

}  // namespace
