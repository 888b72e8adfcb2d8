// The mind-map layout commands of the drawing view: the direction and the
// connector style of the selected branch, chosen in their galleries, the
// numbering and the spacing of the page's maps, and the lock that keeps
// topic connectors from being picked. MindMapLayoutEdit makes each edit;
// the handlers find the selection, run it and repaint.
#include <array>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/layout/MindMapLayoutEdit.h"
#include "model/layout/mmManager.h"
#include "model/tools/DGTool.h"

using Gdiplus::RectF;

namespace {

// The direction gallery's layout codes and the style gallery's connector
// styles, by item; the style 5 is not offered.
constexpr std::array<int, 7> kDirections = {mmLytBalanced, mmLytTreeLeft, mmLytTreeRight, mmLytTreeDown,
                                            mmLytHangBoth, mmLytHangLeft, mmLytHangRight};
// The gallery item is an index, not the style itself: item 5 gives style 6, so casting the item
// directly would pick the style left out.
constexpr std::array<int, 6> kConnectorStyles = {0, 1, 2, 3, 4, 6};
// The page's numbering level that the numbering command checks.
constexpr int kAllNumbers = -1;

// Which spacing a step changes: narrower or wider, main or sub topics.
struct TopicSpacingStep {
  int command;
  bool narrower;
  bool main;
};
// The update handler and the command handler both read this table, so a new spacing command needs
// a row here and an id inside the bound ranges.
constexpr TopicSpacingStep kTopicSpacingSteps[] = {
    {CommandIds::kMindMapMainNarrower, true, true},
    {CommandIds::kMindMapMainWider, false, true},
    {CommandIds::kMindMapSubNarrower, true, false},
    {CommandIds::kMindMapSubWider, false, false},
};

// Returns null for an id without a row, which includes the reset command; callers must test before
// using the step.
const TopicSpacingStep* TopicSpacingStepOf(int command) {
  for (const TopicSpacingStep& step : kTopicSpacingSteps)
    if (step.command == command) return &step;
  return nullptr;
}

// One topic among the objects the item collects is enough, so a mixed selection counts too.
bool HoldsTopic(DGItem* item) {
  if (!item) return false;
  std::vector<DGItem*> members;
  item->GetObjectVector(members);
  for (const DGItem* member : members)
    if (ShapeKinds::IsMindMapTopic(*member)) return true;
  return false;
}

}  // namespace

void CEditorView::BindMindMapLayoutCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnMindMapDirection, this, CommandIds::kMindMapDirection);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapConnectorStyle, this, CommandIds::kMindMapConnectorStyle);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapConnectorStyle, this, CommandIds::kMindMapConnectorStyle);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapNumbering, this, CommandIds::kMindMapNumbering);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapNumbering, this, CommandIds::kMindMapNumbering);
  // Range binding relies on the ids running from the reset command to kMindMapSubWider with the
  // four steps between. The update range below starts one command later, at kMindMapMainNarrower,
  // so the reset gets no enabling from it.
  Bind(wxEVT_MENU, &CEditorView::OnMindMapSpacing, this, CommandIds::kMindMapSpacingReset,
       CommandIds::kMindMapSubWider);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapSpacing, this, CommandIds::kMindMapMainNarrower,
       CommandIds::kMindMapSubWider);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapLockConnectors, this, CommandIds::kMindMapLockConnectors);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapLockConnectors, this, CommandIds::kMindMapLockConnectors);
  Bind(wxEVT_MENU, &CEditorView::OnMindMapTheme, this, CommandIds::kMindMapThemeGallery);
}

// An empty area skips only the shape repaint; the tool's control points and the page breaks are
// still brought up to date, as a layout change may have moved topics or grown the drawing.
void CEditorView::RepaintMindMapChange(const RectF& area) {
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  if (!area.IsEmptyArea()) ViewInvalidateShapes(area, true, true, false);
  if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
}

// The event's integer is the gallery item. Item 6 gives mmLytHangRight, while 7 or a negative
// number is refused before the table is read.
void CEditorView::OnMindMapDirection(wxCommandEvent& event) {
  ShowHelpTopic("arrangementdir.htm");
  DGPage* page = GetActivePage();
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  const int item = event.GetInt();
  if (!page || !active || item < 0 || item >= static_cast<int>(kDirections.size())) return;
  const RectF area = MindMapLayoutEdit::SetDirection(*page, *active, kDirections[item]);
  // An empty area is taken as no change, so neither the page breaks nor the floating buttons are
  // touched.
  if (area.IsEmptyArea()) return;
  RepaintMindMapChange(area);
  // Comes after the repaint step, so the buttons are worked out from the topics' new places.
  m_toolSet.UpdateFloatButtons({0, 0}, false);
}

void CEditorView::OnMindMapConnectorStyle(wxCommandEvent& event) {
  ShowHelpTopic("connectorstyle.htm");
  DGPage* page = GetActivePage();
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  const int item = event.GetInt();
  if (!page || !active || item < 0 || item >= static_cast<int>(kConnectorStyles.size())) return;
  const RectF area =
      MindMapLayoutEdit::SetConnectorStyle(*page, *active, static_cast<eFlexoStyle>(kConnectorStyles[item]));
  // Only the shapes are repainted here; unlike a direction change, the control points and page
  // breaks are left alone.
  if (!area.IsEmptyArea()) ViewInvalidateShapes(area, true, true, false);
}

// Enabled only when the selection holds a topic. The handler itself checks just for a page, a
// selection and a valid item.
void CEditorView::OnUpdateMindMapConnectorStyle(wxUpdateUIEvent& event) {
  event.Enable(m_pEditorDoc && HoldsTopic(GetActiveObj()));
}

void CEditorView::OnMindMapNumbering(wxCommandEvent&) {
  ShowHelpTopic("numbering.htm");
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  if (!page) return;
  // The result is passed on even when empty, so control points and page breaks are refreshed after
  // every toggle.
  RepaintMindMapChange(MindMapLayoutEdit::ToggleNumbering(*page));
}

// Checked only at level -1; a page numbered to any other level shows the command unchecked.
void CEditorView::OnUpdateMindMapNumbering(wxUpdateUIEvent& event) {
  const DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  event.Check(page && page->GetNumbLevel() == kAllNumbers);
}

void CEditorView::OnMindMapSpacing(wxCommandEvent& event) {
  ShowHelpTopic("distance.htm");
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  const TopicSpacingStep* step = TopicSpacingStepOf(event.GetId());
  const bool reset = event.GetId() == CommandIds::kMindMapSpacingReset;
  // Past this test a missing step can only mean the reset, which is why the step is dereferenced
  // only in the other branch below.
  if (!page || (!step && !reset)) return;
  const RectF area = reset ? MindMapLayoutEdit::ResetSpacing(*page)
                           : MindMapLayoutEdit::ChangeSpacing(*page, step->narrower, step->main);
  if (!area.IsEmptyArea()) RepaintMindMapChange(area);
}

void CEditorView::OnUpdateMindMapSpacing(wxUpdateUIEvent& event) {
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  const TopicSpacingStep* step = TopicSpacingStepOf(event.GetId());
  // The order of the tests matters: page and step are proved before the step is read. For
  // kMindMapSubWider the question asked is whether sub topics can move wider, with both flags
  // false.
  event.Enable(page && step && mmManager::mmCanChangeDistance(page, step->narrower, step->main));
}

// The lock is switched on the document, not on a page or the selection, so it needs neither, and
// nothing is repainted here.
void CEditorView::OnMindMapLockConnectors(wxCommandEvent&) {
  if (m_pEditorDoc) MindMapLayoutEdit::ToggleConnectorLock(*m_pEditorDoc);
}

void CEditorView::OnUpdateMindMapLockConnectors(wxUpdateUIEvent& event) {
  // Read afresh from the document's settings, so the check mark follows the lock however it was
  // changed.
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().mmLockCon);
}
