// The library pane in the running program: libraries open as tabs (also
// the ones a document names), a symbol clicked or dragged in the pane lands
// on the page (dragged, it drops as the pointer tool drops shapes and glues
// to what it meets; released back over the pane it places nothing), a
// search shows its matches as a tab, and a library saved from the tab menu
// keeps its edit mode when the file cannot be written. The pane's buttons
// and the Library tab make, open, save and close libraries; its menu
// button lists the library list by category and toggles a listed library;
// a tab's cross closes it.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/CRibbonTooltipCtrl.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CLibraryModifyDlg.h"
#include "app/panes/library/CLibraryTabStrip.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/events/ContextCategoryEvent.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/library/LibraryFile.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/testing/PageWithLayer.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/SnapSettings.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Folders.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/testing/FileSizeLimit.h"

namespace {

// Runs the library pane inside a started program, largely with simulated mouse input, and checks
// the tabs, the page and the files that result. The constructor sets up a program folder of the
// test's own; the Write helpers fill it, and OpenDrawing starts the program on a saved drawing,
// after which the pane and the active view can be used. A symbol on its way from pane to page
// waits in PendingLibraryShape::Program(), which is shared by the whole program. The fixture's
// answers feed the dialogs and collect the messages shown. Simulated input takes effect only when
// events are pumped, so the mouse helpers pump after each step. The destructor stops the program
// before it resets the shared state.
class LibraryPaneTest : public EditorAppFixture {
 protected:
  // The folder is switched here so that it is in place before a test starts the program. Only the
  // language files are copied; the library folder stays empty until a test writes to it.
  LibraryPaneTest() {
    const auto program = folder.Path() / "program";
    std::filesystem::create_directories(program / "Config");
    std::filesystem::create_directories(program / "library");
    std::filesystem::copy(Platform::ProgramFolder() / "lang", program / "lang",
                          std::filesystem::copy_options::recursive);
    Platform::SetProgramFolder(program);
  }
  ~LibraryPaneTest() override {
    // The program is stopped first, because it still uses the pending shape, the program folder
    // and the configuration that are reset below.
    Stop();
    // A symbol armed by one test must not be placed by a click in the next.
    PendingLibraryShape::Program() = {};
    Platform::SetProgramFolder({});
    GetGlobalConfig() = savedConfig;
  }

  // A library of one rectangle or ellipse per name under the program's
  // library folder, with its name table.
  std::filesystem::path WriteLibrary(const std::string& name, const std::vector<std::string>& symbols) const {
    // The page only serves to create the objects. They are kept as text, so nothing in the library
    // refers to the page afterwards.
    PageWithLayer page;
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& symbol : symbols) {
      // A name that contains "Ellipse" makes an ellipse and any other a rectangle: "Big Ellipse"
      // is an ellipse, while "Circle" and "Decision" are rectangles.
      std::unique_ptr<DGObject> item(
          page.Page().CreateObject(symbol.find("Ellipse") != std::string::npos ? "Ellipse" : "Rectangle", false));
      items.emplace_back(symbol, item->ObjToItem()->ToString());
    }
    return WriteLibraryOf(name, items);
  }
  // A library of the named item texts.
  std::filesystem::path WriteLibraryOf(const std::string& name,
                                       const std::vector<std::pair<std::string, std::string>>& items) const {
    // The shown name and the universal name start out equal, which the rename test relies on.
    SymbolLibrary library{name, name, L"", {}, {}};
    std::vector<std::string> symbols;
    for (const auto& [symbol, xml] : items) {
      symbols.push_back(symbol);
      // Symbols and icons are two lists matched by index, so each symbol added here gets its icon
      // in the same pass.
      library.symbols.push_back({symbol, symbol, "", "", xml});
      auto icon = std::make_unique<Gdiplus::Bitmap>(64, 64, Gdiplus::PixelFormat24bppRGB);
      // The plain blue fill is what tests look for to tell a written icon from a redrawn or
      // replaced one. The Graphics object ends with the statement, before the bitmap is moved into
      // the library.
      Gdiplus::Graphics(icon.get()).Clear(Gdiplus::Color(255, 40, 120, 200));
      library.icons.push_back(std::move(icon));
    }
    // The search finds symbols by the names their library's name table gives.
    std::string names = "<Names>";
    // Names go into the XML as they are, so a symbol name given to this helper must not hold
    // quotes, angle brackets or ampersands.
    for (const std::string& symbol : symbols) names += "<N Name=\"" + symbol + "\" NameU=\"" + symbol + "\"/>";
    // The table is filed under the library's name: for "Basic" it is LibNames_cn/Basic.xml.
    folder.Write("program/LibNames_cn/" + name + ".xml", names + "</Names>");
    const auto path = folder.Path() / "program" / "library" / (name + ".dgt");
    std::string error;
    // EXPECT is used since ASSERT cannot stand in a function that returns a value; a failed write
    // is reported and the path is returned all the same.
    EXPECT_TRUE(WriteLibraryFile(path.wstring(), library, error)) << error;
    return path;
  }
  // A failed ASSERT in here leaves only this helper, so the calling test goes on. The stencils are
  // the libraries the document names and may include files that do not exist.
  void OpenDrawing(const std::vector<std::string>& stencils = {}) {
    DGDocument document;
    document.AppendPage(L"Plan");
    document.GetDocConfig().ShowGrid = false;
    document.GetStencils() = stencils;
    const auto path = folder.Path() / "libraries.dgdx";
    ASSERT_TRUE(document.SaveToZEV(path.wstring(), false));
    ASSERT_TRUE(Start({path.wstring()}));
    // Mouse input on the page goes to the active tool, so the tests start from a known one.
    ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  }
  // Opens a drawing and the library beside it; null when the library did
  // not open.
  CSymbolListCtrl* OpenWithLibrary(const std::filesystem::path& library) {
    // The main frame and its pane exist only once the program runs, so the drawing is opened
    // before the library.
    OpenDrawing();
    CSymbolListCtrl* list = CMainFrame::Get()->LoadLibraryFile(library.wstring());
    QuilloGuiTest::PumpEvents();
    return list;
  }
  static CLibPane& Pane() { return *CMainFrame::Get()->GetLibPane(); }
  static DGLayer& Layer() { return *ActiveView()->GetActivePage()->GetActiveLayer(); }
  static wxPoint ScreenOfItem(CSymbolListCtrl& list, int item) {
    const wxRect cell = list.SymbolRect(item);
    // A third of the way down lies within the icon, above the name: in a cell of 75 by 101 the
    // point is (37, 33). It is also well away from the menu button at the cell's right edge.
    return list.ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 3));
  }
  static wxPoint ScreenOfPageCentre() {
    const wxSize client = ActiveView()->GetClientSize();
    return ActiveView()->ClientToScreen({client.x / 2, client.y / 2});
  }
  static void MoveTo(wxUIActionSimulator& simulator, wxPoint screen) {
    ASSERT_TRUE(simulator.MouseMove(screen));
    // The move is delivered to the window before the caller presses or checks something.
    QuilloGuiTest::PumpEvents();
  }
  // Presses on the symbol and moves far enough for the list's drag.
  static void StartDrag(wxUIActionSimulator& simulator, CSymbolListCtrl& list, int item) {
    const wxPoint start = ScreenOfItem(list, item);
    MoveTo(simulator, start);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    // The second move is 20 pixels to the right and stays inside the cell: from 37 to 57 in a cell
    // 75 wide. The button is left down, so the caller has to end the drag with ReleaseAt.
    MoveTo(simulator, start + wxPoint(20, 0));
  }
  static void ClickAt(wxUIActionSimulator& simulator, wxPoint screen) {
    MoveTo(simulator, screen);
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents();
  }
  static void ClickButton(wxUIActionSimulator& simulator, int command) {
    wxWindow* button = Pane().GetToolButton(command);
    // Without the check a missing button would be dereferenced on the next line; the command's
    // number in the message tells which one it was.
    ASSERT_NE(button, nullptr) << command;
    ClickAt(simulator, button->GetScreenRect().GetPosition() + button->GetSize() / 2);
  }
  // Shows the pane as the View tab's pane button does.
  static void ShowPane() {
    // The command is sent only while the pane is hidden, so a call on a shown pane leaves it open.
    if (!CMainFrame::Get()->IsPaneShown(PaneNames::kLibrary)) RunCommand(CommandIds::kLibraryPane);
    QuilloGuiTest::PumpEvents();
  }
  // The library list of the test's program: one category of the named
  // libraries under the program's library folder, a separator between the
  // first and the others.
  void WriteLibraryList(const std::vector<std::string>& names) const {
    std::string list = "<Libraries><Category name=\"Shapes\">";
    for (size_t i = 0; i < names.size(); ++i) {
      // The separator goes in before the second name: "Basic" and "Flow" give three entries,
      // Basic, separator, Flow. With a single name there is none.
      if (i == 1) list += "<Library name=\"SEPARATOR\"/>";
      // The path starts with a backslash and is relative to the program folder, as in
      // \library\Basic.dgt.
      list += "<Library name=\"" + names[i] + "\" path=\"\\library\\" + names[i] + ".dgt\"/>";
    }
    folder.Write("program/library/library_pluvo.xml", list + "</Category></Libraries>");
  }
  static void ReleaseAt(wxUIActionSimulator& simulator, wxPoint screen) {
    // The move comes before the release, so the view or the pane sees the pointer arrive while the
    // button is still down.
    MoveTo(simulator, screen);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents();
  }

  // Tests change the snapping the program reads.
  Config savedConfig = GetGlobalConfig();
};

TEST_F(LibraryPaneTest, AnOpenedLibraryShowsItsSymbolsAndAClickedOneIsPlacedOnThePage) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(CMainFrame::Get()->IsPaneShown(PaneNames::kLibrary));
  EXPECT_EQ(list->Library().symbols.size(), 2u);
  // A second load of the same path returns the list that is already open and adds no tab.
  EXPECT_EQ(CMainFrame::Get()->LoadLibraryFile(list->Library().path), list) << "a library opens once";
  QuilloGuiTest::PumpEvents();

  const int before = Layer().GetChildrenCount();
  wxUIActionSimulator simulator;
  // Placing by click takes two clicks: this one arms the symbol as the pending shape, the one on
  // the page places it and disarms it.
  MoveTo(simulator, ScreenOfItem(*list, 1));
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(PendingLibraryShape::Program().name, "Ellipse");
  MoveTo(simulator, ScreenOfPageCentre());
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Layer().GetChildrenCount(), before + 1);
  EXPECT_FALSE(PendingLibraryShape::Program().IsArmedForClick());
}

TEST_F(LibraryPaneTest, ASymbolDraggedOntoTheViewLandsWhereItIsDropped) {
  // Without snapping the drop lands on the pointer itself.
  GetGlobalConfig().SnapFlags = 0;
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box"}));
  ASSERT_NE(list, nullptr);
  const int before = Layer().GetChildrenCount();
  wxUIActionSimulator simulator;
  // The drag enters the view 30 pixels short of the target, so the shape is already following the
  // pointer before the last move and the release.
  StartDrag(simulator, *list, 0);
  const wxPoint target = ScreenOfPageCentre();
  MoveTo(simulator, target - wxPoint(30, 30));
  EXPECT_TRUE(ActiveView()->IsViewDragRunning()) << "the shape follows the pointer over the view";
  ReleaseAt(simulator, target);
  EXPECT_FALSE(ActiveView()->IsViewDragRunning());
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1);
  // Children are counted from 0 and the new shape comes last, so its index is the count from
  // before the drop.
  Gdiplus::PointF pin = Layer().GetChildAt(before)->ObjToItem()->GetGlobalPin();
  // The pin is converted in place from page to client coordinates, to be compared with the
  // pointer; the check allows two pixels either way.
  ActiveView()->PageToClient(pin);
  const wxPoint client = ActiveView()->ScreenToClient(target);
  EXPECT_NEAR(pin.X, client.x, 2);
  EXPECT_NEAR(pin.Y, client.y, 2);
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), 1) << "the drop is one undo step";
  EXPECT_TRUE(PendingLibraryShape::Program().xml.empty()) << "one drag drops one shape";
}

TEST_F(LibraryPaneTest, ASymbolDroppedWithItsConnectionPointOnAFreeLineEndGluesItAsOneStep) {
  // Only gluing is switched on, so no other snapping shifts the drop. It is set before the program
  // starts and put back by the destructor.
  GetGlobalConfig().SnapFlags = SnapSettings::kGlue;
  // A 60 x 80 box with a connection point in the middle of its right side,
  // 30 right of its pin.
  PageWithLayer symbolPage;
  auto* box = new DGRect;
  symbolPage.Layer().AppendChild(box, true);
  // The box runs from (100, 100) to (160, 180), which puts its pin at (130, 140) and the
  // connection point added below at (160, 140).
  box->SetRectSize({100, 100}, {160, 180});
  box->AddCPoint({160, 140}, false, false);
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibraryOf("Connectable", {{"Box", box->ToString()}}));
  ASSERT_NE(list, nullptr);
  // The line starts 2 right of and 2 below where the point comes at the drop.
  const wxPoint target = ScreenOfPageCentre();
  const wxPoint targetClient = ActiveView()->ScreenToClient(target);
  // The drop point is needed in page coordinates, since the line is laid out on the page around
  // it.
  const Gdiplus::PointF drop = ActiveView()->ClientToPage({targetClient.x, targetClient.y});
  // For a drop at (400, 300) the connection point comes to (430, 300) and the line begins at (432,
  // 302): close enough to glue, yet not the same point.
  const Gdiplus::PointF lineBegin(drop.X + 32, drop.Y + 2);
  auto* line = static_cast<DGLine*>(ActiveView()->GetActivePage()->CreateObject("Line", true));
  Layer().AppendChild(line, true);
  line->SetLineSize(lineBegin, {lineBegin.X + 150, lineBegin.Y + 120});
  Layer().PlaceShapeIntoBSP(line);
  // The id is kept because it still finds the line on the page after the undo, when the pointer
  // may no longer be the object there.
  const unsigned long lineId = line->GetID();
  const int before = Layer().GetChildrenCount();

  wxUIActionSimulator simulator;
  StartDrag(simulator, *list, 0);
  MoveTo(simulator, target - wxPoint(40, 40));
  ReleaseAt(simulator, target);
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1);
  EXPECT_TRUE(line->IsConnected(DGConnectTo::kPartBegin)) << "the dropped box glued the line";
  // Gluing could be met by moving either shape; the begin point must not change, so it is the
  // dropped box that gives way.
  EXPECT_NEAR(line->GetBeginPt(true).X, lineBegin.X, 1e-3) << "the line stays where it was";
  EXPECT_NEAR(line->GetBeginPt(true).Y, lineBegin.Y, 1e-3) << "the line stays where it was";
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), 1);

  CMainFrame::Get()->Undo(1);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Layer().GetChildrenCount(), before) << "one undo takes the drop back";
  // The undo has to take back the connection along with the box, in the same step.
  DGObject* restored = ActiveView()->GetActivePage()->GetObjectByID(lineId);
  ASSERT_NE(restored, nullptr);
  EXPECT_FALSE(restored->ObjToItem()->IsConnected(DGConnectTo::kPartBegin));
}

TEST_F(LibraryPaneTest, ASymbolDraggedOverTheViewAndReleasedOverThePanePlacesNothing) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box"}));
  ASSERT_NE(list, nullptr);
  const int before = Layer().GetChildrenCount();
  wxUIActionSimulator simulator;
  StartDrag(simulator, *list, 0);
  MoveTo(simulator, ScreenOfPageCentre());
  // The shape joins the layer as soon as the drag enters the view, so a release over the pane has
  // to remove it again and leave no undo step behind.
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1) << "the dragged shape is on the page while it is dragged";
  ReleaseAt(simulator, ScreenOfItem(*list, 0));
  EXPECT_FALSE(ActiveView()->IsViewDragRunning());
  EXPECT_EQ(Layer().GetChildrenCount(), before);
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), 0);
  EXPECT_TRUE(PendingLibraryShape::Program().xml.empty()) << "the released symbol is no longer pending";
}

TEST_F(LibraryPaneTest, ASearchShowsTheMatchingSymbolsOfTheListedLibrariesAsATab) {
  WriteLibrary("Basic", {"Box", "Ellipse"});
  WriteLibrary("Flow", {"Decision", "Big Ellipse"});
  // This list is written with Group and Lib elements, where the other tests use Category and
  // Library. Neither library is opened beforehand: the search finds them through the list.
  folder.Write("program/library/library_pluvo.xml",
               "<Libraries><Group name=\"All\">"
               "<Lib name=\"Basic\" path=\"\\library\\Basic.dgt\"/>"
               "<Lib name=\"Flow\" path=\"\\library\\Flow.dgt\"/>"
               "</Group></Libraries>");
  OpenDrawing();
  // Part of a name is enough and case does not count: "ELLIP" finds both "Ellipse" and "Big
  // Ellipse".
  CSymbolListCtrl* found = Pane().Search("ELLIP");
  ASSERT_NE(found, nullptr);
  std::vector<std::string> names;
  for (const SymbolRecord& symbol : found->Library().symbols) names.push_back(symbol.name);
  // Matches come in the order of the listed libraries, those of Basic before those of Flow.
  EXPECT_EQ(names, (std::vector<std::string>{"Ellipse", "Big Ellipse"}));
  EXPECT_EQ(Pane().GetList(Pane().GetActiveTab()), found);
  EXPECT_EQ(Pane().Search("nothing like it"), nullptr);
  ASSERT_NE(Pane().Search("box"), nullptr);
  EXPECT_EQ(Pane().GetTabCount(), 1) << "a new search replaces the last one's tab";
  // The history holds the latest search first and also keeps the one that found nothing.
  EXPECT_EQ(Pane().GetSearchHistory().Texts(), (std::vector<std::string>{"box", "nothing like it", "ELLIP"}));
}

TEST_F(LibraryPaneTest, ADocumentReopensTheLibrariesItNames) {
  WriteLibrary("Basic", {"Box"});
  WriteLibrary("Flow", {"Decision", "Terminal"});
  // The third library is never written, so the document names one file more than there is.
  OpenDrawing({"\\library\\Basic.dgt", "\\library\\Flow.dgt", "\\library\\Gone.dgt"});
  ASSERT_EQ(Pane().GetTabCount(), 2) << "a missing library opens nothing";
  EXPECT_EQ(Pane().GetList(0)->Library().name, "Basic");
  EXPECT_EQ(Pane().GetList(1)->Library().name, "Flow");
  EXPECT_TRUE(answers.messages.empty());
  std::string xml;
  // The lookup takes the library's file name and the symbol's name, and fills in the item text of
  // the symbol.
  EXPECT_TRUE(CMainFrame::Get()->FindLibraryFile("Flow.dgt", "Terminal", xml));
  EXPECT_EQ(xml, Pane().GetList(1)->Library().symbols[1].xml);
  // A name that leads out of the library folder finds nothing, although a Flow library is open.
  EXPECT_FALSE(CMainFrame::Get()->FindLibraryFile("..\\..\\Flow", "Terminal", xml));
}

TEST_F(LibraryPaneTest, TheModelsLibraryShapesComeFromTheProgramsLibraries) {
  // The shipped library beside the test binary, in the test's program folder.
  std::filesystem::copy(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "library" / "Mind Map",
                        folder.Path() / "program" / "library" / "Mind Map");
  OpenDrawing();
  std::string name;
  // The library is given by its path below the library folder, with a backslash and without
  // extension; the last argument receives the shape's name.
  const std::string xml = ActiveView()->GetLibShapeData("Mind Map\\Mind Shapes", "Main Topic", name);
  EXPECT_NE(xml.find("<"), std::string::npos) << "the item text of the shipped shape";
  EXPECT_EQ(name, "Main Topic");
  EXPECT_EQ(Pane().GetList(Pane().GetActiveTab())->Library().name, "Mind Shapes") << "the library opens as a tab";
  // The cases are an unknown shape, an unknown library, no library and no shape. Each gives empty
  // text and leaves the name unset.
  for (const auto& [library, shape] : {std::pair<std::string, std::string>{"Mind Map\\Mind Shapes", "Nothing"},
                                       {"Mind Map\\Missing", "Main Topic"},
                                       {"", "Main Topic"},
                                       {"Mind Map\\Mind Shapes", ""}}) {
    // Cleared so that a name left from an earlier lookup cannot be taken for an answer.
    name.clear();
    EXPECT_EQ(ActiveView()->GetLibShapeData(library, shape, name), "") << library << "/" << shape;
    EXPECT_EQ(name, "");
  }
}

// The mind-map tab's library-topics gallery lists the active library's
// symbols with their names; its chosen entry goes into the selected topic.
TEST_F(LibraryPaneTest, TheLibraryTopicsGalleryPutsTheActiveLibrarysSymbolIntoTheSelectedTopic) {
  std::filesystem::copy(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "library" / "Mind Map",
                        folder.Path() / "program" / "library" / "Mind Map");
  OpenDrawing();
  ActiveView()->GetDocument()->GetDocConfig().SolMask = 1;
  wxCommandEvent insert(wxEVT_MENU, CommandIds::kInsertTopic);
  ActiveView()->ProcessWindowEvent(insert);
  // The inserted topic becomes the active object, and the gallery later puts its symbol into that
  // topic.
  DGItem* topic = ActiveView()->GetActiveObj();
  ASSERT_NE(topic, nullptr);
  // The library loaded last is the active one, so the gallery lists its two symbols.
  CMainFrame::Get()->LoadLibraryFile(WriteLibrary("Flow", {"Process", "Decision"}).wstring());
  CMainFrame::Get()->ShowContextCategory(ContextIds::kMindMap, true);
  auto* gallery = dynamic_cast<CRibbonListButton*>(
      FindRibbonElement(*CMainFrame::Get()->GetRibbonBar(), CommandIds::kInsertTopicSymbol));
  ASSERT_NE(gallery, nullptr);
  gallery->OpenDropDown();
  gallery->CloseDropDown();
  ASSERT_EQ(gallery->GetItemCount(), 2u);
  EXPECT_EQ(gallery->GetCaption(1), L"Decision");
  EXPECT_EQ(gallery->GetItemImage(0).GetSize(), wxSize(48, 48));
  // Counted here since inserting the topic may have added undo steps already; only the difference
  // matters.
  const int steps = ActiveView()->GetDocument()->GetActionManager().GetUndoDepth();
  // The gallery learns from the event which of its items was clicked; item 1 is "Decision".
  wxRibbonGalleryEvent click(wxEVT_RIBBONGALLERY_CLICKED, gallery->GetId(), gallery, gallery->GetItem(1));
  click.SetEventObject(gallery);
  gallery->ProcessWindowEvent(click);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(ActiveView()->GetDocument()->GetActionManager().GetUndoDepth(), steps + 1);
  // The chosen symbol becomes a child of the topic and is not placed beside it on the page.
  DGObject* held = topic->GetLastChild();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->ObjToItem()->GetMiscSheet().GetShapeType(), 12);
}

TEST_F(LibraryPaneTest, ALibraryThatCannotBeSavedIsReportedAndStaysInEditMode) {
  const auto path = WriteLibrary("Basic", {"Box", "Ellipse"});
  CSymbolListCtrl* list = OpenWithLibrary(path);
  ASSERT_NE(list, nullptr);
  // Edit mode is switched on by hand, and the removal then leaves "Ellipse" as the only symbol and
  // the library marked as modified.
  ASSERT_TRUE(Pane().RunTabCommand(0, CLibPane::kToggleEditMode));
  ASSERT_TRUE(list->RemoveSymbol(0));

  answers.filePath = (folder.Path() / "Full.dgt").wstring();
  {
    // The limit on file size holds for this block only, so the second save below can write its
    // file in full.
    const FileSizeLimit fullDisk(64);
    EXPECT_FALSE(Pane().RunTabCommand(0, CLibPane::kSaveLibraryAs));
  }
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"Basic"), std::wstring::npos) << answers.messages[0];
  // After the failed save the edit mode, the modified mark and the path must all be as before, so
  // that the user can try again elsewhere without losing the change.
  EXPECT_TRUE(Pane().IsTabInEditMode(0));
  EXPECT_TRUE(list->IsModified());
  EXPECT_EQ(list->Library().path, path.wstring()) << "the library keeps its file";

  const auto saved = folder.Path() / "Saved.dgt";
  answers.filePath = saved.wstring();
  EXPECT_TRUE(Pane().RunTabCommand(0, CLibPane::kSaveLibraryAs));
  EXPECT_FALSE(Pane().IsTabInEditMode(0));
  EXPECT_FALSE(list->IsModified());
  std::string error;
  const auto reread = ReadLibraryFile(saved.wstring(), "", error);
  ASSERT_NE(reread, nullptr) << error;
  ASSERT_EQ(reread->symbols.size(), 1u);
  // The file read back holds the library as edited, without the removed "Box".
  EXPECT_EQ(reread->symbols[0].name, "Ellipse");
}

TEST_F(LibraryPaneTest, AChangedSymbolMarksItsTabAndAnExportedOneIsASymbolFileWithItsIcon) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(Pane().IsTabInEditMode(0));
  // The edit gives name, prompt, item text and icon in that order. Empty text and a null icon
  // leave the symbol's own in place.
  ASSERT_TRUE(list->ChangeSymbol(1, {"Oval ✓", "round", "", nullptr}));
  EXPECT_TRUE(list->IsModified());
  EXPECT_EQ(list->Library().symbols[1].name, "Oval ✓");
  // With two symbols the last index is 1, so 2 is refused.
  EXPECT_FALSE(list->ChangeSymbol(2, {"past the end", "", "", nullptr}));

  const auto exported = folder.Path() / "Oval.dge";
  std::string error;
  ASSERT_TRUE(list->ExportSymbol(1, exported.wstring(), error)) << error;
  // The exported file is exactly the symbol's item text; the icon goes beside it under the same
  // base name.
  EXPECT_EQ(TestFolder::Read(exported), list->Library().symbols[1].xml);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Oval.bmp"));
  // The folder is not created on the way, so the export fails and returns false.
  EXPECT_FALSE(list->ExportSymbol(1, (folder.Path() / "no folder" / "x.dge").wstring(), error));
}

TEST_F(LibraryPaneTest, ARenamedSymbolShowsItsNewNameAndKeepsItThroughSaveAndReopen) {
  // The library's name table gives every symbol its listed name back by
  // its universal name when the library is read.
  const auto path = WriteLibrary("Basic", {"Box", "Ellipse"});
  CSymbolListCtrl* list = OpenWithLibrary(path);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->ChangeSymbol(1, {"Oval ✓", "A round one", "", nullptr}));
  EXPECT_EQ(list->Library().symbols[1].name, "Oval ✓") << "the symbol's cell shows its name";
  std::string error;
  // The library is saved over its own file, while the name table still lists the symbol as
  // "Ellipse".
  ASSERT_TRUE(list->SaveAs(path.wstring(), error)) << error;

  // The tab has to be closed first: loading a library that is open returns its list as it stands
  // and would not read the file again.
  ASSERT_TRUE(Pane().CloseLibraryTab(0));
  CSymbolListCtrl* reopened = CMainFrame::Get()->LoadLibraryFile(path.wstring());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->Library().symbols[1].name, "Oval ✓");
  // Name and prompt both come back from the file; for the changed symbol the table's old name must
  // not win.
  EXPECT_EQ(reopened->Library().symbols[1].prompt, "A round one");
  EXPECT_EQ(reopened->Library().symbols[0].name, "Box") << "the others keep their listed names";
}

TEST_F(LibraryPaneTest, TheSymbolMenuReplacesShapesOfTheActiveViewInPlaceAsOneUndoStep) {
  // An ellipse twice as wide as high: a replaced shape keeps its width and
  // takes the symbol's proportions, so a box of the same proportions keeps
  // its size.
  PageWithLayer symbolPage;
  std::unique_ptr<DGObject> ellipse(symbolPage.Page().CreateObject("Ellipse", false));
  // The symbol is 40 by 20, two to one like the first box below, which is 120 by 60. That box can
  // therefore keep its whole size when it is replaced.
  ellipse->ObjToItem()->ScaleToSize(40, 20, 0);
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibraryOf("Basic", {{"Round one", ellipse->ObjToItem()->ToString()}}));
  ASSERT_NE(list, nullptr);
  DGPage& page = *ActiveView()->GetActivePage();
  // The id is returned in place of the pointer, because replacing a shape and undoing it put
  // different objects behind the same id.
  const auto boxAt = [](DGLayer& layer, Gdiplus::PointF from, Gdiplus::PointF to) {
    auto* box = new DGRect;
    layer.AppendChild(box, true);
    box->SetRectSize(from, to);
    return box->GetID();
  };
  const unsigned long first = boxAt(Layer(), {100, 100}, {220, 160});
  // This box is 40 by 100, so its size would change; only its kind is checked.
  const unsigned long second = boxAt(Layer(), {300, 100}, {340, 200});
  // Every use looks the shape up anew, so the checks see the object now on the page. The id must
  // still be there, as the result is used unchecked.
  const auto shape = [&page](unsigned long id) { return page.GetObjectByID(id)->ObjToItem(); };
  const auto isEllipse = [&shape](unsigned long id) { return dynamic_cast<DGEllipse*>(shape(id)) != nullptr; };
  // Replacing the selection leaves the second box alone, and replacing the layer's shapes takes
  // both. In the selection cases the shape gets the symbol's name only when the command came from
  // the menu button; in the layer case it does so without it.
  const struct {
    int command;
    bool fromMenuButton;
    bool secondReplaced;
    bool named;
  } cases[] = {
      {CSymbolListCtrl::kReplaceSelectedShapes, true, false, true},
      {CSymbolListCtrl::kReplaceSelectedShapes, false, false, false},
      {CSymbolListCtrl::kReplaceLayerShapes, false, true, true},
  };
  for (const auto& c : cases) {
    ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(shape(first));
    // Pin and size are copied before the command, which exchanges the object they are read from.
    const Gdiplus::PointF pin = shape(first)->GetGlobalPin();
    const Gdiplus::SizeF size(shape(first)->GetWidth(), shape(first)->GetHeight());
    const int steps = ActiveDocument()->GetActionManager().GetUndoDepth();

    ASSERT_TRUE(list->RunSymbolCommand(0, c.command, c.fromMenuButton)) << c.command;
    EXPECT_TRUE(isEllipse(first)) << c.command;
    EXPECT_EQ(isEllipse(second), c.secondReplaced) << c.command;
    EXPECT_EQ(shape(first)->GetName8() == "Round one", c.named) << c.command << " " << c.fromMenuButton;
    EXPECT_NEAR(shape(first)->GetGlobalPin().X, pin.X, 0.01);
    EXPECT_NEAR(shape(first)->GetGlobalPin().Y, pin.Y, 0.01);
    EXPECT_NEAR(shape(first)->GetWidth(), size.Width, 0.01);
    EXPECT_NEAR(shape(first)->GetHeight(), size.Height, 0.01);
    // Even when the layer command replaces two shapes, it adds a single step.
    EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), steps + 1) << c.command;

    // The selection is cleared before the undo, which takes the selected object off the page. The
    // undo also restores both boxes for the next case.
    ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(nullptr);
    RunCommand(CommandIds::kEditUndo);
    EXPECT_FALSE(isEllipse(first)) << "one undo brings the box back";
    EXPECT_FALSE(isEllipse(second));
  }
  ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
}

TEST_F(LibraryPaneTest, TabsMoveWithinTheColumnAndTheActiveLibraryStaysActive) {
  const auto basic = WriteLibrary("Basic", {"Box"});
  const auto flow = WriteLibrary("Flow", {"Decision"});
  const auto plans = WriteLibrary("Plans", {"Wall"});
  CSymbolListCtrl* first = OpenWithLibrary(basic);
  ASSERT_NE(first, nullptr);
  CMainFrame::Get()->LoadLibraryFile(flow.wstring());
  CSymbolListCtrl* last = CMainFrame::Get()->LoadLibraryFile(plans.wstring());
  ASSERT_EQ(Pane().GetTabCount(), 3);
  // The order is read from the tabs themselves each time, so it shows what the pane really holds.
  const auto names = [] {
    std::vector<std::string> shown;
    for (int tab = 0; tab < Pane().GetTabCount(); ++tab) shown.push_back(Pane().GetList(tab)->Library().name);
    return shown;
  };

  // The cases build on each other. Moves past either end are refused and change nothing; then
  // Basic changes places with Flow, and Plans with Basic, which gives Flow, Plans, Basic.
  const struct {
    int tab;
    int command;
    bool moves;
    std::vector<std::string> after;
  } cases[] = {
      {0, CLibPane::kMoveTabLeft, false, {"Basic", "Flow", "Plans"}},
      {2, CLibPane::kMoveTabRight, false, {"Basic", "Flow", "Plans"}},
      {0, CLibPane::kMoveTabRight, true, {"Flow", "Basic", "Plans"}},
      {2, CLibPane::kMoveTabLeft, true, {"Flow", "Plans", "Basic"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pane().RunTabCommand(c.tab, c.command), c.moves) << c.tab << " " << c.command;
    EXPECT_EQ(names(), c.after) << c.tab << " " << c.command;
    // The active library is compared by its list, not by its index: Plans goes from tab 2 to tab 1
    // in the last case and has to remain active.
    EXPECT_EQ(Pane().GetList(Pane().GetActiveTab()), last) << "the library opened last stays active";
  }
  EXPECT_EQ(Pane().GetList(2), first);
}

TEST_F(LibraryPaneTest, ARenameInPlaceChangesTheShownNameAndTheUniversalOneOnlyWhereTheyWereEqual) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box"}));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(Pane().RunTabCommand(0, CLibPane::kRenameLibrary));
  // The field exists only while a rename is going on, so it is fetched again for each one and is
  // null after Enter.
  wxTextCtrl* field = Pane().GetTabStrip().GetRenameField();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetValue(), "Basic");
  field->SetValue(wxString::FromUTF8("Grundformen ✓"));
  // Enter reaches the field as its own text event and confirms the name; setting the value alone
  // renames nothing.
  wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
  field->ProcessWindowEvent(enter);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Pane().GetTabStrip().GetRenameField(), nullptr);
  EXPECT_EQ(list->Library().name, "Grundformen ✓");
  EXPECT_EQ(list->Library().nameU, "Grundformen ✓") << "the universal name was the shown one";

  // A library shown under a local name keeps the name it is listed by.
  CSymbolListCtrl* local = Pane().LoadLibraryFile(WriteLibrary("Flow", {"Decision"}).wstring(), {}, L"Abläufe");
  ASSERT_NE(local, nullptr);
  ASSERT_TRUE(Pane().RenameLibraryTab(1, "Flussdiagramm"));
  EXPECT_EQ(local->Library().name, "Flussdiagramm");
  // Only a universal name equal to the old shown name follows the rename. "Abläufe" was not equal
  // to "Flow", so "Flow" stays.
  EXPECT_EQ(local->Library().nameU, "Flow");
  EXPECT_FALSE(Pane().RenameLibraryTab(0, "")) << "an empty name changes nothing";
  EXPECT_EQ(list->Library().name, "Grundformen ✓");

  ASSERT_TRUE(Pane().RunTabCommand(0, CLibPane::kRenameLibrary));
  field = Pane().GetTabStrip().GetRenameField();
  ASSERT_NE(field, nullptr);
  field->SetValue("Dropped");
  // Escape is sent as a character hook event with the key code set directly, since the event is
  // made by hand.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  field->ProcessWindowEvent(escape);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(list->Library().name, "Grundformen ✓") << "Escape keeps the name";
}

TEST_F(LibraryPaneTest, TheSymbolDialogBrowsesForASymbolFileWithItsPictureAndAddsTheNewSymbol) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  // The text of an existing symbol serves as the content of the symbol file, so the added symbol
  // can be compared with it.
  const std::string star = list->Library().symbols[1].xml;
  folder.Write("Star.dge", star);
  Gdiplus::Bitmap picture(40, 80, Gdiplus::PixelFormat24bppRGB);
  Gdiplus::Graphics(&picture).Clear(Gdiplus::Color(255, 200, 30, 30));
  // The picture has the symbol file's base name, which is how browsing for Star.dge finds it.
  folder.Write("Star.jpg", ImageUtil::SaveImageToBytes(&picture, "image/jpeg"));

  // The position is 1 and the last argument says that a new symbol is being made, not symbol 1
  // changed.
  CLibraryModifyDlg dialog(list, *list, 1, true);
  EXPECT_EQ(dialog.GetTitle(), "New Symbol");
  EXPECT_FALSE(dialog.IsComplete()) << "a new symbol needs a name, a shape and a picture";
  auto* browse = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Browse...", &dialog));
  ASSERT_NE(browse, nullptr);
  answers.filePath = (folder.Path() / "Star.dge").wstring();
  // The button is pressed through its event; the file dialog it opens is answered with the path
  // set above.
  wxCommandEvent click(wxEVT_BUTTON, browse->GetId());
  click.SetEventObject(browse);
  browse->ProcessWindowEvent(click);
  EXPECT_EQ(answers.wildcard, "Symbols (*.dge)|*.dge|All Files (*)|*");
  // Browsing has filled in the shape and the picture, so the name is the one thing still missing.
  EXPECT_FALSE(dialog.IsComplete()) << "still without a name";
  // The name is the dialog's first field.
  static_cast<wxTextCtrl*>(dialog.GetChildren().GetFirst()->GetData())->SetValue("Star");
  ASSERT_TRUE(dialog.IsComplete());

  // The symbol goes in at index 1, which gives Box, Star, Ellipse.
  ASSERT_TRUE(list->AddSymbol(1, dialog.TakeEdit()));
  ASSERT_EQ(list->Library().symbols.size(), 3u);
  const SymbolRecord& added = list->Library().symbols[1];
  EXPECT_EQ(added.name, "Star");
  EXPECT_EQ(added.nameU, "Star");
  EXPECT_EQ(added.xml, star);
  EXPECT_EQ(list->Library().symbols[2].name, "Ellipse") << "the others move on, icons included";
  Gdiplus::Color middle;
  list->Library().icons[1]->GetPixel(32, 32, &middle);
  // JPEG does not keep colours exactly, so the red may differ by up to 8.
  EXPECT_NEAR(middle.GetR(), 200, 8) << "the icon is made from the picture beside the symbol file";
  // Fitted to an icon 64 high, the 40 by 80 picture is 32 wide and covers roughly x 16 to 48. The
  // pixel at x 2 lies outside it and shows the background.
  Gdiplus::Color side;
  list->Library().icons[1]->GetPixel(2, 32, &side);
  EXPECT_EQ(side.GetB(), 190) << "a tall picture leaves the icon's sides blue";
  EXPECT_TRUE(list->IsModified());
}

TEST_F(LibraryPaneTest, AChangeInTheSymbolDialogKeepsWhatItLeavesEmpty) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  // A copy, because a reference would show the changed symbol after the edit.
  const SymbolRecord before = list->Library().symbols[0];
  CLibraryModifyDlg dialog(list, *list, 0, false);
  EXPECT_TRUE(dialog.IsComplete());
  SymbolEdit edit = dialog.TakeEdit();
  EXPECT_EQ(edit.name, "Box") << "the dialog starts with the symbol's name";
  // An empty name in the edit stands for "leave it", so the symbol must still be called "Box"
  // afterwards, while the prompt that was filled in is taken.
  edit.name.clear();
  edit.prompt = "A plain box";
  ASSERT_TRUE(list->ChangeSymbol(0, std::move(edit)));
  const SymbolRecord& after = list->Library().symbols[0];
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.xml, before.xml);
  EXPECT_EQ(after.prompt, "A plain box");
}

TEST_F(LibraryPaneTest, TheFirstChangeOfALibraryAsksAndLaterOnesDoNot) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse", "Circle"}));
  ASSERT_NE(list, nullptr);
  const auto names = [list] {
    std::vector<std::string> shown;
    for (const SymbolRecord& symbol : list->Library().symbols) shown.push_back(symbol.name);
    return shown;
  };

  // With No the command does nothing and returns false, and the library does not enter edit mode,
  // so the next command asks again.
  answers.messageAnswer = wxID_NO;
  EXPECT_FALSE(list->RunSymbolCommand(0, CSymbolListCtrl::kMoveSymbolDown));
  EXPECT_EQ(names(), (std::vector<std::string>{"Box", "Ellipse", "Circle"}));
  EXPECT_FALSE(Pane().IsTabInEditMode(0));
  EXPECT_FALSE(list->IsModified());

  answers.messageAnswer = wxID_YES;
  // Moving the first symbol up has no place to go, yet it counts as a command that ran: it returns
  // true and starts the edit mode.
  EXPECT_TRUE(list->RunSymbolCommand(0, CSymbolListCtrl::kMoveSymbolUp));
  EXPECT_EQ(names(), (std::vector<std::string>{"Box", "Ellipse", "Circle"})) << "the first symbol stays first";
  EXPECT_TRUE(list->IsModified()) << "but the library counts as changed";
  EXPECT_TRUE(Pane().IsTabInEditMode(0));
  EXPECT_TRUE(Pane().GetTabStrip().IsMarked(0));

  // Each case starts from the order the one before left. Moving the last symbol down keeps the
  // order but still returns true; the last case removes "Ellipse", which has come to stand first.
  const struct {
    int index;
    int command;
    std::vector<std::string> after;
  } cases[] = {
      {0, CSymbolListCtrl::kMoveSymbolDown, {"Ellipse", "Box", "Circle"}},
      {2, CSymbolListCtrl::kMoveSymbolDown, {"Ellipse", "Box", "Circle"}},
      {2, CSymbolListCtrl::kMoveSymbolUp, {"Ellipse", "Circle", "Box"}},
      {0, CSymbolListCtrl::kRemoveSymbol, {"Circle", "Box"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(list->RunSymbolCommand(c.index, c.command)) << c.index << " " << c.command;
    EXPECT_EQ(names(), c.after) << c.index << " " << c.command;
    // Icons have to be removed along with their symbols, or later icons would show under the wrong
    // names.
    EXPECT_EQ(list->Library().icons.size(), c.after.size());
  }
  // The two messages are the one answered No and the one answered Yes; the four commands of the
  // table added none.
  EXPECT_EQ(answers.messages.size(), 2u) << "asked before the first change only";
}

TEST_F(LibraryPaneTest, SymbolsLieInAGridOfCellsWithTheirIconsAboveTheirNames) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse", "Circle", "Star"}));
  ASSERT_NE(list, nullptr);
  // Cells are 75 wide and only whole ones count: a pane 200 wide has two columns.
  const int columns = list->GetClientSize().x / 75;
  ASSERT_GE(columns, 2) << "the pane is wide enough for two cells";
  const wxRect first = list->SymbolRect(0);
  const wxRect second = list->SymbolRect(1);
  EXPECT_EQ(second, wxRect(first.x + 75, first.y, 75, 101));
  EXPECT_EQ(list->SymbolAt(second.GetPosition() + wxPoint(37, 50)), 1);
  // The point is just past the last column: with two columns x is 151, which belongs to no cell
  // even if the pane is wider.
  EXPECT_EQ(list->SymbolAt({columns * 75 + 1, first.y + 10}), -1) << "right of the last column";
  // With four columns or more all four symbols fit in the first row, and there is no symbol at
  // index columns to look at.
  if (columns < 4) {
    EXPECT_EQ(list->SymbolRect(columns).GetPosition(), first.GetPosition() + wxPoint(0, 101)) << "the next row";
  }

  // The icon (a blue square) is drawn in the upper part of its cell, centred.
  const wxImage shown = QuilloGuiTest::CaptureWindow(*list);
  // The middle of the icon is (37, 35) in the cell: half of the 75 across, and 32 down in an icon
  // of 64 that starts 3 below the cell's top.
  const wxPoint iconMiddle = second.GetPosition() + wxPoint(37, 3 + 32);
  EXPECT_EQ(wxColour(shown.GetRed(iconMiddle.x, iconMiddle.y), shown.GetGreen(iconMiddle.x, iconMiddle.y),
                     shown.GetBlue(iconMiddle.x, iconMiddle.y)),
            wxColour(40, 120, 200));
}

TEST_F(LibraryPaneTest, APauseOverASymbolShowsItsPromptWithItsPictureBelowIt) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  // With two symbols index 2 is past the end, so no tip is shown.
  EXPECT_FALSE(list->ShowSymbolTip(2));
  ASSERT_TRUE(list->ShowSymbolTip(1));
  const CRibbonTooltipCtrl* tip = list->GetSymbolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShown());
  EXPECT_GE(tip->GetSize().y, 64) << "the tip holds the symbol's picture";
  const wxRect cell = list->SymbolRect(1);
  EXPECT_GE(tip->GetPosition().y, list->ClientToScreen(cell.GetBottomLeft()).y) << "below the symbol";

  wxUIActionSimulator simulator;
  // Moving onto a symbol starts the pause that would bring up a tip. The press has to hide the tip
  // already shown and cancel the one still due.
  MoveTo(simulator, ScreenOfItem(*list, 0));
  ASSERT_TRUE(simulator.MouseDown());
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseUp());
  // Longer than the hover pause the move began: the press ended it too.
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(800));
  EXPECT_FALSE(tip->IsShown()) << "a press ends the tip, shown or pending";
}

TEST_F(LibraryPaneTest, TheActiveLibrarysIconsAreDrawnAnewFromItsShapes) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  // The middle pixel stands for the whole icon. It is read from the library's bitmap each time, so
  // a replaced bitmap is seen.
  const auto middle = [list](size_t icon) {
    Gdiplus::Color color;
    list->Library().icons[icon]->GetPixel(32, 32, &color);
    return color.GetValue();
  };
  // Both icons were written in the same plain colour, so the one value serves to compare either of
  // them.
  const Gdiplus::ARGB written = middle(0);
  const int shapes = Layer().GetChildrenCount();

  RunCommand(CommandIds::kRedrawLibraryIcons);
  EXPECT_NE(middle(0), written);
  EXPECT_NE(middle(1), written);
  EXPECT_EQ(Layer().GetChildrenCount(), shapes) << "the shapes never join the drawing";
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), 0);
  // Redrawn icons do not count as a change: no question is asked, the tab is not marked and no
  // edit mode begins.
  EXPECT_FALSE(list->IsModified());
  EXPECT_FALSE(Pane().IsTabInEditMode(0));
}

TEST_F(LibraryPaneTest, TheActiveLibrarysSymbolsGetFloorPlanDimensions) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse"}));
  ASSERT_NE(list, nullptr);
  const int shapes = Layer().GetChildrenCount();

  // The command works on the symbols of the active library, not on the drawing, although a drawing
  // is open.
  RunCommand(CommandIds::kAddFloorPlanDimensions);
  for (const SymbolRecord& symbol : list->Library().symbols)
    EXPECT_NE(symbol.xml.find("FLOORSIZE("), std::string::npos) << symbol.name;
  EXPECT_EQ(Layer().GetChildrenCount(), shapes) << "the shapes never join the drawing";
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), 0);
  // The item texts have changed in memory, yet the library is not marked as modified by this
  // command.
  EXPECT_FALSE(list->IsModified());
  EXPECT_FALSE(Pane().IsTabInEditMode(0));
}

TEST_F(LibraryPaneTest, TheButtonAtASymbolsRightEdgeOpensItsMenu) {
  CSymbolListCtrl* list = OpenWithLibrary(WriteLibrary("Basic", {"Box", "Ellipse", "Circle"}));
  ASSERT_NE(list, nullptr);
  OpenedMenus menus;
  // The entry with this label is chosen from the menu as it opens.
  menus.run = "Move Down";
  // The first change to a library asks, and the move goes ahead only after Yes.
  answers.messageAnswer = wxID_YES;
  const wxRect cell = list->SymbolRect(0);
  wxUIActionSimulator simulator;
  // The button is hit 4 pixels from the right edge and 32 down: at x 71 in a cell 75 wide.
  MoveTo(simulator, list->ClientToScreen(cell.GetPosition() + wxPoint(cell.width - 4, 32)));
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0].front(), L"Add Symbol...");
  EXPECT_EQ(menus.items[0].size(), 10u) << "the menu of a symbol, not of the empty area";
  // "Box" was symbol 0, the one whose button was pressed, and has moved down to 1.
  EXPECT_EQ(list->Library().symbols[1].name, "Box") << "the menu's command ran on the symbol";
  EXPECT_FALSE(PendingLibraryShape::Program().IsArmedForClick()) << "a press on the button arms no symbol";
}

TEST_F(LibraryPaneTest, ThePanesMenuButtonListsTheLibrariesByCategoryAndItsEntryOpensOrClosesOne) {
  WriteLibrary("Basic", {"Box"});
  WriteLibrary("Flow", {"Decision", "Terminal"});
  WriteLibraryList({"Basic", "Flow"});
  OpenDrawing();
  ShowPane();
  wxMenu menu;
  Pane().BuildLibraryMenu(menu);
  ASSERT_EQ(menu.GetMenuItemCount(), 1u);
  EXPECT_EQ(menu.FindItemByPosition(0)->GetItemLabelText(), "Shapes");
  const wxMenu& shapes = *menu.FindItemByPosition(0)->GetSubMenu();
  ASSERT_EQ(shapes.GetMenuItemCount(), 3u);
  // Ids are given out in the order of the list: Basic gets the first, the separator none, and Flow
  // the second. The pane finds a library again by this id, so the numbering must match the list.
  EXPECT_EQ(shapes.FindItemByPosition(0)->GetId(), CommandIds::kLibraryMenuFirst);
  EXPECT_TRUE(shapes.FindItemByPosition(1)->IsSeparator());
  EXPECT_EQ(shapes.FindItemByPosition(2)->GetId(), CommandIds::kLibraryMenuFirst + 1) << "separators take no id";

  wxUIActionSimulator simulator;
  OpenedMenus menus;
  menus.run = "Flow";
  // Choosing "Flow" opens the library, as it is not open yet; the same entry is chosen again
  // further down.
  ClickButton(simulator, CommandIds::kLibraryMenuButton);
  ASSERT_EQ(menus.items.size(), 1u);
  ASSERT_FALSE(menus.items[0].empty());
  EXPECT_EQ(menus.items[0].front(), L"New Library") << "the library commands above the list";
  EXPECT_EQ(menus.items[0].back(), L"Shapes");
  ASSERT_EQ(Pane().GetTabCount(), 1);
  EXPECT_EQ(Pane().GetList(0)->Library().symbols.size(), 2u);
  EXPECT_TRUE(Pane().IsLibraryOpen(CommandIds::kLibraryMenuFirst + 1));
  EXPECT_FALSE(Pane().IsLibraryOpen(CommandIds::kLibraryMenuFirst));
  // A fresh menu is built because check marks are set when the menu is updated: UpdateUI asks the
  // pane about each entry.
  wxMenu checked;
  Pane().BuildLibraryMenu(checked);
  checked.UpdateUI(&Pane());
  EXPECT_TRUE(checked.IsChecked(CommandIds::kLibraryMenuFirst + 1)) << "an open library's entry is checked";
  EXPECT_FALSE(checked.IsChecked(CommandIds::kLibraryMenuFirst));

  // The shape goes from the opened library onto the page.
  const int before = Layer().GetChildrenCount();
  StartDrag(simulator, *Pane().GetList(0), 1);
  ReleaseAt(simulator, ScreenOfPageCentre());
  EXPECT_EQ(Layer().GetChildrenCount(), before + 1);

  // The entry to choose is still "Flow", so the same click that opened the library now closes it.
  ClickButton(simulator, CommandIds::kLibraryMenuButton);
  EXPECT_EQ(Pane().GetTabCount(), 0) << "the entry of an open library closes it";
}

TEST_F(LibraryPaneTest, ALibraryOpenedFromAListedLibrarysPlaceShowsUnderTheListedName) {
  const auto listed = WriteLibrary("Flow", {"Decision"});
  const auto other = WriteLibrary("Other", {"Box"});
  folder.Write("program/library/library_pluvo.xml",
               "<Libraries><Category name=\"Shapes\">"
               "<Library name=\"Flowchart Shapes\" path=\"\\library\\Flow.dgt\"/>"
               "</Category></Libraries>");
  OpenDrawing();
  ShowPane();
  wxUIActionSimulator simulator;
  // The path from the file dialog is matched with the places in the library list, and a match
  // gives the tab the listed name in place of the one stored in the file.
  answers.filePath = listed.wstring();
  ClickButton(simulator, CommandIds::kOpenLibrary);
  ASSERT_EQ(Pane().GetTabCount(), 1);
  EXPECT_EQ(Pane().GetList(0)->Library().name, "Flowchart Shapes");
  answers.filePath = other.wstring();
  ClickButton(simulator, CommandIds::kOpenLibrary);
  ASSERT_EQ(Pane().GetTabCount(), 2);
  EXPECT_EQ(Pane().GetList(1)->Library().name, "Other") << "a library no entry lists keeps its own name";
}

TEST_F(LibraryPaneTest, ANewLibraryIsAMarkedTabWhoseCrossClosesItAfterAsking) {
  OpenDrawing();
  ShowPane();
  wxUIActionSimulator simulator;
  ClickButton(simulator, CommandIds::kNewLibrary);
  // New libraries may share a name: the second press opens another tab and does not return to the
  // first.
  ClickButton(simulator, CommandIds::kNewLibrary);
  ASSERT_EQ(Pane().GetTabCount(), 2);
  EXPECT_EQ(Pane().GetList(1)->Library().name, "New Library");
  EXPECT_EQ(Pane().GetActiveTab(), 1);
  EXPECT_TRUE(Pane().GetTabStrip().IsMarked(0));
  EXPECT_TRUE(Pane().GetTabStrip().IsMarked(1)) << "both hold changes not saved";

  const CLibraryTabStrip& strip = Pane().GetTabStrip();
  // The rectangle is copied while two tabs are open. The first tab remains until the last click,
  // so the points taken from it stay right.
  const wxRect first = strip.TabRect(0);
  const auto onFirst = [&](int fromRight) {
    // GetRight is the last pixel inside the rectangle, so one is added to count from the edge. For
    // a tab from 0 to 99, 5 gives x 95 and 15 gives x 85.
    return strip.ClientToScreen(wxPoint(first.GetRight() + 1 - fromRight, first.y + first.height / 2));
  };
  ClickAt(simulator, onFirst(5));
  EXPECT_EQ(Pane().GetActiveTab(), 0) << "near the edge a click only activates";
  EXPECT_TRUE(answers.messages.empty());

  answers.messageAnswer = wxID_NO;
  // At 15 from the edge the click meets the cross, which at 5 it did not.
  ClickAt(simulator, onFirst(15));
  ASSERT_EQ(answers.messages.size(), 1u) << "a library with changes asks";
  // Yes closes without saving: the question says so.
  EXPECT_EQ(answers.messages[0],
            L"The library \"New Library\" has changes that are not saved. Close it and lose them?");
  // No keeps the library with its changes, so the same question can come again.
  EXPECT_EQ(Pane().GetTabCount(), 2);
  answers.messageAnswer = wxID_YES;
  ClickAt(simulator, onFirst(15));
  EXPECT_EQ(Pane().GetTabCount(), 1);
}

TEST_F(LibraryPaneTest, TheLibraryTabsButtonsMakeSaveAndCloseLibrariesAndNeedOneOpen) {
  OpenDrawing();
  // Despite its name this also runs the command: it returns whether the button could be used, and
  // below the file is saved and the tab closed by it.
  const auto enabled = [](int id) { return RunPaneTool(*CMainFrame::Get(), id); };
  EXPECT_FALSE(enabled(CommandIds::kRibbonCloseLibrary));
  EXPECT_FALSE(enabled(CommandIds::kRibbonSaveLibraryAs));
  // The first library also brings up the pane, which the ribbon button does not need to have open.
  RunCommand(CommandIds::kRibbonNewLibrary);
  EXPECT_TRUE(CMainFrame::Get()->IsPaneShown(PaneNames::kLibrary));
  ASSERT_EQ(Pane().GetTabCount(), 1);

  const auto saved = folder.Path() / "saved.dgt";
  answers.filePath = saved.wstring();
  EXPECT_TRUE(enabled(CommandIds::kRibbonSaveLibraryAs));
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_FALSE(Pane().GetTabStrip().IsMarked(0)) << "saved";
  EXPECT_TRUE(enabled(CommandIds::kRibbonCloseLibrary));
  EXPECT_EQ(Pane().GetTabCount(), 0) << "a saved library closes without asking";
  EXPECT_TRUE(answers.messages.empty());

  // The file dialog still answers with the path just saved, so the library opened is the one that
  // was closed.
  RunCommand(CommandIds::kRibbonOpenLibrary);
  ASSERT_EQ(Pane().GetTabCount(), 1);
  EXPECT_EQ(Pane().GetList(0)->Library().path, saved.wstring());
  RunCommand(CommandIds::kNewLibrary);
  EXPECT_EQ(Pane().GetTabCount(), 2) << "the pane's own command, sent by a menu";
}

TEST_F(LibraryPaneTest, AFolderOfPicturesBecomesALibraryNamedAfterTheFolder) {
  OpenDrawing();
  ShowPane();
  const auto flags = folder.Path() / "Flags";
  std::filesystem::create_directories(flags);
  // Written in another order than the library shows them: the symbols come sorted by file name,
  // blue, green, red.
  for (const char* name : {"red", "green", "blue"}) {
    wxImage picture(40, 30);
    picture.SetRGB(wxRect(0, 0, 40, 30), 200, 40, 40);
    ASSERT_TRUE(picture.SaveFile((flags / (std::string(name) + ".png")).string(), wxBITMAP_TYPE_PNG));
  }
  // A file that is no picture is passed over without a message or a symbol.
  folder.Write("Flags/notes.txt", "not a picture");
  wxUIActionSimulator simulator;
  ClickButton(simulator, CommandIds::kLibraryFromFolder);
  EXPECT_EQ(Pane().GetTabCount(), 0) << "the folder chooser cancelled";

  answers.folderPath = flags.wstring();
  ClickButton(simulator, CommandIds::kLibraryFromFolder);
  ASSERT_EQ(Pane().GetTabCount(), 1);
  CSymbolListCtrl* list = Pane().GetList(0);
  EXPECT_EQ(list->Library().name, "Flags");
  std::vector<std::string> names;
  for (const SymbolRecord& symbol : list->Library().symbols) names.push_back(symbol.name);
  EXPECT_EQ(names, (std::vector<std::string>{"blue", "green", "red"}));
  EXPECT_TRUE(Pane().GetTabStrip().IsMarked(0));
  const int before = Layer().GetChildrenCount();
  // Symbol 2 is "red", the last in sorted order.
  StartDrag(simulator, *list, 2);
  ReleaseAt(simulator, ScreenOfPageCentre());
  EXPECT_EQ(Layer().GetChildrenCount(), before + 1) << "a picture symbol goes onto the page";
}

TEST_F(LibraryPaneTest, TheTemplateAndOpenLibraryButtonsMenusOpenListedLibraries) {
  WriteLibrary("Basic", {"Box"});
  WriteLibrary("Flow", {"Decision"});
  WriteLibraryList({"Basic", "Flow"});
  OpenDrawing();
  OpenedMenus menus;
  // The event goes straight to the button bar as its drop-down part would send it. The ASSERT
  // leaves only the lambda, so the test goes on if a button is not found.
  const auto dropDown = [](int id) {
    wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id);
    ASSERT_NE(bar, nullptr) << id;
    wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, id, bar);
    event.SetEventObject(bar);
    bar->ProcessWindowEvent(event);
    QuilloGuiTest::PumpEvents();
  };
  menus.run = "Flow";
  dropDown(CommandIds::kInsertTemplate);
  ASSERT_EQ(Pane().GetTabCount(), 1);
  EXPECT_EQ(Pane().GetList(0)->Library().name, "Flow");
  EXPECT_TRUE(CMainFrame::Get()->IsPaneShown(PaneNames::kLibrary));
  menus.run = "Basic";
  dropDown(CommandIds::kRibbonOpenLibrary);
  EXPECT_EQ(Pane().GetTabCount(), 2);
  menus.run = "";
  dropDown(CommandIds::kFileNew);
  // One menu is recorded for each of the three drop-downs, in the order they were opened.
  ASSERT_EQ(menus.items.size(), 3u);
  for (const std::vector<std::wstring>& items : menus.items) {
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), L"Shapes") << "the libraries by category";
  }
  EXPECT_EQ(menus.items[0].front(), L"Library from Folder...") << "the buttons' own command left off";
  EXPECT_EQ(menus.items[1].front(), L"Library from Folder...");
  EXPECT_EQ(menus.items[2].front(), L"Blank Drawing") << "New's own entries first";

  // The template button itself opens the backstage view's templates.
  RunCommand(CommandIds::kInsertTemplate);
  EXPECT_TRUE(CMainFrame::Get()->IsBackStageShown());
}

// What a library menu shows while it is open: the library entry under the
// pointer is highlighted (as the toolkit tells the menu), and the tooltip
// beside it is looked at before the menu closes with Escape.
class HighlightedLibraryEntry : public wxEventFilter {
 public:
  // As a global filter this sees every event of the program before its handler does, so it is kept
  // only as long as the menu is being watched.
  HighlightedLibraryEntry() { wxEvtHandler::AddFilter(this); }
  ~HighlightedLibraryEntry() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    // Every path returns Event_Skip, so the events go on to their usual handlers and the menu
    // opens as it would without the filter.
    if (event.GetEventType() != wxEVT_MENU_OPEN) return Event_Skip;
    wxMenu& menu = *static_cast<wxMenuEvent&>(event).GetMenu();
    wxMenu* libraries = nullptr;
    // FindItem also tells which submenu holds the entry. The pointer stays null when the opened
    // menu lists no library, and then nothing is highlighted.
    menu.FindItem(CommandIds::kLibraryMenuFirst, &libraries);
    // An open menu runs its own loop and returns only when it is closed, so Escape is sent now or
    // the test would wait for good.
    wxUIActionSimulator().Char(WXK_ESCAPE);
    if (!libraries) return Event_Skip;
    const auto highlight = [libraries](int id) {
      // The event is made by hand with the submenu as its source, so the pointer does not have to
      // travel to the entry.
      wxMenuEvent highlighted(wxEVT_MENU_HIGHLIGHT, id, libraries);
      libraries->ProcessEvent(highlighted);
      const CRibbonTooltipCtrl* tip = CMainFrame::Get()->GetLibraryTip();
      // An empty size stands for no tooltip as well as for a hidden one, so the test needs to
      // compare only sizes.
      return tip && tip->IsShown() ? tip->GetSize() : wxSize();
    };
    shownForLibrary = highlight(CommandIds::kLibraryMenuFirst);
    // The separator's id belongs to no library, so this highlight must hide the tooltip the first
    // one showed.
    shownForNothing = highlight(wxID_SEPARATOR);
    // Shown once more, so that there is a tooltip left for the closing menu to take away.
    highlight(CommandIds::kLibraryMenuFirst);
    return Event_Skip;
  }
  // The tooltip's size while each was highlighted; empty when not shown.
  wxSize shownForLibrary;
  wxSize shownForNothing;
};

TEST_F(LibraryPaneTest, ALibraryMenuEntryUnderThePointerShowsItsLibrarysIcons) {
  WriteLibrary("Basic", {"Box", "Ellipse", "Wide"});
  WriteLibraryList({"Basic"});
  OpenDrawing();
  std::vector<wxBitmap> icons;
  // The libraries need not be open: the icons are read from the file the entry's id stands for, at
  // the size asked for.
  ASSERT_TRUE(Pane().LoadLibraryIconsById(CommandIds::kLibraryMenuFirst, icons, CRibbonTooltipCtrl::kIconSize));
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[0].GetSize(), wxSize(CRibbonTooltipCtrl::kIconSize, CRibbonTooltipCtrl::kIconSize));
  // One library is listed, so only the first id has a file behind it.
  EXPECT_FALSE(Pane().LoadLibraryIconsById(CommandIds::kLibraryMenuFirst + 1, icons, CRibbonTooltipCtrl::kIconSize))
      << "no library is listed behind it";
  EXPECT_FALSE(CLibPane::LoadLibraryIcons(L"\\library\\Gone.dgt", icons, CRibbonTooltipCtrl::kIconSize));

  // Created just before the drop-down, so that it sees this menu open and no earlier one.
  HighlightedLibraryEntry menu;
  wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), CommandIds::kRibbonOpenLibrary);
  ASSERT_NE(bar, nullptr);
  wxRibbonButtonBarEvent dropDown(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, CommandIds::kRibbonOpenLibrary, bar);
  dropDown.SetEventObject(bar);
  bar->ProcessWindowEvent(dropDown);
  QuilloGuiTest::PumpEvents();
  // Three icons lie in two rows of two.
  const CRibbonTooltipCtrl* tip = CMainFrame::Get()->GetLibraryTip();
  ASSERT_NE(tip, nullptr);
  // The tooltip keeps its size after it is hidden, so it can still be compared with the one
  // measured in the open menu.
  EXPECT_EQ(menu.shownForLibrary.GetWidth(), tip->GetSize().GetWidth());
  // More than two and less than three pitches wide means two icons side by side plus the margin,
  // not three in a row.
  EXPECT_GT(menu.shownForLibrary.GetWidth(), 2 * CRibbonTooltipCtrl::kIconPitch);
  EXPECT_LT(menu.shownForLibrary.GetWidth(), 3 * CRibbonTooltipCtrl::kIconPitch);
  EXPECT_EQ(menu.shownForNothing, wxSize()) << "an entry without a library hides the tooltip";
  EXPECT_FALSE(tip->IsShown()) << "the closed menu takes the tooltip along";
}

}  // namespace
