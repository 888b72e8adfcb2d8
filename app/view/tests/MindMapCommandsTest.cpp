// The mind-map commands of the drawing view on a small map built from the
// shipped topic library: topics and sub-topics added where the selection
// says, several from the lines of a dialog, the direction, connector
// style, numbering and spacing of the maps, each one undo step that brings
// the saved page back; the connector lock; and the outline exports, whose
// comma-separated file the program's table reader reads back whole and
// whose workbook Python's and the import's readers read as written.
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/FileDialogAnswer.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CAddMulTopicsDlg.h"
#include "app/view/GalleryThemes.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "app/view/events/LibrarySymbolQuery.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "archive/tests/ZipTestSupport.h"
#include "interchange/testing/PackageCheck.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/import/TableText.h"
#include "model/import/WorkbookReader.h"
#include "model/layout/mmManager.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/render/mmThemes.h"
#include "model/testing/PythonRows.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/tools/ItemUserCells.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/emf/tests/MetafileBytes.h"
#include "platform/testing/StubOpener.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kMainTopic = 16;

// Answers the topics dialog with a text, file dialogs with a path
// (cancelling without one) and message boxes with OK, keeping their texts.
class MindMapAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  MindMapAnswers() {
    AnswerMessages();
    Answer<CAddMulTopicsDlg>([this](CAddMulTopicsDlg& lines) {
      lines.SetText(topics);
      return topicsAnswer;
    });
    Answer<wxFileDialog>([this](wxFileDialog& files) { return QuilloGuiTest::ChooseFile(files, path); });
  }
  std::wstring topics;
  int topicsAnswer = wxID_OK;
  wxString path;
};

class MindMapCommandsTest : public ShownViewFixture {
 protected:
  MindMapCommandsTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    std::string error;
    library = ReadLibraryFile(ResolveLibraryPath(L"\\library\\Mind Map\\Mind Shapes.dgt"), "", error);
    EXPECT_NE(library, nullptr) << error;
    page = document.AppendPage(L"Page-1");
    document.GetDocConfig().SolMask = 1;
    Show("mind map commands");
    // The main frame answers from its libraries; here the shipped one.
    frame->Bind(EVT_LIBRARY_SHAPE, [this](LibraryShapeQuery& query) {
      ++asked;
      if (!library || query.Library() != "Mind Map\\Mind Shapes") return;
      for (const SymbolRecord& symbol : library->symbols)
        if (symbol.nameU == query.Shape()) query.xml = symbol.xml;
    });
  }

  ~MindMapCommandsTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  std::string Saved() { return SavedXml(*page); }
  ActionManager& Steps() { return document.GetActionManager(); }
  DGItem* Active() { return view->GetActiveObj(); }
  DGItem* ByID(unsigned long id) {
    DGObject* found = page->GetObjectByID(id);
    return found ? found->ObjToItem() : nullptr;
  }
  // The topics of the active layer, in layer order.
  std::vector<DGItem*> Topics() {
    std::vector<DGItem*> topics;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && ShapeKinds::IsMindMapTopic(*item)) topics.push_back(item);
    return topics;
  }
  std::vector<DGItem*> Below(DGItem& topic) {
    std::vector<DGItem*> subs;
    topic.GetmmSubShapes(subs, false, false, false);
    return subs;
  }
  // Runs the command as one step, undoes and redoes it: true when the undo
  // brings back the saved page and the redo the page the command left.
  ::testing::AssertionResult OneStep(int id, int chosen = 0) {
    ReleaseSelection();
    const std::string before = Saved();
    const int depth = Steps().GetUndoDepth();
    Run(id, chosen);
    if (Steps().GetUndoDepth() != depth + 1) return ::testing::AssertionFailure() << id << ": no step filed";
    const std::string after = Saved();
    Deselect();
    Steps().Undo(1);
    if (Saved() != before) return ::testing::AssertionFailure() << id << ": the undo left another page";
    Steps().Redo(1);
    if (Saved() != after) return ::testing::AssertionFailure() << id << ": the redo left another page";
    return ::testing::AssertionSuccess();
  }
  // A central topic with one main topic, made by the insert command.
  DGItem& StartMap() {
    Run(CommandIds::kInsertTopic);
    EXPECT_EQ(Topics().size(), 2U);
    return *mmManager::mmGetCenterTopic(page);
  }
  void SetText(DGItem& topic, const std::wstring& text) {
    topic.GetTextSheet().GetAt(0)->CreateTextFromPlainText(text);
  }

  CLanguageLibrary language;
  DGPage* page = nullptr;
  std::unique_ptr<SymbolLibrary> library;
  int asked = 0;
  MindMapAnswers answers;
};

TEST_F(MindMapCommandsTest, AFirstTopicDocksUnderANewCentralTopicAsOneStep) {
  ASSERT_TRUE(OneStep(CommandIds::kInsertTopic));
  const std::vector<DGItem*> topics = Topics();
  ASSERT_EQ(topics.size(), 2U);
  DGItem* central = mmManager::mmGetCenterTopic(page);
  ASSERT_NE(central, nullptr);
  EXPECT_EQ(Below(*central).size(), 1U);
  EXPECT_GT(asked, 0);
}

// Where each kind of topic docks is the edit's own concern; here the
// commands take the selection and select what they add.
TEST_F(MindMapCommandsTest, TopicCommandsTakeTheSelectionAndSelectTheNewTopic) {
  DGItem& central = StartMap();
  const unsigned long main = Below(central).at(0)->GetID();
  Select({ByID(main)});
  ASSERT_TRUE(OneStep(CommandIds::kInsertSubtopic));
  ASSERT_EQ(Below(*ByID(main)).size(), 1U);
  DGItem& sub = *Below(*ByID(main)).at(0);
  Select({&sub});
  Run(CommandIds::kInsertTopic);
  EXPECT_EQ(Below(*ByID(main)).size(), 2U) << "a sibling of the selected sub-topic";
  EXPECT_EQ(Active(), Below(*ByID(main)).back()) << "the new topic is selected";
}

TEST_F(MindMapCommandsTest, SubTopicsNeedAMindMapOrPlainPage) {
  page->SetSolution(eOrg, false);
  const std::string before = Saved();
  Run(CommandIds::kInsertSubtopic);
  EXPECT_EQ(Saved(), before);
  EXPECT_FALSE(Steps().CanUndo());
  document.GetDocConfig().SolMask = 0;
  Run(CommandIds::kInsertTopic);
  EXPECT_EQ(Saved(), before) << "a document of no topic diagrams takes no topic";
}

// On an organisational chart's shape the topic buttons stand for the
// chart's own commands: a colleague, and a subordinate of a position.
TEST_F(MindMapCommandsTest, OnAChartsShapeTheTopicButtonsAddColleaguesAndSubordinates) {
  std::vector<int> ran;
  for (const int id : {4562, 4563})
    view->Bind(
        wxEVT_MENU, [&ran](wxCommandEvent& event) { ran.push_back(event.GetId()); }, id);
  auto* position = new DGRect;
  page->GetActiveLayer()->AppendChild(position, true);
  position->SetRectSize({100, 100}, {200, 150});
  position->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  Select({position});
  Run(CommandIds::kInsertTopic);
  Run(CommandIds::kInsertSubtopic);
  position->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartAssistant);
  Run(CommandIds::kInsertTopic);
  Run(CommandIds::kInsertSubtopic);
  EXPECT_EQ(ran, (std::vector<int>{4563, 4562, 4563}));
  EXPECT_TRUE(Topics().empty());
  EXPECT_FALSE(Steps().CanUndo());
}

TEST_F(MindMapCommandsTest, SeveralTopicsComeFromTheDialogsLinesAsOneStep) {
  DGItem& central = StartMap();
  DGItem* main = Below(central).at(0);
  Deselect();
  EXPECT_FALSE(State(CommandIds::kAddMultipleTopics).GetEnabled());
  Select({main});
  EXPECT_TRUE(State(CommandIds::kAddMultipleTopics).GetEnabled());
  answers.topicsAnswer = wxID_CANCEL;
  answers.topics = L"Lost";
  Run(CommandIds::kAddMultipleTopics);
  EXPECT_TRUE(Below(*main).empty());
  answers.topicsAnswer = wxID_OK;
  answers.topics = L"  One \n\n\tTwo\t\n   \nThree";
  const unsigned long id = main->GetID();
  Select({main});
  ASSERT_TRUE(OneStep(CommandIds::kAddMultipleTopics));
  std::vector<std::wstring> texts;
  for (DGItem* sub : Below(*ByID(id))) texts.push_back(sub->GetTextSheet().GetAt(0)->GetPlainText());
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
}

// The end of a topic's text edit lays its map out again: a sub-topic moved
// off its place goes back.
TEST_F(MindMapCommandsTest, ATextEditedInPlaceLaysTheMapOutAgain) {
  DGItem& central = StartMap();
  DGItem& main = *Below(central).at(0);
  for (int i = 0; i < 2; ++i) {
    Select({&main});
    Run(CommandIds::kInsertSubtopic);
  }
  ASSERT_EQ(Below(main).size(), 2U);
  DGItem& first = *Below(main).at(0);
  DGItem& second = *Below(main).at(1);
  const auto pinOf = [](DGItem& item) { return item.GetDGParentPin().ResultPointF(); };
  const Gdiplus::PointF laidOut = pinOf(second);
  second.Move(0, 150, true);
  ASSERT_NE(pinOf(second).Y, laidOut.Y);
  Select({&first});
  Type(L"R");
  ASSERT_TRUE(first.GetTextSheet().GetAt(0)->IsEditing());
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return view->ShownEditor() != nullptr; }));
  Type(L"enamed");
  view->EndTextEditing();
  EXPECT_EQ(first.GetTextSheet().GetAt(0)->GetPlainText(), L"Renamed");
  EXPECT_EQ(pinOf(second).X, laidOut.X);
  EXPECT_EQ(pinOf(second).Y, laidOut.Y);
}

// A large picture goes into the selected topic at its shown size, as one
// step; a file that is no picture is reported by its name and changes
// nothing.
TEST_F(MindMapCommandsTest, APictureGoesIntoTheSelectedTopicAsOneStep) {
  DGItem& central = StartMap();
  const unsigned long id = central.GetID();
  Deselect();
  EXPECT_FALSE(State(CommandIds::kInsertTopicPicture).GetEnabled());
  Select({&central});
  EXPECT_TRUE(State(CommandIds::kInsertTopicPicture).GetEnabled());
  const TestFolder folder;
  answers.path = WritePng(folder, "wide.png", 1600, 1200);
  ASSERT_TRUE(OneStep(CommandIds::kInsertTopicPicture));
  EXPECT_TRUE(answers.messages.empty());
  DGItem* picture = nullptr;
  for (DGObject* child = ByID(id)->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == ShapeKinds::kShapeInTopic) picture = item;
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(picture->GetOutline().Width, 400, 0.5);
  EXPECT_NEAR(picture->GetOutline().Height, 300, 0.5);

  const std::string before = Saved();
  const int depth = Steps().GetUndoDepth();
  answers.path = folder.Write("broken.png", "not a picture").string();
  Select({ByID(id)});
  Run(CommandIds::kInsertTopicPicture);
  ASSERT_EQ(answers.messages.size(), 1U);
  EXPECT_NE(answers.messages[0].find("broken.png"), wxString::npos) << answers.messages[0];
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Steps().GetUndoDepth(), depth);
}

// A JPEG keeps at most 800 pixels on a side, other pictures all theirs;
// both show at most 400 units on the longer side.
TEST_F(MindMapCommandsTest, ATopicsPictureIsKeptAndShownWithinItsBounds) {
  struct Case {
    const char* name;
    const char* type;
    int width, height;
    int keptWidth, keptHeight;
    float shownWidth, shownHeight;
  };
  const TestFolder folder;
  for (const Case& c : {Case{"wide.jpg", "image/jpeg", 1600, 1200, 800, 600, 400, 300},
                        Case{"wide.png", "image/png", 1600, 1200, 1600, 1200, 400, 300},
                        Case{"small.jpg", "image/jpeg", 300, 100, 300, 100, 300, 100}}) {
    SCOPED_TRACE(c.name);
    if (Topics().empty()) StartMap();
    DGItem& central = *mmManager::mmGetCenterTopic(page);
    Select({&central});
    answers.path = folder.Write(c.name, PictureTest::PictureFile(c.type, c.width, c.height)).string();
    Run(CommandIds::kInsertTopicPicture);
    DGObject* last = central.GetLastChild();
    DGImage* picture = last ? last->ObjToImage() : nullptr;
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetBitmap(), nullptr);
    EXPECT_EQ(static_cast<int>(picture->GetBitmap()->GetWidth()), c.keptWidth);
    EXPECT_EQ(static_cast<int>(picture->GetBitmap()->GetHeight()), c.keptHeight);
    EXPECT_NEAR(picture->GetWidth(), c.shownWidth, 0.01);
    EXPECT_NEAR(picture->GetHeight(), c.shownHeight, 0.01);
  }
}

// A tall metafile first takes 800 units on its longer side, then shows at
// 400, its other side scaled in whole units.
TEST_F(MindMapCommandsTest, ATopicsMetafileIsShownWithinItsBounds) {
  DGItem& central = StartMap();
  Select({&central});
  const TestFolder folder;
  const std::vector<Gdiplus::BYTE> wmf = MetafileBytes::Wmf().Bytes(std::array<int16_t, 5>{0, 0, 300, 1000, 96});
  answers.path = folder.Write("tall.wmf", std::string(wmf.begin(), wmf.end())).string();
  Run(CommandIds::kInsertTopicPicture);
  DGObject* last = central.GetLastChild();
  DGItem* picture = last && last->ObjToMetafile() ? last->ObjToItem() : nullptr;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetWidth(), 120);
  EXPECT_EQ(picture->GetHeight(), 400);
}

// Where a topic's pictures sit is one step on the topic, chosen on the
// topic or on a picture in it, and checked on its entry.
TEST_F(MindMapCommandsTest, APicturesPlaceIsSetOnItsTopic) {
  DGItem& central = StartMap();
  const unsigned long id = central.GetID();
  UserCellMadeIfMissing(central, "mmPP").SetResultInt(0);
  Select({&central});
  EXPECT_TRUE(State(CommandIds::kTopicPictureLeft).GetChecked());
  ASSERT_TRUE(OneStep(CommandIds::kTopicPictureTop));
  const auto place = [this, id] { return ByID(id)->GetUserSheet().GetByName("mmPP", true)->Value.ResultInt(); };
  EXPECT_EQ(place(), 1);
  Select({ByID(id)});
  EXPECT_TRUE(State(CommandIds::kTopicPictureTop).GetChecked());
  EXPECT_FALSE(State(CommandIds::kTopicPictureLeft).GetChecked());
  const TestFolder folder;
  answers.path = WritePng(folder, "small.png", 40, 30);
  Run(CommandIds::kInsertTopicPicture);
  DGItem* picture = nullptr;
  for (DGObject* child = ByID(id)->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == ShapeKinds::kShapeInTopic) picture = item;
  ASSERT_NE(picture, nullptr);
  Select({picture});
  ASSERT_TRUE(OneStep(CommandIds::kTopicPictureBottom));
  EXPECT_EQ(place(), 3);
}

TEST_F(MindMapCommandsTest, DirectionAndConnectorStyleChangeTheSelectedBranch) {
  DGItem& central = StartMap();
  const unsigned long id = central.GetID();
  Select({&central});
  ASSERT_TRUE(OneStep(CommandIds::kMindMapDirection, 1));
  EXPECT_EQ(ByID(id)->GetMiscSheet().Layout, mmLytTreeLeft);
  Select({ByID(id)});
  EXPECT_TRUE(State(CommandIds::kMindMapConnectorStyle).GetEnabled());
  ASSERT_TRUE(OneStep(CommandIds::kMindMapConnectorStyle, 5));
  EXPECT_EQ(ByID(id)->GetMiscSheet().FlexoStyle, 6);
  // Out of the galleries, or the code the branch has already: no step.
  Select({ByID(id)});
  const int depth = Steps().GetUndoDepth();
  Run(CommandIds::kMindMapDirection, 7);
  Run(CommandIds::kMindMapDirection, 1);
  Run(CommandIds::kMindMapConnectorStyle, 6);
  EXPECT_EQ(Steps().GetUndoDepth(), depth);
  Deselect();
  EXPECT_FALSE(State(CommandIds::kMindMapConnectorStyle).GetEnabled());
}

// The library-topics gallery's symbol, asked of the library pane's active
// tab by its place, goes into the selected topic as one step; a symbol a
// topic cannot hold (a topic itself) is reported and changes nothing.
TEST_F(MindMapCommandsTest, ALibrarySymbolGoesIntoTheSelectedTopicAsOneStep) {
  DGItem& central = StartMap();
  const unsigned long id = central.GetID();
  auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
  box->SetRectSize({0, 0}, {40, 30});
  const std::string boxXml = box->ToString();
  box->Release();
  bool hasTab = true;
  std::vector<int> askedFor;
  frame->Bind(EVT_LIBRARY_SYMBOL, [&](LibrarySymbolQuery& query) {
    query.hasActiveTab = hasTab;
    if (query.Index() < 0) return;
    askedFor.push_back(query.Index());
    query.name = "Symbol";
    query.xml = query.Index() == 0 ? boxXml : library->symbols.at(0).xml;
  });
  Deselect();
  EXPECT_FALSE(State(CommandIds::kInsertTopicSymbol).GetEnabled());
  Select({&central});
  EXPECT_TRUE(State(CommandIds::kInsertTopicSymbol).GetEnabled());
  hasTab = false;
  EXPECT_FALSE(State(CommandIds::kInsertTopicSymbol).GetEnabled()) << "no library tab to take a symbol from";
  hasTab = true;
  ASSERT_TRUE(OneStep(CommandIds::kInsertTopicSymbol, 0));
  EXPECT_EQ(askedFor, std::vector<int>{0});
  int held = 0;
  for (DGObject* child = ByID(id)->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == ShapeKinds::kShapeInTopic) ++held;
  EXPECT_EQ(held, 1);
  EXPECT_TRUE(answers.messages.empty());

  const std::string before = Saved();
  const int depth = Steps().GetUndoDepth();
  Select({ByID(id)});
  Run(CommandIds::kInsertTopicSymbol, 1);
  EXPECT_EQ(answers.messages.size(), 1U) << "a topic cannot hold a topic";
  Run(CommandIds::kInsertTopicSymbol, -1);
  EXPECT_EQ(askedFor.size(), 2U) << "no gallery item asks for nothing";
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Steps().GetUndoDepth(), depth);
}

// A copied main topic with its sub-topic becomes the central topic of a
// map of its own on a new page named after the page count, and the two
// link to each other's page and shape.
TEST_F(MindMapCommandsTest, ACopiedTopicBecomesTheCentralTopicOfALinkedPage) {
  DGItem& central = StartMap();
  DGItem& main = *Below(central).at(0);
  Select({&main});
  Run(CommandIds::kInsertSubtopic);
  document.AppendPage(L"Page-2");
  document.AppendPage(L"Page-3");
  document.SetActivePageIndex(0);
  ASSERT_EQ(view->GetActivePage(), page);
  const unsigned long mainID = main.GetID();
  Select({&main});
  EXPECT_TRUE(State(CommandIds::kCreateLinkedPage).GetEnabled());
  Run(CommandIds::kCreateLinkedPage);
  ASSERT_EQ(document.GetPagesCount(), 4);
  DGPage* linked = document.GetPageByIndex(3);
  EXPECT_EQ(linked->GetName(), L"Page-4");
  EXPECT_EQ(view->GetActivePage(), linked);
  EXPECT_EQ(linked->GetMMThemeID(), page->GetMMThemeID());
  DGItem* copy = mmManager::mmGetCenterTopic(linked);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(view->GetActiveObj(), copy);
  std::vector<DGItem*> copiedSubs;
  copy->GetmmSubShapes(copiedSubs, false, false, false);
  ASSERT_EQ(copiedSubs.size(), 1U);
  EXPECT_EQ(ShapeKinds::Of(*copiedSubs[0]), kMainTopic);

  const DGHyperLinkSheet& there = ByID(mainID)->GetHyperLinkSheet();
  const DGHyperLinkSheet& back = copy->GetHyperLinkSheet();
  ASSERT_EQ(there.GetCount(), 1);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(there.GetAt(0)->Description, L"Linked Topic");
  EXPECT_EQ(there.GetAt(0)->Type, DGHyperLink::kInDocument);
  EXPECT_EQ(there.GetAt(0)->SubAddress, L"Page-4?" + std::to_wstring(copy->GetID()));
  EXPECT_EQ(back.GetAt(0)->SubAddress, L"Page-1?" + std::to_wstring(mainID));
  EXPECT_EQ(back.GetAt(0)->Type, DGHyperLink::kInDocument);
}

// Any other shape is copied to the middle of the new page, linked to
// nothing.
TEST_F(MindMapCommandsTest, APlainShapeIsCopiedToTheMiddleOfANewPage) {
  auto* box = new DGRect;
  page->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({10, 10}, {60, 40});
  Deselect();
  EXPECT_FALSE(State(CommandIds::kCreateLinkedPage).GetEnabled());
  Select({box});
  Run(CommandIds::kCreateLinkedPage);
  ASSERT_EQ(document.GetPagesCount(), 2);
  DGPage* linked = document.GetPageByIndex(1);
  EXPECT_EQ(linked->GetName(), L"Page-2");
  DGItem* copy = linked->GetActiveLayer()->GetFirstChild()->ObjToItem();
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->GetGlobalPin().X, linked->GetWidth() / 2, 0.01);
  EXPECT_NEAR(copy->GetGlobalPin().Y, linked->GetHeight() / 2, 0.01);
  EXPECT_EQ(copy->GetHyperLinkSheet().GetCount(), 0);
  EXPECT_EQ(box->GetHyperLinkSheet().GetCount(), 0);
}

// The relationship button draws one line from topic to topic, glued at
// both ends and dashed, as one step; then the pointer tool is back.
TEST_F(MindMapCommandsTest, ARelationshipJoinsTwoTopicsAndEndsTheTool) {
  DGItem& central = StartMap();
  DGItem& main = *Below(central).at(0);
  const unsigned long from = central.GetID();
  const unsigned long to = main.GetID();
  Deselect();
  Run(CommandIds::kRelationshipTool);
  ASSERT_EQ(view->GetToolSet()->GetActiveTool()->GetToolSubType(), 14U);
  // From the top middle of one topic to the top middle of the other.
  constexpr int kTopMiddle = 2;
  Gdiplus::PointF press = central.GetCPointPos(kTopMiddle);
  Gdiplus::PointF release = main.GetCPointPos(kTopMiddle);
  view->PageToClient(press);
  view->PageToClient(release);
  const std::string before = Saved();
  const int depth = Steps().GetUndoDepth();
  for (const auto& [type, at] :
       {std::pair{wxEVT_LEFT_DOWN, press}, std::pair{wxEVT_MOTION, release}, std::pair{wxEVT_LEFT_UP, release}}) {
    wxMouseEvent mouse(type);
    mouse.SetPosition(wxPoint(static_cast<int>(at.X), static_cast<int>(at.Y)));
    mouse.SetLeftDown(type != wxEVT_LEFT_UP);
    mouse.SetEventObject(view);
    view->ProcessWindowEvent(mouse);
  }
  ASSERT_EQ(Steps().GetUndoDepth(), depth + 1);
  EXPECT_EQ(view->GetToolSet()->GetActiveTool()->GetToolsType(), eToolSelect);
  DGItem* line = page->GetActiveLayer()->GetLastChild()->ObjToItem();
  ASSERT_TRUE(line && line->IsConnector());
  const DGConnect* begin = line->GetConnectInfo(DGConnectTo::kPartBegin);
  const DGConnect* end = line->GetConnectInfo(DGConnectTo::kPartEnd);
  ASSERT_TRUE(begin && end);
  EXPECT_EQ(begin->ToShape, from);
  EXPECT_EQ(end->ToShape, to);
  EXPECT_EQ(line->GetLineFormat().m_dash.GetID(), 10);
  const std::string after = Saved();
  Deselect();
  Steps().Undo(1);
  EXPECT_EQ(Saved(), before);
  Steps().Redo(1);
  EXPECT_EQ(Saved(), after);
}

// The theme gallery's entry restyles the page's maps and takes the theme's
// page colour; an entry without a theme still files its (empty) step.
TEST_F(MindMapCommandsTest, AMindMapThemeIsChosenAsOneStep) {
  mmThemes themes;
  ASSERT_TRUE(themes.Parse(Platform::WideFromPath(Platform::ProgramFolder() / "Config" / "mmThemes.xml")));
  document.mindMapThemes = &themes;
  const unsigned long central = StartMap().GetID();
  const int chosen = page->GetMMThemeID() == 3 ? 4 : 3;
  mmTheme& theme = *themes.GetMMThemeAt(chosen);
  const std::string before = Saved();
  const std::string centralBefore = SavedXml(*ByID(central));
  const int depth = Steps().GetUndoDepth();
  ChooseGalleryMindMapTheme(&theme, *view);
  ASSERT_EQ(Steps().GetUndoDepth(), depth + 1);
  EXPECT_EQ(page->GetMMThemeID(), theme.GetID());
  EXPECT_EQ(page->GetPageBackColor(), theme.GetPageBackgndClr().GetColor().GetValue());
  EXPECT_NE(SavedXml(*ByID(central)), centralBefore) << "the central topic takes the theme's look";
  const std::string after = Saved();
  Steps().Undo(1);
  EXPECT_EQ(Saved(), before);
  Steps().Redo(1);
  EXPECT_EQ(Saved(), after);
  ChooseGalleryMindMapTheme(nullptr, *view);
  EXPECT_EQ(Steps().GetUndoDepth(), depth + 2);
  EXPECT_EQ(Saved(), after);
}

TEST_F(MindMapCommandsTest, NumberingSwitchesEveryMapOnAndOff) {
  StartMap();
  EXPECT_FALSE(State(CommandIds::kMindMapNumbering).GetChecked());
  ASSERT_TRUE(OneStep(CommandIds::kMindMapNumbering));
  EXPECT_EQ(page->GetNumbLevel(), -1);
  EXPECT_TRUE(State(CommandIds::kMindMapNumbering).GetChecked());
  ASSERT_TRUE(OneStep(CommandIds::kMindMapNumbering));
  EXPECT_EQ(page->GetNumbLevel(), 0);
}

TEST_F(MindMapCommandsTest, SpacingStepsStopAtTheirBounds) {
  StartMap();
  page->SetmmMajor(8);
  EXPECT_TRUE(State(CommandIds::kMindMapMainNarrower).GetEnabled());
  ASSERT_TRUE(OneStep(CommandIds::kMindMapMainNarrower));
  EXPECT_EQ(page->GetmmMajor(), 0);
  EXPECT_FALSE(State(CommandIds::kMindMapMainNarrower).GetEnabled());
  ASSERT_TRUE(OneStep(CommandIds::kMindMapSpacingReset));
  EXPECT_GT(page->GetmmMajor(), 0);
}

TEST_F(MindMapCommandsTest, LockingConnectorsTogglesTheirPickLock) {
  DGItem& central = StartMap();
  ASSERT_EQ(page->GetLayerByIndex(1), page->GetActiveLayer());
  DGItem* connector = central.GetConnectorBtwSuper(nullptr);
  std::vector<DGItem*> below;
  central.GetSubShapes(below, false, true);
  for (DGItem* item : below)
    if (item->IsConnector()) connector = item;
  ASSERT_NE(connector, nullptr);
  const bool locked = document.GetDocConfig().mmLockCon;
  for (const bool expected : {!locked, locked}) {
    Run(CommandIds::kMindMapLockConnectors);
    EXPECT_EQ(document.GetDocConfig().mmLockCon, expected);
    EXPECT_EQ(State(CommandIds::kMindMapLockConnectors).GetChecked(), expected);
    EXPECT_EQ(connector->IsLockFlag(DGProtectionSheetU::kLockSelect), expected);
  }
}

TEST_F(MindMapCommandsTest, TheCsvExportReadsBackWholeAndAFailedOneIsReported) {
  DGItem& central = StartMap();
  SetText(central, L"Plan, \"draft\"");
  SetText(*Below(central).at(0), L"Costs");
  const TestFolder folder;
  answers.path = (folder.Path() / "map.csv").string();
  Run(CommandIds::kMindMapExportCsv);
  const std::optional<std::string> bytes = Platform::ReadFileContent(folder.Path() / "map.csv");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(0, 3), "\xEF\xBB\xBF");
  const TableText table = ParseTableText(DecodeTableBytes(*bytes));
  EXPECT_EQ(table.header, TableRow{L"Plan, \"draft\""});
  EXPECT_EQ(table.rows, std::vector<TableRow>{TableRow{L"Costs"}});
  EXPECT_TRUE(answers.messages.empty());

  // A folder where the file should go cannot be replaced.
  const std::filesystem::path taken = folder.Path() / "taken.csv";
  std::filesystem::create_directory(taken);
  answers.path = taken.string();
  Run(CommandIds::kMindMapExportCsv);
  ASSERT_EQ(answers.messages.size(), 1U);
  EXPECT_NE(answers.messages[0].find(answers.path), wxString::npos) << answers.messages[0];
  EXPECT_TRUE(std::filesystem::is_directory(taken));
}

TEST_F(MindMapCommandsTest, TheTextExportOpensOnTheDesktop) {
  StartMap();
  const TestFolder folder;
  const StubOpener opener;
  const std::string path = (folder.Path() / "map.txt").string();
  answers.path = path;
  Run(CommandIds::kMindMapExportText);
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{path});
  EXPECT_EQ(Platform::ReadFileContent(path), std::optional<std::string>("\xEF\xBB\xBFMain Idea\r\nMain Topic\r\n"));
}

// The map's idea is the document's title and each topic a heading of its
// level, numbered; the document then opens on the desktop.
TEST_F(MindMapCommandsTest, TheWordExportWritesTheOutlineAsHeadingsAndOpensOnTheDesktop) {
  const wxUpdateUIEvent state = State(CommandIds::kMindMapExportWord);
  EXPECT_TRUE(!state.GetSetEnabled() || state.GetEnabled());
  StartMap();
  const TestFolder folder;
  const StubOpener opener;
  const std::filesystem::path docx = folder.Path() / "map.docx";
  answers.path = docx.string();
  Run(CommandIds::kMindMapExportWord);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{docx.string()});
  EXPECT_EQ(PackageProblems(docx), "");
  std::string body;
  for (const auto& [name, content] : ReadZipEntries(docx.wstring()))
    if (name == L"word/document.xml") body = content;
  const size_t title = body.find("<w:pStyle w:val=\"Title\"/>");
  const size_t idea = body.find(">Main Idea</w:t>");
  const size_t heading = body.find("<w:pStyle w:val=\"Heading1\"/>");
  const size_t topic = body.find("Main Topic</w:t>");
  ASSERT_NE(title, std::string::npos) << body;
  ASSERT_NE(heading, std::string::npos) << body;
  EXPECT_TRUE(title < idea && idea < heading && heading < topic) << body;
}

// A topic's text continues the row of its parent in the next column; the
// workbook then opens on the desktop.
TEST_F(MindMapCommandsTest, TheWorkbookExportHoldsTheOutlineRowsAndOpensOnTheDesktop) {
  const wxUpdateUIEvent state = State(CommandIds::kMindMapExportSheet);
  EXPECT_TRUE(!state.GetSetEnabled() || state.GetEnabled());
  DGItem& central = StartMap();
  SetText(central, L"Plan, \"draft\"");
  const TestFolder folder;
  const StubOpener opener;
  const std::filesystem::path workbook = folder.Path() / "map.xlsx";
  answers.path = workbook.string();
  Run(CommandIds::kMindMapExportSheet);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{workbook.string()});
  EXPECT_EQ(PackageProblems(workbook), "");
  const std::vector<TableRow> rows{{L"Plan, \"draft\"", L"Main Topic"}};
  EXPECT_EQ(ReadWorkbookRows(workbook.wstring()), std::optional(rows));
  if (!python_rows::HasWorkbookReader()) GTEST_SKIP() << "needs Debian's python3 with openpyxl";
  EXPECT_EQ(python_rows::Read(python_rows::kWorkbookReader, workbook), python_rows::Separated(rows));
}

}  // namespace
