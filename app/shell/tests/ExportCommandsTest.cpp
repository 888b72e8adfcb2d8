// The export commands in the running program: export as to each road the
// program writes (a picture through the image export dialog, PDF, the
// document itself, the Visio package), the kinds without a writer told and
// left unwritten, the image export dialog's typed sizes and resolutions,
// every page as its own picture, and the multi-page TIFF.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "app/view/export/CExportImageDlg.h"
#include "interchange/testing/PackageCheck.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

namespace fs = std::filesystem;

// Filter indexes of the export-as dialog, counted from 0 as the toolkit
// does.
constexpr int kHtmlFilter = 2;
// These numbers follow the order of the filters in the export dialog. A filter added or removed
// there shifts the ones after it, and the constants must move with them.
constexpr int kPdfFilter = 3;
constexpr int kPngFilter = 8;
constexpr int kSvgFilter = 11;
constexpr int kWordFilter = 14;
constexpr int kExcelFilter = 15;
constexpr int kVisioFilter = 17;

using PixbufPtr = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Gives null when the file is missing or is not a readable picture, so a test can use the result
// as a check for both. The cause is dropped, since no error pointer is passed.
PixbufPtr ReadPixbuf(const fs::path& file) {
  return PixbufPtr(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref);
}

// The share of pixels that are not fully transparent.
double PaintedShare(GdkPixbuf* pixbuf) {
  // Expects a picture with an alpha channel, as it takes the byte at offset 3 of each pixel for
  // the alpha; a caller checks gdk_pixbuf_get_has_alpha first.
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  long painted = 0;
  // Rows can be padded, so a row starts at y times the row stride, not at y times the width. With
  // 4 channels and a stride of 40, pixel (2, 1) has its alpha at 40 + 8 + 3 = 51.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (gdk_pixbuf_get_pixels(pixbuf)[y * gdk_pixbuf_get_rowstride(pixbuf) + x * channels + 3] != 0) ++painted;
  return double(painted) / (double(width) * height);
}

// The tests share one start of the program and open their own drawing through StartWithShape.
// ExportAs then runs the command with two layers of answers: the rules in the chosen member see a
// dialog first, and what they pass on goes to the fixture's answers.
class ExportCommandsTest : public SharedStartFixture {
 protected:
  // Starts the program on a two-page drawing with a shape on the first page.
  bool StartWithShape() {
    // The package has the default pages Plan and Details, so exports of the whole document must
    // show two pages. The shape goes on the page at index 0.
    if (!Start({WritePackage("plan.dgdx").wstring()})) return false;
    DGPage* page = ActiveDocument()->GetPageByIndex(0);
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(100, 100), Gdiplus::PointF(300, 200));
    return true;
  }

  // Export as with the filter chosen; the image export dialog, when it
  // comes, is worked by the function and then its OK pressed.
  void ExportAs(int filter, const fs::path& path, std::function<void(CExportImageDlg&)> work = {}) {
    // The path is left to the fixture's answers, while the rule below picks the filter. Both must
    // be in place before the command runs, because the dialogs come up during RunCommand.
    answers.filePath = path.string();
    answers.showOthers = true;
    // The filter and the function are captured by value because the rule stays registered after
    // ExportAs has returned.
    chosen.Answer<wxDialog>([filter, work](wxDialog& dialog) {
      // For a file dialog the rule just sets the filter and falls through to wxID_NONE, which
      // leaves the dialog to the fixture's answers and their path.
      if (auto* files = dynamic_cast<wxFileDialog*>(&dialog)) files->SetFilterIndex(filter);
      if (auto* image = dynamic_cast<CExportImageDlg*>(&dialog)) {
        // The function works the controls before OK is sent, so its changes are there when the
        // dialog's OK handler reads them. The event runs that handler; the returned wxID_OK is the
        // result the program sees from the dialog.
        if (work) work(*image);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        image->ProcessWindowEvent(ok);
        return wxID_OK;
      }
      return wxID_NONE;
    });
    RunCommand(CommandIds::kFileSaveAs);
  }

  // Follows the pointers without checks, so it needs a drawing open on a page whose active layer
  // holds an object, as StartWithShape leaves it.
  static DGItem& FirstShape() { return *ActiveView()->GetActivePage()->GetActiveLayer()->GetFirstChild()->ObjToItem(); }

  static bool Enabled(int id) {
    // Asks the view the way the toolkit asks before it greys a command. The event is handled
    // locally and does not go up to the parent windows, and it starts out as not enabled, so a
    // command the view does not answer for counts as disabled.
    wxUpdateUIEvent state(id);
    ActiveView()->ProcessWindowEventLocally(state);
    return state.GetEnabled();
  }

  ChosenDialogs chosen;
};

TEST_F(ExportCommandsTest, ExportAsPngWritesThePageAsATransparentPictureWithItsShape) {
  ASSERT_TRUE(StartWithShape());
  // The name has no extension on purpose: the export adds ".png" from the chosen filter.
  const fs::path target = folder.Path() / "picture";
  ExportAs(kPngFilter, target);
  ASSERT_TRUE(fs::exists(folder.Path() / "picture.png"));
  const PixbufPtr picture = ReadPixbuf(folder.Path() / "picture.png");
  ASSERT_TRUE(picture);
  const Gdiplus::SizeF paper = ActiveDocument()->GetPageByIndex(0)->GetPagePaperSize();
  // At the dialog's initial settings one unit of paper size becomes one pixel, rounded to the
  // nearest whole number.
  EXPECT_EQ(gdk_pixbuf_get_width(picture.get()), std::lround(paper.Width));
  EXPECT_EQ(gdk_pixbuf_get_height(picture.get()), std::lround(paper.Height));
  // Asserted rather than expected, because PaintedShare would read the wrong bytes in a picture
  // without alpha.
  ASSERT_TRUE(gdk_pixbuf_get_has_alpha(picture.get()));
  const double painted = PaintedShare(picture.get());
  // Zero would mean an empty picture, and a filled background would bring the share to 1; the
  // small rectangle lies between the two.
  EXPECT_GT(painted, 0.0) << "the shape is drawn";
  EXPECT_LT(painted, 0.5) << "the page around it is transparent";
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(ExportCommandsTest, EveryPageBecomesAPictureNamedAfterIt) {
  ASSERT_TRUE(StartWithShape());
  ExportAs(kPngFilter, folder.Path() / "x.png", [](CExportImageDlg& dialog) {
    auto* allPages = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CExportImageDlg::kRangeAllPages));
    // SetValue on a radio button sends no event, so the choice is also reported to the dialog by
    // hand.
    allPages->SetValue(true);
    wxCommandEvent choose(wxEVT_RADIOBUTTON, CExportImageDlg::kRangeAllPages);
    dialog.ProcessWindowEvent(choose);
  });
  EXPECT_TRUE(ReadPixbuf(folder.Path() / "x_Plan.png"));
  EXPECT_TRUE(ReadPixbuf(folder.Path() / "x_Details.png"));
  // The chosen name serves just as a stem here: x.png becomes x_Plan.png and x_Details.png, and no
  // file of the plain name is written.
  EXPECT_FALSE(fs::exists(folder.Path() / "x.png"));
}

TEST_F(ExportCommandsTest, TypedSizesKeepThePagesProportionsAndResolutionsTheirLimits) {
  ASSERT_TRUE(StartWithShape());
  const Gdiplus::SizeF paper = ActiveDocument()->GetPageByIndex(0)->GetPagePaperSize();
  // The dialog is built directly and not shown, which is enough to work its controls. Given a name
  // without an extension and the index 0, it proposes a ".bmp" file.
  CExportImageDlg dialog(CMainFrame::Get(), ActiveDocument(), (folder.Path() / "sized").wstring(), 0);
  EXPECT_EQ(dialog.GetFileName(), (folder.Path() / "sized.bmp").wstring());
  auto* width = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CExportImageDlg::kWidthEdit));
  auto* height = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CExportImageDlg::kHeightEdit));
  // SetValue on a text control sends the text event, so the dialog works out the other side at
  // once. On paper of 800 by 600, a width of 500 gives a height of 375, and a height of 1000 gives
  // a width of 1333.
  width->SetValue("500");
  EXPECT_FLOAT_EQ(dialog.GetCustomHeight(), std::round(500 * paper.Height / paper.Width));
  height->SetValue("1000");
  EXPECT_FLOAT_EQ(dialog.GetCustomWidth(), std::round(1000 * paper.Width / paper.Height));
  auto* custom = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CExportImageDlg::kResolutionCustom));
  custom->SetValue(true);
  wxCommandEvent choose(wxEVT_RADIOBUTTON, CExportImageDlg::kResolutionCustom);
  dialog.ProcessWindowEvent(choose);
  auto* dpiX = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CExportImageDlg::kDpiXEdit));
  // What is typed is held between 1 and 5000, and text that is no number becomes 1. The field
  // itself is corrected, so the test reads the text back from the control.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"0", "1"}, {"-20", "1"}, {"9000", "5000"}, {"300", "300"}, {"abc", "1"}};
  for (const auto& c : cases) {
    dpiX->SetValue(c.typed);
    EXPECT_EQ(dpiX->GetValue(), c.shown) << c.typed;
  }
}

// Texts that the fonts hold give no warning about fonts.
TEST_F(ExportCommandsTest, ExportAsPdfWritesTheFile) {
  ASSERT_TRUE(StartWithShape());
  FirstShape().GetTextSheet().GetAt(0)->CreateTextFromRTF(L"{\\rtf1\\ansi\\fs24 Caf\\u233?\\par}");
  ExportAs(kPdfFilter, folder.Path() / "plan");
  // The lambda is called on the spot so that the bytes can be const. A missing file reads as an
  // empty string, which fails the comparison below without a crash.
  const std::string bytes = [&] {
    std::ifstream in(folder.Path() / "plan.pdf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_TRUE(answers.messages.empty());
}

// A character that no font holds shows as a box: the warning names the
// shape whose text has it.
TEST_F(ExportCommandsTest, ExportAsSvgWritesTheActivePageAndNamesTheShapeWithACharacterNoFontHolds) {
  ASSERT_TRUE(StartWithShape());
  // The name is set so that the warning can be recognised by it.
  FirstShape().SetName(L"Supplier");
  // Character 888 (U+0378) is unassigned in Unicode, so a font is not expected to have a glyph for
  // it.
  FirstShape().GetTextSheet().GetAt(0)->CreateTextFromRTF(L"{\\rtf1\\ansi\\fs24 Box \\u888?\\par}");
  ExportAs(kSvgFilter, folder.Path() / "plan");
  const fs::path svg = folder.Path() / "plan.svg";
  const std::string text = [&] {
    std::ifstream in(svg, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_NE(text.find("<svg"), std::string::npos);
  // xmllint returns 0 for a well-formed file. The path is quoted for the shell because it may hold
  // spaces.
  EXPECT_EQ(std::system(("xmllint --noout '" + svg.string() + "'").c_str()), 0);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"\"Supplier\""), std::wstring::npos) << answers.messages[0];
  EXPECT_TRUE(Enabled(CommandIds::kExportSvg));
}

TEST_F(ExportCommandsTest, ExportAsHtmlWritesTheSiteBesideTheChosenFile) {
  ASSERT_TRUE(StartWithShape());
  ExportAs(kHtmlFilter, folder.Path() / "site");
  EXPECT_TRUE(fs::exists(folder.Path() / "site.html"));
  EXPECT_TRUE(fs::exists(folder.Path() / "site.files" / "nav.htm"));
  // The picture of the second page shows that the site covers the whole document, not just the
  // active page.
  EXPECT_TRUE(ReadPixbuf(folder.Path() / "site.files" / "page_2.png"));
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(ExportCommandsTest, ExportAsExcelWritesTheWorkbookPackage) {
  ASSERT_TRUE(StartWithShape());
  answers.messageAnswer = wxID_NO;
  ExportAs(kExcelFilter, folder.Path() / "plan");
  const fs::path exported = folder.Path() / "plan.xlsx";
  ASSERT_TRUE(fs::exists(exported));
  // PackageProblems gives its findings as text, so comparing with the empty string prints them
  // when the test fails.
  EXPECT_EQ(PackageProblems(exported), "");
  // With a drawing open the view must offer these commands too; the id in the message tells which
  // one was refused.
  for (const int id :
       {CommandIds::kExportMultiPageTiff, CommandIds::kExportPdf, CommandIds::kExportHtml, CommandIds::kFileSaveAs,
        CommandIds::kExportWord, CommandIds::kExportExcel, CommandIds::kExportPowerPoint, CommandIds::kExportVsdx})
    EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(ExportCommandsTest, ExportAsWordWritesTheDocumentPackage) {
  ASSERT_TRUE(StartWithShape());
  // A question asked during the export is answered with No instead of the fixture's default,
  // Cancel.
  answers.messageAnswer = wxID_NO;
  ExportAs(kWordFilter, folder.Path() / "plan");
  const fs::path exported = folder.Path() / "plan.docx";
  ASSERT_TRUE(fs::exists(exported));
  EXPECT_EQ(PackageProblems(exported), "");
}

TEST_F(ExportCommandsTest, TheVisioPackageIsWrittenWholeFromBothCommands) {
  ASSERT_TRUE(StartWithShape());
  ExportAs(kVisioFilter, folder.Path() / "plan");
  const fs::path exported = folder.Path() / "plan.vsdx";
  ASSERT_TRUE(fs::exists(exported));
  EXPECT_EQ(PackageProblems(exported), "");
  // The rule from ExportAs is still registered and would set filter 17 on the next file dialog,
  // which belongs to another command.
  chosen.ForgetRules();
  answers.filePath = (folder.Path() / "drawing").string();
  RunCommand(CommandIds::kExportVsdx);
  EXPECT_EQ(PackageProblems(folder.Path() / "drawing.vsdx"), "");
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(ExportCommandsTest, AVisioPackageThatCannotBeWrittenSaysWhyAndLeavesTheTargetAlone) {
  ASSERT_TRUE(StartWithShape());
  // A folder of that name, with a file in it, cannot be replaced by a file.
  const fs::path target = folder.Write("plan.vsdx/kept.txt", "kept").parent_path();
  answers.filePath = target.string();
  // Counts what lies directly in the test folder. Taken before and after the command, the count
  // shows a scratch file left beside the target, whatever its name.
  const auto entries = [this] {
    return std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator());
  };
  const auto before = entries();
  RunCommand(CommandIds::kExportVsdx);
  // The file inside the folder must still have its text: a failed export may not clear the way for
  // itself by removing the target.
  EXPECT_EQ(TestFolder::Read(target / "kept.txt"), "kept");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"could not be written"), std::wstring::npos) << answers.messages[0];
  EXPECT_EQ(entries(), before) << "a scratch file is left";
}

TEST_F(ExportCommandsTest, TheMultiPageTiffCommandWritesOneFramePerPage) {
  ASSERT_TRUE(StartWithShape());
  answers.filePath = (folder.Path() / "pages.tif").string();
  RunCommand(CommandIds::kExportMultiPageTiff);
  ASSERT_TRUE(fs::exists(folder.Path() / "pages.tif"));
  EXPECT_TRUE(answers.messages.empty());
  // The tool is looked for after the file checks, so those still count on a machine where the rest
  // is skipped.
  if (std::system("command -v tiffinfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs tiffinfo";
  const std::string command = "tiffinfo '" + (folder.Path() / "pages.tif").string() + "' 2>/dev/null";
  // The pointer closes the pipe with pclose on each way out of the test, including a failed
  // assertion.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[4096];
  while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, read);
  size_t frames = 0;
  // tiffinfo prints a "TIFF Directory" heading for each frame. The search goes on one character
  // after the last match, so each heading counts once, and two pages must give 2.
  for (size_t at = output.find("TIFF Directory"); at != std::string::npos; at = output.find("TIFF Directory", at + 1))
    ++frames;
  EXPECT_EQ(frames, 2u);
}

// The shape menu's entry writes the shape under the pointer as a symbol
// with its icon beside it.
TEST_F(ExportCommandsTest, TheShapeMenuExportsTheShapeAsASymbol) {
  ASSERT_TRUE(StartWithShape());
  CEditorView& view = *ActiveView();
  // The shape stands on the first page, the one the drawing opens on.
  DGPage& page = *view.GetActivePage();
  ASSERT_EQ(&page, ActiveDocument()->GetPageByIndex(0));
  DGItem& box = *page.GetActiveLayer()->GetLastChild()->ObjToItem();
  // The shape is selected through the active tool before the right click, as the menu wanted here
  // is the shape's and not the page's.
  view.GetToolSet()->GetActiveTool()->SelectObject(&box);
  const Gdiplus::RectF outline = box.GetOutline();
  // On its edge: a shape without a fill is not hit inside.
  Gdiplus::PointF edge(outline.X, outline.Y + outline.Height / 2);
  // Converts the point in place from page to window coordinates, which the mouse event needs.
  view.PageToClient(edge);
  const fs::path symbol = folder.Path() / "box.dge";
  answers.filePath = symbol.string();
  // Must exist before the click, as it catches the menu that the click opens and runs the entry
  // named in run.
  OpenedMenus menus;
  menus.run = "Export as Symbol...";
  wxMouseEvent release(wxEVT_RIGHT_UP);
  release.SetPosition(wxPoint(static_cast<int>(edge.X), static_cast<int>(edge.Y)));
  release.SetEventObject(&view);
  view.ProcessWindowEvent(release);
  // Lets events that are still queued be handled before the results are checked.
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(menus.items.size(), 1u) << "the shape menu opened";
  ASSERT_TRUE(fs::exists(symbol));
  std::ifstream written(symbol);
  // The extra parentheses around the first argument keep the line from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Rectangle"), std::string::npos) << "the shape's own text";
  EXPECT_TRUE(fs::exists(folder.Path() / "box.bmp")) << "its icon beside it";
}

}  // namespace
