// Each permanent tab of the ribbon in the running program, chosen in turn,
// looks as its reference picture: the ribbon's capture shrunk four times
// each way by averaging and reduced to sixteen greys, a few kilobytes each
// under tests/data/ribbon-tabs/. A panel laid out 0 wide moves every panel
// after it and a button without its picture leaves a light square where
// the picture stood; both change far more than the tolerance allows.
//
// The references were taken with the fonts and icon theme that
// scripts/setup.sh installs (DejaVu Sans of fonts-dejavu-core as the
// desktop's sans face, the Adwaita icons of adwaita-icon-theme); the test
// first checks that the ribbon draws with those, so that a machine with
// other fonts says so instead of failing on every pixel.
//
// To take the references anew after a deliberate change of the ribbon's
// look, run the test with QUILLO_WRITE_RIBBON_REFERENCES=1 in the
// environment: it writes each tab's picture into the source tree, and the
// new files are committed with the change.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/ribbon/bar.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShrink = 4;
constexpr int kGreys = 16;
// Two greys of sixteen: text drawn a shade lighter or darker stays within,
// a picture against the light background does not.
constexpr int kGreyTolerance = 2 * 255 / (kGreys - 1);
// The packages give the same pixels on every machine; the allowance takes
// a handful of shrunk pixels (a hover or a caret caught by chance), less
// than one lost 32-pixel picture covers (about 40 of its 64).
constexpr double kDifferingShare = 0.002;

constexpr const char* kTabNames[] = {"home", "insert", "page-layout", "view", "library", "help"};
constexpr const char* kSansFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kIconThemeFolder = "/usr/share/icons/Adwaita/";

fs::path ReferenceOf(const char* tab) {
  return fs::path(QUILLO_TEST_DATA_DIR) / "ribbon-tabs" / (std::string(tab) + ".png");
}

int Grey(const wxImage& image, int x, int y) {
  return (image.GetRed(x, y) * 299 + image.GetGreen(x, y) * 587 + image.GetBlue(x, y) * 114) / 1000;
}

wxImage Reduced(const wxImage& shot) {
  wxImage reduced(shot.GetWidth() / kShrink, shot.GetHeight() / kShrink);
  for (int y = 0; y < reduced.GetHeight(); ++y)
    for (int x = 0; x < reduced.GetWidth(); ++x) {
      int sum = 0;
      for (int dy = 0; dy < kShrink; ++dy)
        for (int dx = 0; dx < kShrink; ++dx) sum += Grey(shot, x * kShrink + dx, y * kShrink + dy);
      const int level = (sum / (kShrink * kShrink) * (kGreys - 1) + 127) / 255;
      const auto grey = static_cast<unsigned char>(level * 255 / (kGreys - 1));
      reduced.SetRGB(x, y, grey, grey, grey);
    }
  return reduced;
}

::testing::AssertionResult LooksAs(const wxImage& shown, const wxImage& reference) {
  if (!reference.IsOk()) return ::testing::AssertionFailure() << "no reference picture";
  if (shown.GetSize() != reference.GetSize())
    return ::testing::AssertionFailure() << shown.GetWidth() << " x " << shown.GetHeight() << " for "
                                         << reference.GetWidth() << " x " << reference.GetHeight();
  int differing = 0;
  for (int y = 0; y < shown.GetHeight(); ++y)
    for (int x = 0; x < shown.GetWidth(); ++x)
      if (std::abs(shown.GetRed(x, y) - reference.GetRed(x, y)) > kGreyTolerance) ++differing;
  const int allowed = static_cast<int>(kDifferingShare * shown.GetWidth() * shown.GetHeight());
  if (differing > allowed) return ::testing::AssertionFailure() << differing << " pixels differ, " << allowed << " may";
  return ::testing::AssertionSuccess();
}

// The file fontconfig gives for the face the ribbon's texts are drawn in.
std::string FontFileOf(const wxFont& font) {
  wxArrayString output;
  wxArrayString errors;
  const wxString pattern = font.GetFaceName().empty() ? wxString("sans") : font.GetFaceName();
  if (wxExecute(wxString("fc-match -f %{file} \"") + pattern + "\"", output, errors, wxEXEC_SYNC) != 0 ||
      output.empty())
    return {};
  return output[0].ToStdString();
}

std::string IconFileOf(const char* name) {
  GtkIconInfo* info = gtk_icon_theme_lookup_icon(gtk_icon_theme_get_default(), name, 32, GtkIconLookupFlags{});
  if (!info) return {};
  std::string file = gtk_icon_info_get_filename(info) ? gtk_icon_info_get_filename(info) : "";
  g_object_unref(info);
  return file;
}

// The window's reduced capture once it has settled: the buttons' states
// follow the idle updates and the galleries draw their pictures after the
// tab shows, so two captures a moment apart must agree.
wxImage SettledPicture(wxWindow& window) {
  wxImage last;
  for (int tries = 0; tries < 20; ++tries) {
    window.Refresh();
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
    const wxImage shot = QuilloGuiTest::CaptureWindow(window);
    if (!shot.IsOk()) return shot;
    wxImage reduced = Reduced(shot);
    if (last.IsOk() && last.GetSize() == reduced.GetSize() &&
        std::equal(last.GetData(), last.GetData() + last.GetWidth() * last.GetHeight() * 3, reduced.GetData()))
      return reduced;
    last = reduced;
  }
  return last;
}

class RibbonTabsPictureTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("tabs.dgdx", {L"Plan"}).wstring()}));
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  }
};

TEST_F(RibbonTabsPictureTest, TheRibbonDrawsWithTheFontsAndIconsSetupInstalls) {
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  EXPECT_EQ(FontFileOf(ribbon.GetFont()), kSansFontFile);
  EXPECT_EQ(FontFileOf(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)), kSansFontFile);
  EXPECT_EQ(IconFileOf("edit-paste").rfind(kIconThemeFolder, 0), 0u) << IconFileOf("edit-paste");
}

TEST_F(RibbonTabsPictureTest, EachPermanentTabLooksAsItsReference) {
  const bool write = std::getenv("QUILLO_WRITE_RIBBON_REFERENCES") != nullptr;
  CMainFrame& frame = *CMainFrame::Get();
  wxRibbonBar& ribbon = *frame.GetRibbonBar();
  // The pointer stays off the ribbon, which would light what it hovers.
  const wxRect away = frame.GetScreenRect();
  wxUIActionSimulator().MouseMove(away.x + away.width / 2, away.GetBottom() - 40);
  for (size_t n = 0; n < std::size(kTabNames); ++n) {
    ASSERT_TRUE(ribbon.SetActivePage(n + 1)) << kTabNames[n];
    wxImage shown = SettledPicture(ribbon);
    ASSERT_TRUE(shown.IsOk()) << kTabNames[n];
    const fs::path reference = ReferenceOf(kTabNames[n]);
    if (write) {
      fs::create_directories(reference.parent_path());
      // Sixteen greys take a palette of four bits a pixel.
      shown.SetOption(wxIMAGE_OPTION_PNG_FORMAT, wxPNG_TYPE_PALETTE);
      ASSERT_TRUE(shown.SaveFile(reference.string(), wxBITMAP_TYPE_PNG)) << reference;
      continue;
    }
    const wxImage kept = fs::exists(reference) ? wxImage(reference.string(), wxBITMAP_TYPE_PNG) : wxImage();
    EXPECT_TRUE(LooksAs(shown, kept)) << kTabNames[n];
  }
}

}  // namespace
