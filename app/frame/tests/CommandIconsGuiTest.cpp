// The ribbon buttons' pictures from the desktop icon theme: every row of
// the icon table names a button the ribbon holds and an icon the installed
// theme has, a name the theme lacks gives no picture and no message, and
// the Home tab's buttons show their pictures.
#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CommandIconNames.h"
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/testing/EventPump.h"
#include "app/testing/RibbonButtons.h"
#include "app/testing/WindowCapture.h"

namespace {

using Kind = RibbonElementKind;

// Counts what is logged while it lives.
class LoggedMessages : public wxLog {
 public:
  LoggedMessages() : m_previous(wxLog::SetActiveTarget(this)) {}
  ~LoggedMessages() override { wxLog::SetActiveTarget(m_previous); }
  int count = 0;

 protected:
  void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++count; }

 private:
  wxLog* m_previous;
};

bool IsButtonBarKind(Kind kind) {
  return kind == Kind::kButton || kind == Kind::kDropDown || kind == Kind::kSplit || kind == Kind::kToggle;
}

::testing::AssertionResult IsIconOfSize(const wxBitmap& icon, int size) {
  if (!icon.IsOk()) return ::testing::AssertionFailure() << "no icon";
  if (icon.GetWidth() != size || icon.GetHeight() != size)
    return ::testing::AssertionFailure() << icon.GetWidth() << " x " << icon.GetHeight();
  return ::testing::AssertionSuccess();
}

TEST(CommandIconNamesTest, EveryRowNamesARibbonButtonAndAnIconOfTheInstalledTheme) {
  std::set<int> commands;
  for (const CommandIconName& row : CommandIconNames()) {
    EXPECT_TRUE(commands.insert(row.commandId).second) << row.commandId << " has one row only";
    const std::optional<RibbonElement> element = FindRibbonElementSpec(row.commandId);
    EXPECT_TRUE(element && IsButtonBarKind(element->kind)) << row.commandId << " is a button on a tab";
    for (const int size : {kSmallImageSize, kLargeImageSize})
      EXPECT_TRUE(IsIconOfSize(ThemeIcon(row.name, size), size)) << row.name << " at " << size;
    EXPECT_STREQ(IconNameOf(row.commandId), row.name);
  }
}

TEST(CommandIconNamesTest, WithoutANameOrAThemedIconThereIsNoPictureAndNoMessage) {
  LoggedMessages logged;
  EXPECT_EQ(IconNameOf(690), nullptr) << "duplicating has no standard picture";
  EXPECT_FALSE(CommandIcon(690, kSmallImageSize).IsOk());
  EXPECT_FALSE(ThemeIcon("quillo-no-such-icon", kLargeImageSize).IsOk());
  EXPECT_FALSE(ThemeIcon(nullptr, kSmallImageSize).IsOk());
  EXPECT_EQ(logged.count, 0);
}

class CommandIconsRibbonTest : public ::testing::Test {
 protected:
  CommandIconsRibbonTest() {
    EXPECT_TRUE(texts.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&texts);
  }
  ~CommandIconsRibbonTest() override {
    if (frame) frame->Destroy();
    QuilloGuiTest::PumpEvents();
    CLanguageLibrary::SetResourceSource(nullptr);
  }
  // A window as wide as the screen, past which nothing can be captured:
  // the File and Editing panels keep their buttons there, as the panels
  // with parts of their own shrink first.
  void Build() {
    frame = new CMainFrame;
    ASSERT_TRUE(frame->Create(&manager, "ribbon"));
    frame->SetSize(wxGetDisplaySize().x, 900);
    frame->Show();
    QuilloGuiTest::PumpEvents();
  }

  CLanguageLibrary texts;
  wxDocManager manager;
  CMainFrame* frame = nullptr;
};

// Whether the picture's opaque pixels, of which it has some, stand
// unchanged somewhere in `area` of what is shown.
bool ShowsPicture(const wxImage& shown, const wxRect& area, const wxImage& picture) {
  const auto matchesAt = [&](int left, int top) {
    int compared = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
      for (int x = 0; x < picture.GetWidth(); ++x) {
        if (picture.HasAlpha() && picture.GetAlpha(x, y) != wxALPHA_OPAQUE) continue;
        const int sx = left + x;
        const int sy = top + y;
        if (std::abs(shown.GetRed(sx, sy) - picture.GetRed(x, y)) > 2 ||
            std::abs(shown.GetGreen(sx, sy) - picture.GetGreen(x, y)) > 2 ||
            std::abs(shown.GetBlue(sx, sy) - picture.GetBlue(x, y)) > 2)
          return false;
        ++compared;
      }
    return compared > 0;
  };
  for (int top = area.GetTop(); top + picture.GetHeight() <= area.GetBottom() + 1; ++top)
    for (int left = area.GetLeft(); left + picture.GetWidth() <= area.GetRight() + 1; ++left)
      if (matchesAt(left, top)) return true;
  return false;
}

// A place taller than a large picture holds a large button; a disabled
// button shows its picture greyed. (The font panel's buttons are left out:
// its row gives their bars no width.)
TEST_F(CommandIconsRibbonTest, HomeButtonsShowTheirThemePictureAtTheSizeOfTheirPlace) {
  Build();
  for (const int command : {57637, 57635, 57634, 1158, 57643, 4665, 2399}) {
    wxRibbonButtonBar* bar = QuilloGuiTest::BarWithButton(*frame->GetRibbonBar()->GetPage(1), command);
    ASSERT_NE(bar, nullptr) << command;
    const wxImage shown = QuilloGuiTest::CaptureWindow(*bar);
    ASSERT_TRUE(shown.IsOk()) << command;
    const wxRect place = bar->GetItemRect(command).Intersect(wxRect(shown.GetSize()));
    const int size = place.height > kLargeImageSize ? kLargeImageSize : kSmallImageSize;
    const wxImage picture = CommandIcon(command, size).ConvertToImage();
    EXPECT_TRUE(ShowsPicture(shown, place, picture) || ShowsPicture(shown, place, picture.ConvertToGreyscale()))
        << command << " at " << size;
    EXPECT_FALSE(
        ShowsPicture(shown, place, CommandIcon(command, kLargeImageSize + kSmallImageSize - size).ConvertToImage()))
        << command << " not at the other size";
  }
}

}  // namespace
