// The drawing-tool buttons and the display check boxes of the drawing view:
// a tool command makes one of the tool set's tools active, with the kind
// of object it draws where one tool draws several, a display
// command toggles a setting of the document or of the program and repaints.
// The panning tool's button switches between it and the selection tool.
// No tool changes while the active one is in the middle of a drag.
#include <optional>

#include <wx/event.h>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CSelectTypeDlg.h"
#include "app/view/events/HelpTopicEvent.h"
#include "app/view/ruler/DGRuler.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"
#include "model/tools/DGConnectLineTool.h"
#include "model/tools/DGDMShapesTool.h"
#include "model/tools/DGLineTool.h"
#include "model/tools/DGTool.h"

namespace {

// A sub type has meaning only together with its tool type. The two selection values go with
// eToolSelect, 11 with eToolConnectLine and 12 with eToolLine, as the rows of the table below pair
// them.
constexpr DGTool_Sub_Type kSingleSelection = 0;
constexpr DGTool_Sub_Type kMultipleSelection = 1;
constexpr DGTool_Sub_Type kStraightConnector = 11;
constexpr DGTool_Sub_Type kCurveLine = 12;
// The two snapping bits of the program's settings the snap button turns
// on and off together.
constexpr unsigned kSnapToggleBits = 0x4 | 0x8;
// Repaint levels: the page with the tool's overlay, and the whole page
// with its grid and guides.
constexpr unsigned kRepaintOverlay = 2;
// The grid, guide and page break toggles need this level, while a change of tool asks only for the
// overlay level.
constexpr unsigned kRepaintGrid = 4;

// One row ties a menu command to a tool. OnToolCommand reads it to activate the tool, and
// OnUpdateToolCommand reads the same row to decide whether the button is checked, so the two
// cannot disagree about what a command stands for.
struct ToolCommand {
  int command;
  DGTool_Type type;
  // The sub type the command sets; none for a tool without one.
  std::optional<DGTool_Sub_Type> subType;
  // The page of the context help that explains the tool.
  const char* helpTopic;
};
// Binding and lookup both run from this table, so a row is enough to wire up a further button of
// this kind. A command may appear only once, because the lookup stops at the first match. Tool
// types may repeat: the eight figure commands share eToolDMShapes and differ only in sub type.
constexpr ToolCommand kToolCommands[] = {
    {CommandIds::kSelectTool, eToolSelect, kSingleSelection, "select.htm"},
    {CommandIds::kMultipleSelectTool, eToolSelect, kMultipleSelection, "multipleselect.htm"},
    {CommandIds::kStraightConnectorTool, eToolConnectLine, kStraightConnector, "straightconnector.htm"},
    {CommandIds::kRightAngleConnectorTool, eToolConnectLine, DGConnectLineTool::kSubRightAngle,
     "rightangleconnector.htm"},
    {CommandIds::kCurvedConnectorTool, eToolConnectLine, DGConnectLineTool::kSubCurved, "curvedconnector.htm"},
    {CommandIds::kConnectionPointTool, eToolConnectAnchor, std::nullopt, "connectionpoints.htm"},
    {CommandIds::kRectangleTool, eToolRect, std::nullopt, "recttool.htm"},
    {CommandIds::kTextTool, eToolText, std::nullopt, "addtext.htm"},
    {CommandIds::kTextBlockTool, eToolTextBlock, std::nullopt, "textblock.htm"},
    {CommandIds::kFreeformTool, eToolFreeLine, std::nullopt, "freeform.htm"},
    {CommandIds::kEllipseTool, eToolEllipse, std::nullopt, "ovaltool.htm"},
    {CommandIds::kCropTool, eToolClip, std::nullopt, "crop.htm"},
    {CommandIds::kLineTool, eToolLine, kLineToolStraight, "linetool.htm"},
    {CommandIds::kCurveTool, eToolLine, kCurveLine, "linetool.htm"},
    {CommandIds::kRelationshipTool, eToolLine, DGLineTool::kSubRelationship, "relationship.htm"},
    {CommandIds::kPenTool, eToolDMPen, std::nullopt, "pen.htm"},
    {CommandIds::kPencilTool, eToolDMPencil, std::nullopt, "pencil.htm"},
    {CommandIds::kMoveVertexTool, eToolDMVertex, std::nullopt, "moveanchor.htm"},
    {CommandIds::kAddVertexTool, eToolDMAddVertex, std::nullopt, "addanchor.htm"},
    {CommandIds::kDeleteVertexTool, eToolDMReduceVertex, std::nullopt, "deleteanchor.htm"},
    {CommandIds::kConvertVertexTool, eToolDMInterpolate, std::nullopt, "convertpath.htm"},
    {CommandIds::kFigureLineTool, eToolDMShapes, DGDMShapesTool::kFigureLine, "line.htm"},
    {CommandIds::kFigureArcTool, eToolDMShapes, DGDMShapesTool::kFigureArc, "arc.htm"},
    {CommandIds::kFigureRectTool, eToolDMShapes, DGDMShapesTool::kFigureRect, "rect.htm"},
    {CommandIds::kFigureRoundRectTool, eToolDMShapes, DGDMShapesTool::kFigureRoundRect, "rounded.htm"},
    {CommandIds::kFigureEllipseTool, eToolDMShapes, DGDMShapesTool::kFigureEllipse, "ellipse.htm"},
    {CommandIds::kFigurePolygonTool, eToolDMShapes, DGDMShapesTool::kFigurePolygon, "polygon.htm"},
    {CommandIds::kFigureStarTool, eToolDMShapes, DGDMShapesTool::kFigureStar, "star.htm"},
    {CommandIds::kFigureHelixTool, eToolDMShapes, DGDMShapesTool::kFigureHelix, "spiral.htm"},
};

// The result points into the constant table, so it stays valid for the whole run and nobody owns
// it. It is null for a command without a row, which both callers test for.
const ToolCommand* ToolCommandOf(int command) {
  for (const ToolCommand& entry : kToolCommands)
    if (entry.command == command) return &entry;
  return nullptr;
}

}  // namespace

void CEditorView::BindToolCommands() {
  // All rows share one pair of handlers, which find their row again from the event's id. The
  // commands bound after the loop have handlers of their own and must stay out of the table.
  for (const ToolCommand& entry : kToolCommands) {
    Bind(wxEVT_MENU, &CEditorView::OnToolCommand, this, entry.command);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateToolCommand, this, entry.command);
  }
  Bind(wxEVT_MENU, &CEditorView::OnSelectAllCommand, this, CommandIds::kSelectAllTool);
  Bind(wxEVT_MENU, &CEditorView::OnSelectByType, this, CommandIds::kSelectByType);
  Bind(wxEVT_MENU, &CEditorView::OnFormatPainter, this, CommandIds::kFormatPainter);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateFormatPainter, this, CommandIds::kFormatPainter);
  Bind(wxEVT_MENU, &CEditorView::OnPanTool, this, CommandIds::kPanTool);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdatePanTool, this, CommandIds::kPanTool);
  Bind(wxEVT_MENU, &CEditorView::OnViewGrid, this, CommandIds::kViewGrid);
  Bind(wxEVT_MENU, &CEditorView::OnViewGuides, this, CommandIds::kViewGuides);
  Bind(wxEVT_MENU, &CEditorView::OnSnapToggle, this, CommandIds::kSnapToggle);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateViewGrid, this, CommandIds::kViewGrid);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateViewGuides, this, CommandIds::kViewGuides);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateSnapToggle, this, CommandIds::kSnapToggle);
  Bind(wxEVT_MENU, &CEditorView::OnViewRuler, this, CommandIds::kViewRuler);
  Bind(wxEVT_MENU, &CEditorView::OnViewPageBreaks, this, CommandIds::kViewPageBreaks);
  Bind(wxEVT_MENU, &CEditorView::OnFloatButtons, this, CommandIds::kViewFloatButtons);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateViewRuler, this, CommandIds::kViewRuler);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateViewPageBreaks, this, CommandIds::kViewPageBreaks);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateFloatButtons, this, CommandIds::kViewFloatButtons);
}

void CEditorView::ShowHelpTopic(const wxString& topic) {
  // The topic travels as the event's string, so the view needs no knowledge of what displays it.
  wxCommandEvent shown(EVT_HELP_TOPIC, GetId());
  shown.SetString(topic);
  TellTopLevelWindow(shown);
}

// False both when the active tool is idle and when no tool is active, so a command can still
// activate one in either case. The handlers that switch tools ask this before touching the tool
// set.
bool CEditorView::IsToolBusy() const {
  const DGTool* tool = m_toolSet.GetActiveTool();
  return tool && tool->IsToolOperating();
}

// Whether an object is active is read at the moment of the call, so handlers call this last, after
// their change to the tool or the selection.
void CEditorView::RepaintWithOverlay(unsigned level) {
  ViewInvalidateClient(level, m_toolSet.GetActiveObj() != nullptr, false);
}

void CEditorView::OnToolCommand(wxCommandEvent& event) {
  const ToolCommand* entry = ToolCommandOf(event.GetId());
  if (!entry) return;
  // The help comes before the busy test, so the topic is shown even when a running drag keeps the
  // tool from changing.
  ShowHelpTopic(entry->helpTopic);
  if (IsToolBusy()) return;
  DGTool* tool = m_toolSet.GetTool(entry->type);
  if (!tool) return;
  // Choosing the selection tool again starts its interaction afresh.
  if (entry->type == eToolSelect) tool->SetActive();
  m_toolSet.SetActiveTool(tool);
  // The kind is set after activation, and a tool without one is left as it is. For example,
  // kCurveTool activates eToolLine and then sets 12, the value OnUpdateToolCommand compares to
  // check the curve button.
  if (entry->subType) tool->SetToolSubType(*entry->subType);
  RepaintWithOverlay(kRepaintOverlay);
}

void CEditorView::OnUpdateToolCommand(wxUpdateUIEvent& event) {
  const ToolCommand* entry = ToolCommandOf(event.GetId());
  const DGTool* tool = m_toolSet.GetActiveTool();
  // Once this is true, tool is known not to be null. The sub type comparison below relies on that,
  // as its && skips the call when checked is false.
  bool checked = entry && tool && tool->GetToolsType() == entry->type;
  // The selection tool's button alone shows it; every other tool with
  // several kinds checks only its current kind's button.
  if (entry && entry->type == eToolSelect)
    checked = checked && entry->command == CommandIds::kSelectTool;
  else if (entry && entry->subType)
    checked = checked && tool->GetToolSubType() == entry->subType;
  // With the right angle connector active, the three connector buttons all match by type, but only
  // the one with the equal sub type stays checked. After kMultipleSelectTool it is the kSelectTool
  // button that is checked.
  event.Check(checked);
}

void CEditorView::OnSelectAllCommand(wxCommandEvent& /*event*/) {
  if (!IsToolBusy()) SelectAll();
}

void CEditorView::OnSelectByType(wxCommandEvent& /*event*/) {
  if (IsToolBusy()) return;
  ShowHelpTopic("selectbytype.htm");
  // The dialog works on this view through the reference, and ShowModal returns only when it is
  // closed, so a local object is enough.
  CSelectTypeDlg dialog(this, *this);
  dialog.ShowModal();
}

void CEditorView::OnFormatPainter(wxCommandEvent& /*event*/) {
  if (IsToolBusy()) return;
  m_toolSet.SetActiveTool(eToolStyleBrush);
  RepaintWithOverlay(kRepaintOverlay);
}

void CEditorView::OnUpdateFormatPainter(wxUpdateUIEvent& event) {
  const DGItem* active = m_toolSet.GetActiveObj();
  const DGTool* tool = m_toolSet.GetActiveTool();
  // The painter needs an active object to take a style from, and one of type eObjClip does not
  // count. The null test comes first because the type is read through the pointer.
  event.Enable(active && active->GetObjectType() != eObjClip);
  event.Check(tool && tool->GetToolsType() == eToolStyleBrush);
}

// Shared by the command and its check mark, so a checked button is exactly one whose next click
// leaves panning.
bool CEditorView::IsPanToolActive() const {
  const DGTool* tool = m_toolSet.GetActiveTool();
  return tool && tool->GetToolsType() == eToolMovePage;
}

void CEditorView::OnPanTool(wxCommandEvent& /*event*/) {
  if (IsToolBusy()) return;
  // Leaving the pan tool leads to the selection tool and not to the tool used before: rectangle,
  // pan, pan ends in selection.
  m_toolSet.SetActiveTool(IsPanToolActive() ? eToolSelect : eToolMovePage);
  RepaintWithOverlay(kRepaintOverlay);
}

void CEditorView::OnUpdatePanTool(wxUpdateUIEvent& event) {
  event.Enable(GetActivePage() != nullptr);
  event.Check(IsPanToolActive());
}

void CEditorView::OnViewGrid(wxCommandEvent& /*event*/) {
  if (!m_pEditorDoc) return;
  // A reference into the document's settings, so flipping it changes the document's own value with
  // nothing to write back.
  bool& shown = m_pEditorDoc->GetDocConfig().ShowGrid;
  shown = !shown;
  RepaintWithOverlay(kRepaintGrid);
}

void CEditorView::OnViewGuides(wxCommandEvent& /*event*/) {
  if (!m_pEditorDoc) return;
  // A hidden guide cannot stay selected.
  DGItem* active = m_toolSet.GetActiveObj();
  DGTool* tool = m_toolSet.GetActiveTool();
  // This happens before the flag flips and the repaint runs. Only a selected guide is dropped; a
  // selection of another object survives the toggle.
  if (active && active->ObjToGuideLine() && tool) tool->SelectObject(nullptr);
  bool& shown = m_pEditorDoc->GetDocConfig().ShowGuideline;
  shown = !shown;
  RepaintWithOverlay(kRepaintGrid);
}

void CEditorView::OnSnapToggle(wxCommandEvent& /*event*/) {
  unsigned& flags = GetGlobalConfig().SnapFlags;
  // One set bit already counts as on, so mixed states are cleared first. Flags of 0x5 hold only
  // 0x4 of the pair and become 0x1; the next click gives 0xD. The bits outside the mask keep their
  // values.
  if (flags & kSnapToggleBits)
    flags &= ~kSnapToggleBits;
  else
    flags |= kSnapToggleBits;
}

void CEditorView::OnUpdateViewGrid(wxUpdateUIEvent& event) {
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().ShowGrid);
}

void CEditorView::OnUpdateViewGuides(wxUpdateUIEvent& event) {
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().ShowGuideline);
}

void CEditorView::OnUpdateSnapToggle(wxUpdateUIEvent& event) {
  // The same test as in OnSnapToggle: either bit checks the button, so clicking a checked button
  // turns snapping off.
  event.Check((GetGlobalConfig().SnapFlags & kSnapToggleBits) != 0);
}

// The document keeps the setting; the frame's ruler panes show it.
void CEditorView::OnViewRuler(wxCommandEvent& /*event*/) {
  if (!m_pEditorDoc) return;
  bool& shown = m_pEditorDoc->GetDocConfig().ShowRuler;
  shown = !shown;
  // The setting changes even when the view has no rulers to show or hide.
  if (m_pRulers) m_pRulers->ShowRulers(shown);
}

void CEditorView::OnViewPageBreaks(wxCommandEvent& /*event*/) {
  if (!m_pEditorDoc) return;
  bool& shown = m_pEditorDoc->GetDocConfig().ShowPageBreak;
  shown = !shown;
  RepaintWithOverlay(kRepaintGrid);
}

// The buttons around the pointer come or go at once.
void CEditorView::OnFloatButtons(wxCommandEvent& /*event*/) {
  // The stored flag says hidden, the opposite of what the check box shows, so OnUpdateFloatButtons
  // negates it.
  bool& hidden = GetGlobalConfig().HideFloatButton;
  hidden = !hidden;
  const DGTool* tool = m_toolSet.GetActiveTool();
  // A menu command carries no pointer position, so the active tool's point is used, or a negative
  // one when there is no tool.
  const Gdiplus::PointF point = tool ? tool->GetNowPoint() : Gdiplus::PointF(-100, -100);
  // The flag must already be flipped here, so that the buttons and then the hover hit are worked
  // out for the new setting at the same point.
  m_toolSet.UpdateFloatButtons(point, false);
  m_toolSet.GetHoverHit(point);
  // The second argument is fixed to true instead of going through RepaintWithOverlay, so it does
  // not depend on an object being active.
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

void CEditorView::OnUpdateViewRuler(wxUpdateUIEvent& event) {
  // Without a document the box is unchecked, matching OnViewRuler, which then does nothing.
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().ShowRuler);
}

void CEditorView::OnUpdateViewPageBreaks(wxUpdateUIEvent& event) {
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().ShowPageBreak);
}

void CEditorView::OnUpdateFloatButtons(wxUpdateUIEvent& event) { event.Check(!GetGlobalConfig().HideFloatButton); }
