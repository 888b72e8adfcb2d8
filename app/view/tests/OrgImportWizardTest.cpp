// The org-chart import wizard driven page by page in the drawing view: the
// charts it builds from a table or its workbook, the window showing them
// as the page draws headless, its refusals, and the one undo step of the
// import.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/orgchart/COrgImportChooseShape.h"
#include "app/view/orgchart/COrgImportData.h"
#include "app/view/orgchart/COrgImportDisplay.h"
#include "app/view/orgchart/COrgImportList.h"
#include "app/view/orgchart/COrgImportPath.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/library/LibraryFile.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/testing/LetterNames.h"
#include "platform/testing/TestFolder.h"

namespace {

// The toolkit's drawing and the headless one may differ this much in each
// channel of a pixel.
constexpr int kDrawnTolerance = 2;

// A has no superior, and B and C name key 1, so the table gives one chart, A(B,C). Tests rely on
// the column order: the superior column is the fourth.
constexpr const char* kPeople = "Name,Title,Key,Reports To\r\nA,Head,1,\r\nB,Sales,2,1\r\nC,Staff,3,1\r\n";

using OrgWizardScript = WizardScript<COrgImportData>;
// Click passes a button's ID to the shared wizard script helper. Next uses the forward button,
// which on the last page finishes the wizard.
void Click(COrgImportData& wizard, int id) { ClickWizardButton(wizard, id); }
void Next(COrgImportData& wizard) { Click(wizard, wxID_FORWARD); }

// Runs the import command with a script that operates the wizard while it is open. The program
// folder points into the test folder, where the constructor writes a single template, so the shape
// page has one known shape to offer. ImportThroughWizard keeps the rows and fields the wizard
// ended with, and DirectImport feeds them to the document without the wizard, so the two charts
// can be compared. Describe turns a chart into text for these comparisons.
class OrgImportWizardTest : public ShownViewFixture {
 protected:
  OrgImportWizardTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    WriteTemplate();
    Platform::SetProgramFolder(folder.Path() / "program");
    Show("org import");
  }
  ~OrgImportWizardTest() override {
    // The program folder and the language source are global settings that outlast the fixture.
    // They are put back so that a later test does not use this folder or a destroyed library.
    Platform::SetProgramFolder({});
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  // The card-shapes template of one chart shape: a box with no text.
  void WriteTemplate() {
    // A scratch document used for building the shape; the library stores the box as text, so
    // nothing refers to this document once the function ends.
    DGDocument library;
    DGPage* shapes = library.AppendPage(L"Library");
    auto* box = static_cast<DGRect*>(shapes->CreateObject("Rectangle", true));
    shapes->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(120, 60));
    box->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    box->GetTextSheet().Clear();
    SymbolLibrary cards{"Card Shapes", "Card Shapes", L"", {{"Card", "Card", "", "", box->ToString()}}, {}};
    auto icon = std::make_unique<Gdiplus::Bitmap>(64, 64, Gdiplus::PixelFormat24bppRGB);
    // The temporary Graphics ends with this statement, before the bitmap is moved into the
    // library. The colour matters elsewhere: the picture test expects its red of 40 and blue of
    // 200 on the shape page.
    Gdiplus::Graphics(icon.get()).Clear(Gdiplus::Color(255, 40, 120, 200));
    cards.icons.push_back(std::move(icon));
    const auto path = folder.Path() / "program" / "library" / "Orgchart" / "Card Shapes.dgt";
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    ASSERT_TRUE(WriteLibraryFile(path.wstring(), cards, error)) << error;
  }

  // Drives every page with its proposals: the path, Next three times and
  // Finish; the fields the wizard handed to the import are kept.
  void ImportThroughWizard(const std::filesystem::path& source) {
    // The script is declared before Run because the command does not return until the wizard has
    // closed.
    OrgWizardScript script([&](COrgImportData& wizard) {
      wizard.GetPathPage()->GetPathBox().SetValue(Platform::WideFromPath(source));
      // The four presses leave the path, data, display and shape pages in turn, and the last one
      // finishes.
      for (int step = 0; step < 4; ++step) Next(wizard);
      // Copied here because the wizard's own lists are out of reach once the command returns.
      // DirectImport needs both, so it can be used after this helper and not before.
      chosenFields = wizard.fields;
      chosenRows = wizard.rows;
    });
    Run(CommandIds::kOrgImportData);
    EXPECT_TRUE(script.ran);
    // The streamed text is evaluated on failure alone, when the list has a first message to show.
    EXPECT_TRUE(script.messages.empty()) << script.messages.front();
  }

  // A shape without a Name property gives "?", so a missing name shows up in the compared text.
  static std::wstring NameOf(DGItem& shape) {
    const DGProperty* name = shape.GetPropertySheet().GetByLabel(L"Name");
    return name ? const_cast<DGProperty*>(name)->GetValueString(false) : L"?";
  }
  // "A(B,C)@x,y": each chart of the page with its members and where its
  // shapes stand.
  static std::wstring Describe(DGItem& shape) {
    // Goes down through the subordinates by calling itself. The position stands right after the
    // name and before the members, as in A@100,50(B@40,150,C@160,150). Centres are cut to whole
    // numbers, so 99.8 reads as 99 and tiny rounding differences seldom show.
    std::vector<DGItem*> subs;
    shape.GetOrgSubShapes(subs, false);
    const Gdiplus::PointF centre = shape.GetCenterPt();
    std::wstring text = NameOf(shape) + L"@" + std::to_wstring(static_cast<int>(centre.X)) + L"," +
                        std::to_wstring(static_cast<int>(centre.Y));
    if (subs.empty()) return text;
    text += L"(";
    for (size_t i = 0; i < subs.size(); ++i) text += (i ? L"," : L"") + Describe(*subs[i]);
    return text + L")";
  }
  static std::wstring Describe(DGPage& chartPage) {
    std::wstring text;
    for (DGObject* child = chartPage.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) {
      DGItem* item = child->ObjToItem();
      // A chart starts at a shape without a superior. Shapes that have one are passed over here,
      // since they appear inside their superior's text; objects that are not chart shapes are left
      // out.
      if (!item || !ShapeKinds::IsOrgChartShape(*item) || item->GetMiscSheet().SuperLevel) continue;
      text += (text.empty() ? L"" : L";") + Describe(*item);
    }
    return text;
  }
  // The charts as Describe shows them, without the positions.
  static std::wstring WithoutPositions(const std::wstring& described) {
    std::wstring text;
    for (size_t i = 0; i < described.size(); ++i) {
      if (described[i] == L'@') {
        // The search first passes the comma between x and y, then stops at the character that ends
        // the position. In "A@100,50(B@40,150)" it goes from the "@" to the "(", which is copied
        // below, and the result is "A(B)". When nothing follows the last position the text is
        // complete.
        i = described.find_first_of(L"(),;", described.find(L',', i) + 1);
        if (i == std::wstring::npos) break;
      }
      text += described[i];
    }
    return text;
  }
  // Counts every object on the layer and not just chart shapes, so after an import the tests ask
  // for at least so many, and for exactly zero when the page must be empty.
  int ShapeCount() const {
    int count = 0;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) ++count;
    return count;
  }

  // What the direct import gives for the same rows and fields on a page of
  // its own, as Describe shows it.
  std::wstring DirectImport() {
    // The import call is given no page, so the new page is made active first. It stays in the
    // document and stays active, which is why the tests call this after their other checks.
    DGPage* own = document.AppendPage(L"Direct");
    document.SetActivePage(own);
    const std::wstring path = COrgImportChooseShape::CardShapesPath();
    std::string error;
    std::unique_ptr<SymbolLibrary> cards = ReadLibraryFile(path, "", error);
    // The reason comes back as the description, so the comparison fails with the error in its
    // output.
    if (!cards || cards->symbols.empty()) return L"no template: " + std::wstring(error.begin(), error.end());
    DGItem* shape = DGItem::FromString(own, cards->symbols.front().xml, 0x50000, "Card");
    // This list is static and would carry entries from reading the template into the import, so it
    // is emptied between the two.
    DGPage::s_vecConnects.clear();
    // Holds a reference to the template shape during the import; Release below gives it back.
    shape->AddRef();
    document.ImportOrgChartCSV(chosenRows, chosenFields, shape, true);
    shape->Release();
    return Describe(*own);
  }

  CLanguageLibrary language;
  TestFolder folder;
  DGPage* page = nullptr;
  std::vector<sOrgField> chosenFields;
  std::vector<TableRow> chosenRows;
};

// The window shows the built chart as the page draws headless from the
// saved document, within the tolerance of the toolkit's drawing.
TEST_F(OrgImportWizardTest, ACsvTableGivesTheChartOfTheDirectImportShownAsDrawnHeadless) {
  // Saved before the import, as the picture the window must not match afterwards.
  std::wstring empty = (folder.Path() / "empty.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(document, empty));
  ImportThroughWizard(folder.Write("people.csv", kPeople));
  // The tool is taken off for the capture, since the headless drawing of a saved document has no
  // tool to draw. The fixture's tool is put back after the comparisons.
  view->GetToolSet()->SetCurrentTool(nullptr);
  view->ViewInvalidateClient(DGView::kRepaintPage, false, false);
  // The repaint is done by events, so they are given time to run before the window is captured.
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  std::wstring saved = (folder.Path() / "chart.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(document, saved));
  const wxImage window = QuilloGuiTest::CaptureWindow(*view);
  EXPECT_TRUE(frame_test::SamePixels(window, *frame_test::DrawnHeadless(saved, *view), kDrawnTolerance));
  // Guards the check above: if the chart were missing from both pictures they would still match,
  // but then the empty page would match too.
  EXPECT_FALSE(frame_test::SamePixels(window, *frame_test::DrawnHeadless(empty, *view), kDrawnTolerance))
      << "the page without the chart";
  view->GetToolSet()->SetCurrentTool(tool.get());
  const std::wstring built = Describe(*page);
  EXPECT_EQ(WithoutPositions(built), L"A(B,C)");
  DGItem& top = *page->GetActiveLayer()->GetFirstChild()->ObjToItem();
  EXPECT_EQ(top.GetPropertySheet().GetByLabel(L"Title")->GetValueString(false), L"Head");
  EXPECT_EQ(top.GetPropertySheet().GetByLabel(L"Key")->GetValueString(false), L"1");
  EXPECT_FALSE(top.GetPropertySheet().GetByLabel(L"Reports To")) << "the superior column is not kept by default";
  EXPECT_EQ(top.GetTextSheet().GetCount(), 2) << "the name and the title are shown";
  // Compared with positions included, so the wizard and the direct import must place the shapes
  // alike as well as connect them alike.
  EXPECT_EQ(DirectImport(), built);
}

TEST_F(OrgImportWizardTest, AWorkbookOfTheTableGivesTheSameChart) {
  // The shell's `command -v` returns 0 when the program is found. Without the office suite there
  // is no workbook to import, so the test is skipped and does not fail.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice is not installed: the workbook made by an office suite is not tried";
  const auto csv = folder.Write("people.csv", kPeople);
  // The home folder is set to the test folder so that the office suite keeps its profile there and
  // not in the user's home. Changing to the folder first makes the workbook land beside the table.
  const std::string command = "cd '" + folder.Path().string() + "' && HOME='" + folder.Path().string() +
                              "' soffice --headless --convert-to xlsx people.csv >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ImportThroughWizard(folder.Path() / "people.xlsx");
  const std::wstring fromWorkbook = Describe(*page);
  EXPECT_EQ(WithoutPositions(fromWorkbook), L"A(B,C)");
  EXPECT_EQ(DirectImport(), fromWorkbook);
}

// "Übersicht.xlsx" ended the process once its path left the wizard; files
// and folders named in any language import, under either locale.
TEST_F(OrgImportWizardTest, TablesNamedInEveryLanguageImport) {
  for (const char* locale : TestLocales()) {
    // The locale holds to the end of this pass of the outer loop, so the folders are made, the
    // workbook is copied and both imports run under it.
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      // Names the language and the locale in every failure below, including those reported inside
      // ImportThroughWizard.
      SCOPED_TRACE(std::string(name.language) + " under " + locale);
      // The locale and the language's name are both part of the folder, so no pass meets the files
      // of another.
      const std::filesystem::path workbook =
          folder.Path() / locale / name.Path() / (std::string(name.utf8) + " \u00DCbersicht.xlsx");
      std::filesystem::create_directories(workbook.parent_path());
      std::filesystem::copy_file(std::filesystem::path(QUILLO_TEST_DATA_DIR) / "\u00DCbersicht.xlsx", workbook);
      ImportThroughWizard(workbook);
      EXPECT_GE(ShapeCount(), 4) << "a shape for each of the four people";
      // Takes the chart away again, so that the next count covers one import alone.
      document.GetActionManager().Undo(1);
      const std::filesystem::path table =
          std::filesystem::path(locale) / name.Path() / (std::string(name.utf8) + ".csv");
      ImportThroughWizard(folder.Write(table.string(), kPeople));
      EXPECT_GE(ShapeCount(), 3);
      document.GetActionManager().Undo(1);
      // Stops the test if anything is left on the page, because the leftovers would count towards
      // the lower bounds of the following passes.
      ASSERT_EQ(ShapeCount(), 0);
    }
  }
}

TEST_F(OrgImportWizardTest, TheImportIsOneUndoStep) {
  // The depth is compared with this starting value, so the test does not depend on the fixture
  // leaving no steps behind.
  const int steps = document.GetActionManager().GetUndoDepth();
  const std::string before = SavedXml(*page);
  ImportThroughWizard(folder.Write("people.csv", kPeople));
  const std::wstring built = Describe(*page);
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), steps + 1);
  document.GetActionManager().Undo(1);
  EXPECT_EQ(ShapeCount(), 0);
  EXPECT_EQ(SavedXml(*page), before);
  // The import also sets the document's field display, and the same step has to take it back and,
  // on redo, bring it in again.
  EXPECT_TRUE(document.GetOrgFieldDisplay().GetFields().empty());
  document.GetActionManager().Redo(1);
  EXPECT_EQ(Describe(*page), built);
  EXPECT_FALSE(document.GetOrgFieldDisplay().GetFields().empty());
}

// Charts on pages of their own come out with the same one undo, and the
// first page is active again.
TEST_F(OrgImportWizardTest, ChartsOnPagesOfTheirOwnAreOneUndoStep) {
  // A and C name no superior and B reports to A, so the rows make two charts: A(B) on the first
  // page and C on a second.
  const auto csv = folder.Write("people.csv", "Name,Key,Reports To\r\nA,1,\r\nB,2,1\r\nC,3,\r\n");
  OrgWizardScript script([&](COrgImportData& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(csv.wstring());
    Next(wizard);
    Next(wizard);
    // Two of three rows without a superior is at least half, which is enough for the wizard to
    // propose a page per chart by itself. The test leaves the proposal as it is.
    EXPECT_TRUE(wizard.GetDisplayPage()->GetPagePerChartButton().GetValue()) << "one chart in three has no superior";
    for (int step = 0; step < 2; ++step) Next(wizard);
  });
  Run(CommandIds::kOrgImportData);
  ASSERT_TRUE(script.ran);
  ASSERT_EQ(document.GetPagesCount(), 2);
  // Kept as text because the undo removes the page. After the redo the page is looked up again by
  // its index.
  const std::wstring second = Describe(*document.GetPageByIndex(1));
  EXPECT_EQ(WithoutPositions(Describe(*page)) + L"|" + WithoutPositions(second), L"A(B)|C");
  document.GetActionManager().Undo(1);
  EXPECT_EQ(document.GetPagesCount(), 1);
  EXPECT_EQ(ShapeCount(), 0);
  EXPECT_EQ(document.GetActivePageIndex(), 0);
  document.GetActionManager().Redo(1);
  ASSERT_EQ(document.GetPagesCount(), 2);
  EXPECT_EQ(Describe(*document.GetPageByIndex(1)), second);
  EXPECT_EQ(WithoutPositions(Describe(*page)), L"A(B)");
}

TEST_F(OrgImportWizardTest, CancelChangesNothing) {
  const auto csv = folder.Write("people.csv", kPeople);
  OrgWizardScript script([&](COrgImportData& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(csv.wstring());
    // Three presses reach the shape page, where all choices are made and just Finish remains, so
    // Cancel has the most to throw away.
    for (int step = 0; step < 3; ++step) Next(wizard);
    Click(wizard, wxID_CANCEL);
  });
  Run(CommandIds::kOrgImportData);
  EXPECT_TRUE(script.ran);
  EXPECT_EQ(ShapeCount(), 0);
  EXPECT_EQ(document.GetPagesCount(), 1);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

// A thumbnail file of one picture filled with `color`: a count, then the
// entry's length and its PNG bytes.
std::string ThumbnailFileOf(Gdiplus::Color color) {
  Gdiplus::Bitmap picture(32, 32, Gdiplus::PixelFormat24bppRGB);
  Gdiplus::Graphics(&picture).Clear(color);
  Gdiplus::CLSID png;
  // The encoder lookup fills in the class ID that Save needs, and a negative result means that no
  // PNG encoder was found.
  EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
  std::vector<Gdiplus::BYTE> bytes;
  EXPECT_EQ(picture.Save(&bytes, &png), Gdiplus::Ok);
  // Writes four bytes with the lowest first: 300 becomes 2C 01 00 00. The braces make a string of
  // exactly four characters, so zero bytes are kept and do not end it.
  const auto number = [](uint32_t value) {
    return std::string{char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF), char(value >> 24)};
  };
  return number(1) + number(uint32_t(bytes.size())) + std::string(bytes.begin(), bytes.end());
}

// The shape page shows each shape with its picture: the template's own, or
// the thumbnail file's when the program folder has one.
TEST_F(OrgImportWizardTest, ShapesShowTheirPictures) {
  // The expected red and blue at the middle of the picture tell the two sources apart: the
  // template's icon is (40, 120, 200) and the thumbnail is (220, 30, 10).
  struct Case {
    const char* what;
    bool thumbnailFile;
    unsigned char red;
    unsigned char blue;
  };
  const auto csv = folder.Write("people.csv", kPeople);
  // The order counts: the thumbnail file stays in the program folder once written, so the
  // template's own picture has to be tried first.
  for (const Case& c : {Case{"the template's own", false, 40, 200}, Case{"the thumbnail file's", true, 220, 10}}) {
    if (c.thumbnailFile)
      folder.Write("program/library/thum/Card Shapes.dgl", ThumbnailFileOf(Gdiplus::Color(255, 220, 30, 10)));
    wxImage shown;
    wxString name;
    OrgWizardScript script([&](COrgImportData& wizard) {
      wizard.GetPathPage()->GetPathBox().SetValue(csv.wstring());
      for (int step = 0; step < 3; ++step) Next(wizard);
      wxListCtrl& shapes = wizard.GetShapePage()->GetShapeList();
      // A failed ASSERT in here leaves the script alone and not the test. `shown` is then still
      // without a picture, and the IsOk check after the run stops the pass.
      ASSERT_EQ(shapes.GetItemCount(), 1);
      name = shapes.GetItemText(0);
      wxListItem item;
      // The list fills in just what the mask asks for, for the item with this ID, so both are set
      // before the call.
      item.SetId(0);
      item.SetMask(wxLIST_MASK_IMAGE);
      ASSERT_TRUE(shapes.GetItem(item));
      ASSERT_GE(item.GetImage(), 0);
      // Converted to an image of the test's own, since the list and its pictures go away with the
      // wizard.
      shown = shapes.GetImageList(wxIMAGE_LIST_NORMAL)->GetBitmap(item.GetImage()).ConvertToImage();
    });
    Run(CommandIds::kOrgImportData);
    ASSERT_TRUE(script.ran) << c.what;
    EXPECT_EQ(name, "Card") << c.what;
    ASSERT_TRUE(shown.IsOk()) << c.what;
    // The shown picture is 64 pixels wide even when it comes from the 32 pixel thumbnail, so (32,
    // 32) is its middle in both cases.
    EXPECT_EQ(shown.GetWidth(), 64) << c.what;
    EXPECT_NEAR(shown.GetRed(32, 32), c.red, 2) << c.what;
    EXPECT_NEAR(shown.GetBlue(32, 32), c.blue, 2) << c.what;
  }
}

// One template to try: the radio button that chooses it, the shape names in the order the list
// shows them, and the photo switch the document must have after the import.
struct ShippedTemplate {
  const char* name;
  bool photoButton;
  std::vector<wxString> shapes;
  bool showsPhoto;
};

class ShippedTemplateTest : public OrgImportWizardTest, public testing::WithParamInterface<ShippedTemplate> {};

// The templates shipped beside the program offer their member and
// assistant shapes, and Finish with the member builds the chart with
// the template's photo switch.
TEST_P(ShippedTemplateTest, OffersItsShapesAndBuildsTheChart) {
  // An empty folder drops the one the fixture set, so the shape page reads the templates beside
  // the program and not the test's single box.
  Platform::SetProgramFolder({});
  const auto csv = folder.Write("people.csv", kPeople);
  std::vector<wxString> offered;
  OrgWizardScript script([&](COrgImportData& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(csv.wstring());
    for (int step = 0; step < 3; ++step) Next(wizard);
    COrgImportChooseShape& choose = *wizard.GetShapePage();
    wxRadioButton& button = GetParam().photoButton ? choose.GetPhotoButton() : choose.GetCardButton();
    button.SetValue(true);
    // Setting a radio button's value from code sends no event, so the choice is announced by hand
    // to make the page fill its list.
    wxCommandEvent picked(wxEVT_RADIOBUTTON, button.GetId());
    picked.SetEventObject(&button);
    button.ProcessWindowEvent(picked);
    for (int item = 0; item < choose.GetShapeList().GetItemCount(); ++item) {
      offered.push_back(choose.GetShapeList().GetItemText(item));
      wxListItem shown;
      shown.SetId(item);
      shown.SetMask(wxLIST_MASK_IMAGE);
      EXPECT_TRUE(choose.GetShapeList().GetItem(shown) && shown.GetImage() >= 0) << "a picture for each shape";
    }
    // Finishes without selecting a shape, so the chart is built from the one the page has selected
    // by itself. The kind checked below shows that this is the member and not the assistant.
    Next(wizard);
  });
  Run(CommandIds::kOrgImportData);
  ASSERT_TRUE(script.ran);
  EXPECT_TRUE(script.messages.empty()) << script.messages.front();
  EXPECT_EQ(offered, GetParam().shapes);
  ASSERT_EQ(WithoutPositions(Describe(*page)), L"A(B,C)");
  DGItem& top = *page->GetActiveLayer()->GetFirstChild()->ObjToItem();
  EXPECT_EQ(ShapeKinds::Of(top), ShapeKinds::kOrgChartShape);
  EXPECT_EQ(top.GetTextSheet().GetCount(), 2) << "the name and the title are shown";
  EXPECT_EQ(document.GetOrgFieldDisplay().m_bShowPhoto, GetParam().showsPhoto);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ShippedTemplateTest,
    testing::Values(ShippedTemplate{"CardShapes", false, {"Position", "Assistant"}, false},
                    ShippedTemplate{"PhotoShapes", true, {"Photo position", "Photo assistant"}, true}),
    [](const testing::TestParamInfo<ShippedTemplate>& table) { return std::string(table.param.name); });

// A source the wizard must refuse. The file name counts as well as the content, because its ending
// tells the wizard what kind of file to expect.
struct RefusedSource {
  const char* name;
  const char* file;
  std::string bytes;
};

class OrgImportRefusalTest : public OrgImportWizardTest, public testing::WithParamInterface<RefusedSource> {};

// The data page says the source cannot be read and stays empty; its Next
// then asks for the name column, and nothing is imported.
TEST_P(OrgImportRefusalTest, ShowsItsMessageAndChangesNothing) {
  const auto source = folder.Write(GetParam().file, GetParam().bytes);
  OrgWizardScript script([&](COrgImportData& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(source.wstring());
    Next(wizard);
    EXPECT_EQ(wizard.GetListPage()->GetGrid().GetNumberCols(), 0);
    // The data page has no columns, so there is no name to choose and the wizard stays where it
    // is. This press brings the second of the two expected messages.
    Next(wizard);
    EXPECT_EQ(wizard.GetCurrentPage(), wizard.GetListPage());
  });
  Run(CommandIds::kOrgImportData);
  ASSERT_TRUE(script.ran);
  EXPECT_EQ(script.messages, (std::vector<wxString>{LoadResString(TextIds::Gantt::kUnreadableSource),
                                                    LoadResString(TextIds::OrgChart::kNoNameColumn)}));
  EXPECT_EQ(ShapeCount(), 0);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

// OtherKind holds the same table that imports well as people.csv, so its name alone causes the
// refusal. DamagedWorkbook begins like a zip archive but has no archive behind the first bytes,
// and OneByte has the right ending but too little content for a table.
INSTANTIATE_TEST_SUITE_P(
    Sources, OrgImportRefusalTest,
    testing::Values(RefusedSource{"BinaryWorkbook", "people.xls", std::string("\xD0\xCF\x11\xE0", 4)},
                    RefusedSource{"DamagedWorkbook", "people.xlsx", "PK\x03\x04 not a zip"},
                    RefusedSource{"OtherKind", "people.doc", kPeople}, RefusedSource{"OneByte", "people.csv", "N"}),
    [](const testing::TestParamInfo<RefusedSource>& table) { return std::string(table.param.name); });

TEST_F(OrgImportWizardTest, PagesRefuseMissingChoices) {
  const auto csv = folder.Write("people.csv", kPeople);
  OrgWizardScript script([&](COrgImportData& wizard) {
    // The path box is still empty, which gives the first message. A refused press leaves the
    // wizard on its page, so the script can correct the choice and press again.
    Next(wizard);
    wizard.GetPathPage()->GetPathBox().SetValue((folder.Path() / "absent.csv").wstring());
    Next(wizard);
    EXPECT_EQ(wizard.GetCurrentPage(), wizard.GetPathPage());
    wizard.GetPathPage()->GetPathBox().SetValue(csv.wstring());
    Next(wizard);
    // Entry 0 stands for no column, so the table's columns count from 1 in this list and "Reports
    // To" is entry 4.
    wizard.GetListPage()->GetSuperiorChoice().SetSelection(0);
    Next(wizard);
    EXPECT_EQ(wizard.GetCurrentPage(), wizard.GetListPage());
    wizard.GetListPage()->GetSuperiorChoice().SetSelection(4);  // "Reports To"
    Next(wizard);
    COrgImportDisplay& display = *wizard.GetDisplayPage();
    // The names stay in the list without their checks, so the refusal is for showing nothing and
    // not for an empty list.
    for (unsigned item = 0; item < display.GetShownList().GetCount(); ++item) display.GetShownList().Check(item, false);
    Next(wizard);
    EXPECT_EQ(wizard.GetCurrentPage(), wizard.GetDisplayPage());
  });
  Run(CommandIds::kOrgImportData);
  ASSERT_TRUE(script.ran);
  // One message for each refused press, in the order of the pages; the presses that succeeded must
  // add none.
  EXPECT_EQ(script.messages,
            (std::vector<wxString>{LoadResString(TextIds::View::kEmptyPath), LoadResString(TextIds::View::kNoSuchFile),
                                   LoadResString(TextIds::OrgChart::kNoSuperiorColumn),
                                   LoadResString(TextIds::OrgChart::kNothingShown)}));
  EXPECT_EQ(ShapeCount(), 0);
}

TEST_F(OrgImportWizardTest, ShownFieldsMoveUpAndDownKeepingTheirChecks) {
  const auto csv = folder.Write("people.csv", kPeople);
  OrgWizardScript script([&](COrgImportData& wizard) {
    wizard.GetPathPage()->GetPathBox().SetValue(csv.wstring());
    Next(wizard);
    Next(wizard);
    wxCheckListBox& shown = wizard.GetDisplayPage()->GetShownList();
    ASSERT_EQ(shown.GetString(1), "Title");
    shown.SetSelection(1);
    wizard.GetDisplayPage()->MoveShown(-1);
    // Title is already at the top after the first move, so this one must change nothing: the row,
    // its check and its selection stay.
    wizard.GetDisplayPage()->MoveShown(-1);
    EXPECT_EQ(shown.GetString(0), "Title");
    EXPECT_TRUE(shown.IsChecked(0));
    EXPECT_EQ(shown.GetSelection(), 0);
    // Leaving the page is what writes the display numbers into the wizard's fields. The fields
    // keep the table's order, so Title is still at index 1 and has number 1, while Name at index 0
    // has number 2.
    Next(wizard);
    EXPECT_EQ(wizard.fields[1].m_nTextID, 1) << "Title is shown first";
    EXPECT_EQ(wizard.fields[0].m_nTextID, 2);
  });
  Run(CommandIds::kOrgImportData);
  EXPECT_TRUE(script.ran);
}

}  // namespace
