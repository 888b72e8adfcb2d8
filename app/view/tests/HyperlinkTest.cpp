// Following a shape's hyperlinks in a shown drawing view: a link to a shape
// on another page shows that page at the link's zoom with the shape centred
// and selected, as one undo step; web addresses and files go to the
// desktop's opener as its one argument; links that name nothing that
// exists change nothing.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/LinkZoom.h"
#include "app/view/tests/MessageAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/StubOpener.h"
#include "platform/testing/TestFolder.h"

namespace {

class HyperlinkTest : public ShownViewFixture {
 protected:
  HyperlinkTest() {
    first = document.AppendPage(L"Page-1");
    second = document.AppendPage(L"Page-2");
    source = AddBox(first, {20, 20});
    target = AddBox(second, {second->GetWidth() * 0.6f, second->GetHeight() * 0.55f});
    document.SetActivePage(first);
    Show("hyperlinks");
  }

  // The source box's one link, followed.
  void Follow(const DGHyperLink& link) {
    DGHyperLinkSheet& links = source->GetHyperLinkSheet();
    links.DeleteHyperLinkSheet();
    *links.AutoAddHyperLink() = link;
    view->DoHyperlink(source, 0, -1);
  }
  static DGHyperLink Link(std::wstring address, std::wstring subAddress, std::wstring extraInfo, int type) {
    DGHyperLink link;
    link.Address = std::move(address);
    link.SubAddress = std::move(subAddress);
    link.ExtraInfo = std::move(extraInfo);
    link.Type = type;
    return link;
  }
  std::wstring TargetAddress() const { return L"Page-2?" + std::to_wstring(target->GetID()); }

  DGPage* first = nullptr;
  DGPage* second = nullptr;
  DGRect* source = nullptr;
  DGRect* target = nullptr;
  MessageAnswers answers;
};

// Following a link is no edit: it files no undo step.
TEST_F(HyperlinkTest, ALinkToAShapeOnAnotherPageShowsItSelectedAtTheLinksZoom) {
  Follow(Link(L"", TargetAddress(), L"200%", DGHyperLink::kInDocument));

  EXPECT_EQ(document.GetActivePage(), second);
  EXPECT_FLOAT_EQ(second->GetUserZoomFactor(), 2);
  EXPECT_EQ(tool->GetActiveObj(), target);
  Gdiplus::PointF centre = target->GetCenterPt();
  view->PageToClient(centre);
  const CRect client = view->DGView::GetClientRect();
  EXPECT_NEAR(centre.X, client.Width() / 2.f, 1);
  EXPECT_NEAR(centre.Y, client.Height() / 2.f, 1);

  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
  EXPECT_TRUE(answers.messages.empty());
}

// The fits leave 40 pixels of the client area free, counted at the
// screen's scale as the view's own fit counts them.
TEST_F(HyperlinkTest, TheFitsZoomThePageOrItsDrawingIntoTheView) {
  const CRect client = view->DGView::GetClientRect();
  const float width = static_cast<float>(client.Width()) - 40;
  const float height = static_cast<float>(client.Height()) - 40;
  const float scale = ::GetDPI().GetDevScale();
  const Gdiplus::RectF drawing = second->GetOutline2(DGItem::kOutlinePainted);
  const struct {
    const wchar_t* text;
    float zoom;
  } cases[] = {
      {LinkZoom::kPageWidthText, width / second->GetWidth() / scale},
      {LinkZoom::kWholePageText, std::min(width / second->GetWidth(), height / second->GetHeight()) / scale},
      {LinkZoom::kDrawingText, std::min(width / drawing.Width, height / drawing.Height) / scale},
  };
  for (const auto& c : cases) {
    document.SetActivePage(first);
    Follow(Link(L"", L"Page-2", c.text, DGHyperLink::kInDocument));
    EXPECT_NEAR(second->GetUserZoomFactor(), c.zoom, c.zoom * 0.001f) << c.text;
  }
}

// With nothing drawn there is nothing to fit: the page shows where it was.
TEST_F(HyperlinkTest, FittingAnEmptyDrawingOnlyActivatesThePage) {
  DGPage* empty = document.AppendPage(L"Empty");
  empty->SetScrollPoint({12, 34});
  Follow(Link(L"", L"Empty", LinkZoom::kDrawingText, DGHyperLink::kInDocument));
  EXPECT_EQ(document.GetActivePage(), empty);
  EXPECT_FLOAT_EQ(empty->GetUserZoomFactor(), 1);
  EXPECT_EQ(empty->GetScrollPoint().X, 12);
  EXPECT_EQ(empty->GetScrollPoint().Y, 34);
}

TEST_F(HyperlinkTest, APageNameAloneActivatesThePageAndKeepsTheSelection) {
  Follow(Link(L"", L"Page-2", L"No Change", DGHyperLink::kInDocument));
  EXPECT_EQ(document.GetActivePage(), second);
  EXPECT_FLOAT_EQ(second->GetUserZoomFactor(), 1);
  EXPECT_EQ(tool->GetActiveObj(), nullptr);
}

TEST_F(HyperlinkTest, WebAddressesReachTheOpenerAsItsOneArgument) {
  const StubOpener opener;
  const struct {
    const wchar_t* address;
    int type;
    const char* opened;
  } cases[] = {
      {L"https://example.org/a b?c=1&d=$(x)", DGHyperLink::kWeb, "https://example.org/a b?c=1&d=$(x)"},
      {L"http://example.org", DGHyperLink::kFile, "http://example.org"},
      {L"www.example.org;ls", DGHyperLink::kWeb, "http://www.example.org;ls"},
      {L"example.org/page", DGHyperLink::kWeb, "http://example.org/page"},
      {L"ftp://example.org/f", DGHyperLink::kWeb, "ftp://example.org/f"},
  };
  for (const auto& c : cases) {
    Follow(Link(c.address, L"", L"", c.type));
    EXPECT_EQ(opener.NextCall(), std::vector<std::string>{c.opened});
  }
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(HyperlinkTest, AnExistingFileOrFolderOpensByItsFullPath) {
  const StubOpener opener;
  const TestFolder folder;
  const std::filesystem::path file = folder.Write("notes.txt", "x");
  for (const std::filesystem::path& path : {file, folder.Path()}) {
    Follow(Link(path.wstring(), L"", L"", DGHyperLink::kFile));
    EXPECT_EQ(opener.NextCall(), std::vector<std::string>{path.string()});
  }
}

// A desktop without its opener is told what is missing, not the bare
// system error.
TEST_F(HyperlinkTest, AnOpenerThatCannotStartIsTold) {
  CLanguageLibrary texts;
  ASSERT_TRUE(texts.Load(CLanguageLibrary::PathOf(L"en")));
  CLanguageLibrary::SetResourceSource(&texts);
  {
    const ScopedPath nowhere("/nonexistent-quillo-folder");
    Follow(Link(L"https://example.org", L"", L"", DGHyperLink::kWeb));
  }
  CLanguageLibrary::SetResourceSource(nullptr);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_TRUE(answers.messages[0].Contains("xdg-utils")) << answers.messages[0].utf8_string();
}

// Each leaves the first page active, nothing selected and no undo step;
// only a file that cannot be found is told.
TEST_F(HyperlinkTest, MalformedLinksChangeNothing) {
  const struct {
    DGHyperLink link;
    bool told;
  } cases[] = {
      {Link(L"", L"Page-9?1", L"200%", DGHyperLink::kInDocument), false},
      {Link(L"", L"?", L"", DGHyperLink::kInDocument), false},
      {Link(L"", L"", L"400%", DGHyperLink::kInDocument), false},
      {Link(L"/nowhere/quillo/missing.txt", L"", L"", DGHyperLink::kFile), true},
      {Link(L"C:\\nowhere\\missing.dgx", L"Page-2", L"", DGHyperLink::kFile), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.Address + L" " + c.link.SubAddress);
    answers.messages.clear();
    Follow(c.link);
    EXPECT_EQ(document.GetActivePage(), first);
    EXPECT_FALSE(document.GetActionManager().CanUndo());
    EXPECT_EQ(answers.messages.size(), c.told ? 1u : 0u);
  }
  view->DoHyperlink(source, 5, -1);
  view->DoHyperlink(nullptr, 0, -1);
  EXPECT_EQ(document.GetActivePage(), first);
}

// A link with a page but an ID that names no shape, or no number, still
// shows the page: only the shape part falls away.
TEST_F(HyperlinkTest, AShapePartThatNamesNoShapeSelectsNothing) {
  for (const wchar_t* shape : {L"?999999", L"?12abc", L"?-3", L"? 1"}) {
    document.SetActivePage(first);
    Follow(Link(L"", std::wstring(L"Page-2") + shape, L"50%", DGHyperLink::kInDocument));
    EXPECT_EQ(document.GetActivePage(), second) << shape;
    EXPECT_EQ(tool->GetActiveObj(), nullptr) << shape;
  }
}

TEST_F(HyperlinkTest, TheMenuFollowsTheSelectedShapesLinkRow) {
  source->GetHyperLinkSheet().AutoAddHyperLink()->SubAddress = TargetAddress();
  tool->SelectObject(source);
  wxCommandEvent command(wxEVT_MENU, CommandIds::kFollowLinkFirst);
  command.SetEventObject(view);
  view->ProcessWindowEvent(command);
  EXPECT_EQ(document.GetActivePage(), second);
  EXPECT_EQ(tool->GetActiveObj(), target);
}

TEST_F(HyperlinkTest, AClickOnALinkMarkerFollowsTheLinkOnceTheClickIsOver) {
  *source->GetHyperLinkSheet().AutoAddHyperLink() = Link(L"", TargetAddress(), L"", DGHyperLink::kInDocument);
  // In sight in the middle of the page, under the pointer tool, which
  // shows the markers as it does in the program.
  const Gdiplus::PointF middle(first->GetWidth() / 2, first->GetHeight() / 2);
  source->SetRectSize(middle, {middle.X + 40, middle.Y + 30});
  tool->SelectObject(nullptr);
  view->GetToolSet()->SetActiveTool(eToolSelect);
  const auto clientOf = [this](Gdiplus::PointF at) {
    view->PageToClient(at);
    return view->ClientToScreen(wxPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))));
  };
  wxUIActionSimulator simulator;
  ASSERT_TRUE(simulator.MouseMove(clientOf(source->GetCenterPt())));
  QuilloGuiTest::PumpEvents();
  const std::vector<FloatButton>& buttons = view->GetToolSet()->GetFloatButtons();
  const auto marker = std::find_if(buttons.begin(), buttons.end(),
                                   [](const FloatButton& button) { return button.kind == eFloatHyperlink; });
  ASSERT_NE(marker, buttons.end()) << "hovering shows the link's marker";
  const float scale = first->GetDZFactor();
  const Gdiplus::PointF onMarker(marker->rect.X + marker->rect.Width / 2 / scale,
                                 marker->rect.Y + marker->rect.Height / 2 / scale);
  ASSERT_TRUE(simulator.MouseMove(clientOf(onMarker)));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(document.GetActivePage(), second);
  EXPECT_EQ(view->GetToolSet()->GetActiveObj(), target);
}

}  // namespace
