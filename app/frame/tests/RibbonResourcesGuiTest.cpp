// The ribbon built from a language library that lacks texts, menus or
// pictures: every category is still built, captions stay empty, menu items
// show their command ids, a drop-down without a menu opens nothing, and
// missing or damaged image strips give transparent images.
#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/testing/EventPump.h"
#include "app/testing/RibbonButtons.h"
#include "platform/testing/TestFolder.h"

namespace {

// The texts of the menus that open, each closed at once.
class OpenedMenuTexts : public wxEventFilter {
 public:
  // wxWidgets offers each event to its filters before any handler, and keeps only a pointer to
  // them, so the destructor has to take this one out again.
  OpenedMenuTexts() { wxEvtHandler::AddFilter(this); }
  ~OpenedMenuTexts() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU_OPEN) return Event_Skip;
    std::vector<std::string> texts;
    // Texts are copied while the menu is open, as it may be gone once closed. GetItemLabelText
    // drops mnemonics and accelerators, leaving the bare caption.
    for (const wxMenuItem* item : static_cast<wxMenuEvent&>(event).GetMenu()->GetMenuItems())
      if (!item->IsSeparator()) texts.push_back(item->GetItemLabelText().ToStdString());
    menus.push_back(texts);
    // An open popup menu holds up its caller until dismissed; the simulated key closes it so that
    // the test can go on.
    wxUIActionSimulator().Char(WXK_ESCAPE);
    return Event_Skip;
  }
  std::vector<std::vector<std::string>> menus;
};

// Each test starts with a library that has no entries, set as the resource source, and may add
// image strips beside its strings file before asking for images. Build is left to the tests that
// need a window, so frame can still be null at the end.
class RibbonResourcesTest : public ::testing::Test {
 protected:
  RibbonResourcesTest() { UseLibrary("<StringTable/>"); }
  ~RibbonResourcesTest() override {
    // Destroy only schedules a top-level window's deletion; pumping events lets it happen while
    // the manager and the library still exist.
    if (frame) frame->Destroy();
    QuilloGuiTest::PumpEvents();
    CLanguageLibrary::SetResourceSource(nullptr);
  }
  void UseLibrary(const std::string& strings) {
    ASSERT_TRUE(library.Load(folder.Write("lang/xx/strings.xml", strings)));
    CLanguageLibrary::SetResourceSource(&library);
  }
  // Paints one square per colour, left to right: two colours at side 16 give a 32 by 16 strip, the
  // second filling x 16 to 31.
  void WriteStrip(unsigned id, const std::vector<wxColour>& colours, int side) const {
    wxImage strip(side * static_cast<int>(colours.size()), side);
    for (size_t n = 0; n < colours.size(); ++n)
      strip.SetRGB(wxRect(static_cast<int>(n) * side, 0, side, side), colours[n].Red(), colours[n].Green(),
                   colours[n].Blue());
    std::filesystem::create_directories(folder.Path() / "lang/xx/images");
    // Saving needs the PNG handler. It is added only if absent, since wxImage keeps handlers for
    // the whole process and takes ownership of them.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(
        strip.SaveFile((folder.Path() / "lang/xx/images" / (std::to_string(id) + ".png")).string(), wxBITMAP_TYPE_PNG));
  }
  void Build() {
    // Stored before Create is checked, so the destructor also disposes of a frame whose creation
    // failed.
    frame = new CMainFrame;
    ASSERT_TRUE(frame->Create(&manager, "ribbon"));
    frame->Show();
    QuilloGuiTest::PumpEvents();
  }
  // The centre pixel's colour and opacity.
  static std::pair<wxColour, int> Centre(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    // One coordinate serves for both x and y, so the bitmap has to be square; at 16 pixels the
    // sample is (8, 8).
    const int c = image.GetWidth() / 2;
    return {wxColour(image.GetRed(c, c), image.GetGreen(c, c), image.GetBlue(c, c)),
            image.HasAlpha() ? image.GetAlpha(c, c) : 255};
  }

  // Declared first and so destroyed last, after the library loaded from it.
  TestFolder folder;
  CLanguageLibrary library;
  wxDocManager manager;
  CMainFrame* frame = nullptr;
};

TEST_F(RibbonResourcesTest, WithoutTextsAndMenusEveryCategoryIsBuiltAndMenusShowCommandIds) {
  Build();
  wxRibbonBar& ribbon = *frame->GetRibbonBar();
  // Stops the test on a wrong count, because page 3 is used further down.
  ASSERT_EQ(ribbon.GetPageCount(), 16u) << "the File tab, six permanent and nine contextual categories";
  for (size_t n = 0; n < ribbon.GetPageCount(); ++n) EXPECT_TRUE(ribbon.GetPage(n)->GetLabel().empty()) << n;

  // Stays registered to the end of the test, so its list counts the application menu and anything
  // the drop-down might open.
  OpenedMenuTexts opened;
  frame->ShowApplicationMenu();
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(opened.menus.size(), 1u);
  const std::vector<std::string> commands = {"57600", "57601", "57603", "57604", "559",   "560",
                                             "57607", "1160",  "57602", "2034",  "32846", "57665"};
  EXPECT_EQ(opened.menus[0], commands) << "the recent files go by their caption's id";

  // The page units' drop-down has no menu without the library's menus.
  ribbon.SetActivePage(3);
  wxRibbonButtonBar* bar = QuilloGuiTest::BarWithButton(*ribbon.GetPage(3), 30111);
  ASSERT_NE(bar, nullptr);
  // The event is made by hand and sent through the bar's handlers, which needs no pointer position
  // or drawn button.
  wxRibbonButtonBarEvent dropDown(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, 30111, bar);
  dropDown.SetEventObject(bar);
  bar->ProcessWindowEvent(dropDown);
  QuilloGuiTest::PumpEvents();
  // The one entry is still the application menu's.
  EXPECT_EQ(opened.menus.size(), 1u) << "no menu opened";
}

TEST_F(RibbonResourcesTest, ImagesComeFromTheStripOrAreTransparent) {
  WriteStrip(400, {*wxRED, *wxBLUE}, 16);
  // Strip 401 exists but cannot be decoded, while 402 is never written; both have to end in a
  // transparent image.
  folder.Write("lang/xx/images/401.png", "not a picture");
  // Strip 400 has indices 0 and 1, so 2 lies just past its end and -1 before its start. The case
  // of size 32 asks for twice the strip's side and still expects blue at the centre, (16, 16).
  const struct {
    unsigned strip;
    int index;
    int size;
    wxColour colour;
    int alpha;
  } cases[] = {
      {400, 0, 16, *wxRED, 255},  {400, 1, 16, *wxBLUE, 255}, {400, 1, 32, *wxBLUE, 255}, {400, 2, 16, *wxBLACK, 0},
      {400, -1, 16, *wxBLACK, 0}, {401, 0, 16, *wxBLACK, 0},  {402, 0, 32, *wxBLACK, 0},
  };
  for (const auto& c : cases) {
    const wxBitmap image = RibbonImage(c.strip, c.index, c.size);
    // The size is checked for failing cases too: a transparent image still has the requested
    // dimensions.
    EXPECT_EQ(image.GetWidth(), c.size) << c.strip << " " << c.index;
    EXPECT_EQ(image.GetHeight(), c.size);
    const auto [colour, alpha] = Centre(image);
    EXPECT_EQ(alpha, c.alpha) << c.strip << " " << c.index;
    // The colour under a fully transparent pixel is not compared; black in those rows only fills
    // the field.
    if (c.alpha) {
      EXPECT_EQ(colour.GetRGB(), c.colour.GetRGB()) << c.strip << " " << c.index;
    }
  }
}

}  // namespace
