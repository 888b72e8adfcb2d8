// The mind-map topic commands of the drawing view: a topic beside the
// selected one, a sub-topic below it, several sub-topics from the lines of
// a dialog, a picture or a library symbol put into the selected topic and
// where its pictures sit. MindMapTopicEdit makes each edit as one undo
// step; the handlers find the selection, run it and repaint, and select a
// new topic.
#include <optional>
#include <string>
#include <vector>

#include <wx/filedlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CAddMulTopicsDlg.h"
#include "app/view/CEditorView.h"
#include "app/view/events/LibrarySymbolQuery.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/IdsMap.h"
#include "model/layout/MindMapTopicEdit.h"
#include "model/tools/DGTool.h"

using Gdiplus::RectF;

namespace {

// A library symbol put into a topic: fresh IDs, its glue records kept
// aside with their own IDs.
constexpr unsigned kTopicSymbolBuild =
    XmlFlags::kFreshIDs | XmlFlags::kConnectsToStaticList | XmlFlags::kKeepConnectIDs;
// The diagram kinds of the document that take topics: mind maps and
// organisational charts.
constexpr int kTopicDiagrams = 1 | 2;

bool IsTopic(const DGItem* item) { return item && ShapeKinds::IsMindMapTopic(*item); }

// Where a topic's pictures sit, by command: the value of its "mmPP" cell.
struct PicturePlace {
  int command;
  int value;
};
constexpr PicturePlace kPicturePlaces[] = {
    {CommandIds::kTopicPictureLeft, 0},
    {CommandIds::kTopicPictureTop, 1},
    {CommandIds::kTopicPictureRight, 2},
    {CommandIds::kTopicPictureBottom, 3},
};

const PicturePlace* PicturePlaceOf(int command) {
  for (const PicturePlace& place : kPicturePlaces)
    if (place.command == command) return &place;
  return nullptr;
}

}  // namespace

void CEditorView::BindMindMapTopicCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnInsertTopic, this, CommandIds::kInsertTopic);
  Bind(wxEVT_MENU, &CEditorView::OnInsertSubtopic, this, CommandIds::kInsertSubtopic);
  Bind(wxEVT_MENU, &CEditorView::OnAddMultipleTopics, this, CommandIds::kAddMultipleTopics);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateAddMultipleTopics, this, CommandIds::kAddMultipleTopics);
  Bind(wxEVT_MENU, &CEditorView::OnInsertTopicPicture, this, CommandIds::kInsertTopicPicture);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateInsertTopicPicture, this, CommandIds::kInsertTopicPicture);
  Bind(wxEVT_MENU, &CEditorView::OnInsertTopicSymbol, this, CommandIds::kInsertTopicSymbol);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateInsertTopicSymbol, this, CommandIds::kInsertTopicSymbol);
  Bind(wxEVT_MENU, &CEditorView::OnTopicPicturePosition, this, CommandIds::kTopicPictureLeft,
       CommandIds::kTopicPictureBottom);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTopicPicturePosition, this, CommandIds::kTopicPictureLeft,
       CommandIds::kTopicPictureBottom);
}

DGItem* CEditorView::GetActiveTopic() {
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  return IsTopic(active) ? active : nullptr;
}

void CEditorView::SelectNewTopic(DGItem* topic) {
  if (!topic) return;
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectObject(topic);
  ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::OnInsertTopic(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  if (!m_pEditorDoc || !(m_pEditorDoc->GetDocConfig().SolMask & kTopicDiagrams) || !page) return;
  EndTextEditing();
  // On an organisational chart the same button adds a colleague.
  if (DGItem* active = GetActiveObj(); active && ShapeKinds::IsOrgChartShape(*active))
    return RunCommand(CommandIds::kOrgAddColleague);
  ShowHelpTopic("inserttopic.htm");
  SelectNewTopic(MindMapTopicEdit::InsertTopic(*this, GetActiveObj()));
}

void CEditorView::OnInsertSubtopic(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  if (!m_pEditorDoc || !(m_pEditorDoc->GetDocConfig().SolMask & kTopicDiagrams) || !page) return;
  EndTextEditing();
  // On an organisational chart the same button adds a subordinate to a
  // position; an assistant takes none.
  if (DGItem* active = GetActiveObj(); active && ShapeKinds::IsOrgChartShape(*active)) {
    if (ShapeKinds::Of(*active) == ShapeKinds::kOrgChartShape) RunCommand(CommandIds::kOrgAddSubordinate);
    return;
  }
  ShowHelpTopic("insertsubtopic.htm");
  SelectNewTopic(MindMapTopicEdit::InsertSubtopic(*this, GetActiveObj()));
}

void CEditorView::OnAddMultipleTopics(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  DGItem* topic = GetActiveTopic();
  if (!page || !topic) return;
  CAddMulTopicsDlg dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::vector<std::wstring> texts = dialog.GetTopicTexts();
  if (texts.empty()) return;
  MindMapTopicEdit::AddTopics(*this, *topic, texts);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::OnUpdateAddMultipleTopics(wxUpdateUIEvent& event) {
  event.Enable(GetActivePage() && GetActiveTopic());
}

// The picture is read before the step opens, so a file that gives none
// leaves no step behind.
void CEditorView::OnInsertTopicPicture(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  DGItem* topic = GetActiveTopic();
  if (!page || !topic) return;
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kPictureFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::wstring path = dialog.GetPath().ToStdWstring();
  DGItem* picture = BuildTopicPicture(*page, path);
  if (!picture) {
    ShowMessage(FormatResString(TextIds::Shell::kOpenFailed, {path, LoadResString(TextIds::Shell::kNotAPicture)}),
                wxOK | wxICON_ERROR);
    return;
  }
  PutIntoTopic(*page, *topic, *picture);
}

void CEditorView::OnUpdateInsertTopicPicture(wxUpdateUIEvent& event) {
  event.Enable(GetActivePage() && GetActiveTopic());
}

// The symbol chosen in the library gallery, by its place in the library
// pane's active tab, built on the page and put into the selected topic.
void CEditorView::OnInsertTopicSymbol(wxCommandEvent& event) {
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  DGItem* topic = GetActiveTopic();
  if (event.GetInt() < 0 || !page || !topic) return;
  LibrarySymbolQuery symbol(event.GetInt());
  TellTopLevelWindow(symbol);
  if (symbol.xml.empty()) return;
  DGPage::s_vecConnects.clear();
  DGItem* item = DGItem::FromString(page, symbol.xml, kTopicSymbolBuild, symbol.name);
  const bool held = item && PutIntoTopic(*page, *topic, *item);
  // The IDs handed out and the glue kept aside belong to this build only.
  DGPage::s_vecConnects.clear();
  ClearIdsMap();
  if (!held) ShowMessage(LoadResString(TextIds::View::kSymbolRefusedText), wxOK | wxICON_ERROR);
}

void CEditorView::OnUpdateInsertTopicSymbol(wxUpdateUIEvent& event) {
  LibrarySymbolQuery tab(-1);
  TellTopLevelWindow(tab);
  event.Enable(tab.hasActiveTab && GetActiveTopic());
}

// The map is laid out again when the document lays maps out by itself.
bool CEditorView::PutIntoTopic(DGPage& page, DGItem& topic, DGItem& item) {
  const std::optional<RectF> area =
      MindMapTopicEdit::PutIntoTopic(page, topic, item, m_pEditorDoc->GetDocConfig().mmAutoLayout);
  if (!area) return false;
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  if (!area->IsEmptyArea()) {
    ViewInvalidateShapes(*area, true, true, false);
    page.ExtendPageBreaks();
  }
  return true;
}

DGItem* CEditorView::GetPicturePlaceTopic() {
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  if (active && ShapeKinds::Of(*active) == ShapeKinds::kShapeInTopic) {
    DGObject* parent = active->GetParent();
    active = parent ? parent->ObjToItem() : nullptr;
  }
  return IsTopic(active) && MindMapTopicEdit::PicturePlace(*active) ? active : nullptr;
}

void CEditorView::OnTopicPicturePosition(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  DGItem* topic = GetPicturePlaceTopic();
  const PicturePlace* place = PicturePlaceOf(event.GetId());
  if (!page || !topic || !place) return;
  const RectF area = MindMapTopicEdit::SetPicturePlace(*page, *topic, place->value);
  if (area.IsEmptyArea()) return;
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(area, true, true, false);
  page->ExtendPageBreaks();
}

void CEditorView::OnUpdateTopicPicturePosition(wxUpdateUIEvent& event) {
  DGItem* topic = GetPicturePlaceTopic();
  const PicturePlace* place = PicturePlaceOf(event.GetId());
  event.Check(topic && place && MindMapTopicEdit::PicturePlace(*topic) == place->value);
}
