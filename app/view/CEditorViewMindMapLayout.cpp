// The mind-map layout commands of the drawing view: the direction and the
// connector style of the selected branch, chosen in their galleries, the
// numbering and the spacing of the page's maps, each one undo step that
// lays the maps out again; and the lock that keeps topic connectors from
// being picked.
#include <array>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/layout/mmManager.h"
#include "model/tools/DGMulSel.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// Names of the steps.
constexpr unsigned kDirectionName = 698;
constexpr unsigned kConnectorStyleName = 699;
constexpr unsigned kNumberingName = 700;
constexpr unsigned kSpacingName = 701;
// The diagram family whose layout codes the direction gallery sets.
constexpr int kMindMapFamily = 15;
// The direction gallery's layout codes and the style gallery's connector
// styles, by item; the style 5 is not offered.
constexpr std::array<int, 7> kDirections = {mmLytBalanced, mmLytTreeLeft, mmLytTreeRight, mmLytTreeDown,
                                            mmLytHangBoth, mmLytHangLeft, mmLytHangRight};
constexpr std::array<int, 6> kConnectorStyles = {0, 1, 2, 3, 4, 6};
// The page's numbering levels: none, every level.
constexpr int kNoNumbers = 0;
constexpr int kAllNumbers = -1;
// The layer of a page whose topics have connectors the lock applies to.
constexpr int kTopicLayer = 1;

// Which spacing a step changes: narrower or wider, main or sub topics.
struct TopicSpacingStep {
  int command;
  bool narrower;
  bool main;
};
constexpr TopicSpacingStep kTopicSpacingSteps[] = {
    {CommandIds::kMindMapMainNarrower, true, true},
    {CommandIds::kMindMapMainWider, false, true},
    {CommandIds::kMindMapSubNarrower, true, false},
    {CommandIds::kMindMapSubWider, false, false},
};

const TopicSpacingStep* TopicSpacingStepOf(int command) {
  for (const TopicSpacingStep& step : kTopicSpacingSteps)
    if (step.command == command) return &step;
  return nullptr;
}

bool HoldsTopic(DGItem* item) {
  if (!item) return false;
  std::vector<DGItem*> members;
  item->GetObjectVector(members);
  for (const DGItem* member : members)
    if (ShapeKinds::IsMindMapTopic(*member)) return true;
  return false;
}

// Files the pending step when it changed something; drops it otherwise.
bool FiledWhenChanged(const RectF& area) {
  if (area.IsEmptyArea()) {
    DGOpeAssist::ClearUndoAction();
    return false;
  }
  DGOpeAssist::AddUndoAction();
  return true;
}

}  // namespace

void CEditorView::BindMindMapLayoutCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnMindMapDirection, this, CommandIds::kMindMapDirection);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapConnectorStyle, this, CommandIds::kMindMapConnectorStyle);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapConnectorStyle, this, CommandIds::kMindMapConnectorStyle);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapNumbering, this, CommandIds::kMindMapNumbering);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapNumbering, this, CommandIds::kMindMapNumbering);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapSpacing, this, CommandIds::kMindMapSpacingReset,
       CommandIds::kMindMapSubWider);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapSpacing, this, CommandIds::kMindMapMainNarrower,
       CommandIds::kMindMapSubWider);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapLockConnectors, this, CommandIds::kMindMapLockConnectors);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapLockConnectors, this, CommandIds::kMindMapLockConnectors);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapTheme, this, CommandIds::kMindMapThemeGallery);
}

void CEditorView::RepaintMindMapChange(const RectF& area) {
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  if (!area.IsEmptyArea()) ViewInvalidateShapes(area, true, true, false);
  if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
}

// The model takes the code only for topics that may have it; nothing
// taken files no step.
void CEditorView::OnMindMapDirection(wxCommandEvent& event) {
  ShowHelpTopic("arrangementdir.htm");
  DGPage* page = GetActivePage();
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  const int item = event.GetInt();
  if (!page || !active || item < 0 || item >= static_cast<int>(kDirections.size())) return;
  DGOpeAssist::PreUndoAction(page, StepNames::Load(kDirectionName));
  const RectF area = active->SetLayoutMode(kDirections[item], kMindMapFamily);
  if (!FiledWhenChanged(area)) return;
  RepaintMindMapChange(area);
  m_toolSet.UpdateFloatButtons({0, 0}, false);
}

void CEditorView::OnMindMapConnectorStyle(wxCommandEvent& event) {
  ShowHelpTopic("connectorstyle.htm");
  DGPage* page = GetActivePage();
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  const int item = event.GetInt();
  if (!page || !active || item < 0 || item >= static_cast<int>(kConnectorStyles.size())) return;
  DGOpeAssist::PreUndoAction(page, StepNames::Load(kConnectorStyleName));
  const RectF area = active->SetFlexoStyle(static_cast<eFlexoStyle>(kConnectorStyles[item]));
  if (FiledWhenChanged(area)) ViewInvalidateShapes(area, true, true, false);
}

void CEditorView::OnUpdateMindMapConnectorStyle(wxUpdateUIEvent& event) {
  event.Enable(m_pEditorDoc && HoldsTopic(GetActiveObj()));
}

// Numbers every map of the page, or takes the numbers of all of them away
// when the page numbers them already.
void CEditorView::OnMindMapNumbering(wxCommandEvent&) {
  ShowHelpTopic("numbering.htm");
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  if (!page) return;
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, page);
  DGOpeAssist::PreUndoAction(page, StepNames::Load(kNumberingName));
  // The page's numbering level comes back with the step's undo.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->BackPageDist();
  const bool numbered = page->GetNumbLevel() != kNoNumbers;
  RectF area;
  for (DGItem* top : tops) {
    MergeRect(area, mmManager::mmUpdateBullet(top, numbered ? kNoNumbers : kAllNumbers));
    MergeRect(area, mmManager::ReLayoutMindMap(top, false));
  }
  page->SetNumbLevel(numbered ? kNoNumbers : kAllNumbers);
  DGOpeAssist::AddUndoAction();
  RepaintMindMapChange(area);
}

void CEditorView::OnUpdateMindMapNumbering(wxUpdateUIEvent& event) {
  const DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  event.Check(page && page->GetNumbLevel() == kAllNumbers);
}

void CEditorView::OnMindMapSpacing(wxCommandEvent& event) {
  ShowHelpTopic("distance.htm");
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  const TopicSpacingStep* step = TopicSpacingStepOf(event.GetId());
  const bool reset = event.GetId() == CommandIds::kMindMapSpacingReset;
  if (!page || (!step && !reset)) return;
  DGOpeAssist::PreUndoAction(page, StepNames::Load(kSpacingName));
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->BackPageDist();
  const RectF area =
      reset ? mmManager::mmResetDistance(page) : mmManager::mmChangeDistance(page, step->narrower, step->main);
  if (FiledWhenChanged(area)) RepaintMindMapChange(area);
}

void CEditorView::OnUpdateMindMapSpacing(wxUpdateUIEvent& event) {
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  const TopicSpacingStep* step = TopicSpacingStepOf(event.GetId());
  event.Enable(page && step && mmManager::mmCanChangeDistance(page, step->narrower, step->main));
}

// Every connector below a topic of each page's topic layer follows the
// document's setting: locked against picking while it is on.
void CEditorView::OnMindMapLockConnectors(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  bool& locked = m_pEditorDoc->GetDocConfig().mmLockCon;
  locked = !locked;
  for (DGPage* page : m_pEditorDoc->GetPages()) {
    DGLayer* layer = page->GetLayerByIndex(kTopicLayer);
    for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext()) {
      const DGItem* topic = child->ObjToItem();
      if (!topic || !ShapeKinds::IsMindMapTopic(*topic)) continue;
      std::vector<DGItem*> below;
      topic->GetSubShapes(below, false, true);
      for (DGItem* connector : below)
        if (connector->IsConnector())
          connector->SetLockFlag(locked ? connector->GetLockFlag() | DGProtectionSheetU::kLockSelect
                                        : connector->GetLockFlag() & ~DGProtectionSheetU::kLockSelect);
    }
  }
  m_pEditorDoc->SetModified(true);
}

void CEditorView::OnUpdateMindMapLockConnectors(wxUpdateUIEvent& event) {
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().mmLockCon);
}
