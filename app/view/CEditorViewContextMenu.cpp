// The drawing view's context menus. While the frame fills the screen the
// release shows the menu of the show. Otherwise it first settles
// the selection, or goes to a tool in the middle of an operation, then
// shows the library's shape menu for a selection and its page menu for
// none, with the entries that depend on what lies under the pointer added
// at the top. The shape menu runs the view's command chosen; the page menu
// only the few commands it offers.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/ContextMenu.h"
#include "app/view/MindMapThemeMenuEntry.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "app/view/events/MiniToolbarEvent.h"
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/ArrangeEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/TopicRow.h"

namespace {

// Menus of the language library.
constexpr unsigned kPageMenu = 202;
constexpr unsigned kShapeMenu = 453;
constexpr unsigned kGanttTaskMenu = 803;
constexpr unsigned kGanttColumnMenu = 804;
// The mini toolbar's commands, in order: font face and size, bold, italic,
// underline, font colour, text position, bullets, format painter,
// protection, fill and line colours, line weight, dash and arrows.
constexpr int kProtectionButton = 30108;
constexpr int kMiniToolbarCommands[] = {
    CommandIds::kTextFontFace,
    CommandIds::kTextFontSize,
    CommandIds::kTextBold,
    CommandIds::kTextItalic,
    CommandIds::kTextUnderline,
    CommandIds::kFontColorButton,
    CommandIds::kTextPositionGallery,
    CommandIds::kBulletGallery,
    CommandIds::kFormatPainter,
    kProtectionButton,
    CommandIds::kFillColorButton,
    CommandIds::kLineColorButton,
    CommandIds::kLineWeightGallery,
    CommandIds::kLineDashGallery,
    CommandIds::kArrowGallery,
};
// A topic's entries, a zero command closing a group: a topic beside it, a
// sub-topic below it and several sub-topics; the direction and connector
// style of its branch, each a palette of its gallery's items, and the
// page's mind-map theme (its palette the themes offered); a picture
// put into it and the sub-menu of where its pictures sit; each with the
// text of its entry. The central topic has no sub-topic entry: a topic
// beside it docks below it already.
struct TopicEntry {
  int command;
  unsigned text;
  bool central;
  unsigned submenu;
  std::span<const unsigned> palette;
};
// The library's menu of where a topic's pictures sit.
constexpr unsigned kPicturePlaceMenu = 1284;
// The texts of the direction gallery's items (balanced, tree left and
// right, tree down, hanging both ways, left and right) and of the
// connector style gallery's (the theme's own, straight, curved, S-curved,
// elbow and rounded elbow).
constexpr unsigned kDirectionItems[] = {708, 709, 710, 711, 712, 752, 753};
constexpr unsigned kConnectorStyleItems[] = {750, 713, 714, 715, 716, 751};
constexpr std::array<TopicEntry, 11> kTopicEntries = {{
    {CommandIds::kInsertTopic, 695, true, 0, {}},
    {CommandIds::kInsertSubtopic, 696, false, 0, {}},
    {CommandIds::kAddMultipleTopics, 778, true, 0, {}},
    {0, 0, true, 0, {}},
    {CommandIds::kMindMapDirection, 698, true, 0, kDirectionItems},
    {CommandIds::kMindMapConnectorStyle, 699, true, 0, kConnectorStyleItems},
    {CommandIds::kMindMapThemeGallery, 0, true, 0, {}},
    {0, 0, true, 0, {}},
    {CommandIds::kInsertTopicPicture, 4546, true, 0, {}},
    {0, 0, true, kPicturePlaceMenu, {}},
    {0, 0, true, 0, {}},
}};

std::vector<std::wstring> PaletteTexts(std::span<const unsigned> items) {
  std::vector<std::wstring> texts;
  for (const unsigned text : items) texts.push_back(LoadResString(text));
  return texts;
}
// A connector's kinds, each with the text of its entry.
constexpr std::array<std::pair<int, unsigned>, 3> kConnectorEntries = {{
    {CommandIds::kConnectorRightAngle, 4179},
    {CommandIds::kConnectorCurved, 4178},
    {CommandIds::kConnectorStraight, 4177},
}};
// The entries of an org-chart member, each with the text of its entry; a
// zero command stands for a separator.
constexpr std::array<std::pair<int, unsigned>, 10> kOrgChartEntries = {{
    {CommandIds::kOrgAddSubordinate, 4569},
    {CommandIds::kOrgAddColleague, 4570},
    {CommandIds::kOrgAddAssistant, 4571},
    {0, 0},
    {CommandIds::kOrgLayoutStyleGallery, 4575},
    {CommandIds::kOrgDisplayOptions, 4638},
    {0, 0},
    {CommandIds::kOrgMoveEarlier, 4608},
    {CommandIds::kOrgMoveLater, 4609},
    {0, 0},
}};
// What the page menu runs when chosen, as ranges; any other entry does
// nothing.
constexpr std::array<std::pair<int, int>, 11> kPageMenuCommands = {{
    {CommandIds::kReleaseSelectLock, CommandIds::kReleaseSelectLock},
    {1257, 1257},
    {CommandIds::kFitPageToDrawing, CommandIds::kFitPageToDrawing},
    {CommandIds::kCenterDrawing, CommandIds::kCenterDrawing},
    {CommandIds::kCompressFile, CommandIds::kCompressFile},
    {4467, 4467},
    {CommandIds::kSelectAllLines, CommandIds::kSelectAllShapes},
    {9000, 9004},
    {30815, 30815},
    {32870, CommandIds::kSnapToggle},
    {CommandIds::kEditPasteHere, CommandIds::kEditPasteHere},
}};

bool IsPageMenuCommand(int id) {
  return std::any_of(kPageMenuCommands.begin(), kPageMenuCommands.end(),
                     [id](const std::pair<int, int>& range) { return id >= range.first && id <= range.second; });
}

bool IsSelectLocked(DGItem& item) {
  const DGGroup* group = item.ObjToGroup();
  return item.IsLockFlag(DGProtectionSheetU::kLockSelect) || (group && group->IsGrpLockSelect());
}

// The groups that depend on the item, top to bottom, each closed by a
// separator: with the floating buttons hidden, expand or collapse of its
// branch, its hyperlinks and its actions; the commands of its diagram
// kind: for an org-chart member, shapes added and its layout; for a
// mind-map topic, the topics added beside or below it, a picture put into
// it and where its pictures sit; for a picture in a topic, where it sits;
// for a connector, its kinds; the end of its drill, or the drill into it.
std::vector<ContextMenu::Entry> ShapeEntries(DGItem& item, const std::optional<ContextMenu::Entry>& mindMapThemes) {
  std::vector<ContextMenu::Entry> entries;
  const auto closeGroup = [&entries](size_t start) {
    if (entries.size() > start) entries.push_back({0, {}});
  };
  const auto addAlone = [&entries](int id, unsigned text) {
    entries.push_back({id, LoadResString(text)});
    entries.push_back({0, {}});
  };
  if (GetGlobalConfig().HideFloatButton) {
    if (item.IsToggler())
      addAlone(CommandIds::kExpandBranch, TextIds::Steps::kExpand);
    else if (item.CanToggle())
      addAlone(CommandIds::kCollapseBranch, TextIds::View::kCollapseText);
    const DGHyperLinkSheet& links = item.GetHyperLinkSheet();
    const int linkRows = std::min(links.GetCount(), CommandIds::kFollowLinkLast - CommandIds::kFollowLinkFirst + 1);
    size_t start = entries.size();
    for (int row = 0; row < linkRows; ++row)
      if (!links.GetAt(row)->Invisible)
        entries.push_back({CommandIds::kFollowLinkFirst + row, links.GetAt(row)->Description});
    closeGroup(start);
    const DGActionSheet& actions = item.GetActionSheet();
    const int actionRows = std::min(actions.GetCount(), CommandIds::kRunActionLast - CommandIds::kRunActionFirst + 1);
    start = entries.size();
    for (int row = 0; row < actionRows; ++row) {
      const DGAction& action = *actions.GetAt(row);
      if (action.IsVisible())
        entries.push_back({CommandIds::kRunActionFirst + row, UTF8ToWCS(action.Menu.ResultStringU8())});
    }
    closeGroup(start);
  }
  if (ShapeKinds::Of(item) == ShapeKinds::kOrgChartShape)
    for (const auto& [id, text] : kOrgChartEntries) entries.push_back({id, id ? LoadResString(text) : std::wstring()});
  if (ShapeKinds::IsMindMapTopic(item)) {
    const bool central = ShapeKinds::Of(item) == ShapeKinds::kCentralTopic;
    for (const TopicEntry& entry : kTopicEntries)
      if (entry.command == CommandIds::kMindMapThemeGallery) {
        if (mindMapThemes) entries.push_back(*mindMapThemes);
      } else if (entry.central || !central) {
        entries.push_back({entry.command, entry.text ? LoadResString(entry.text) : std::wstring(), entry.submenu,
                           PaletteTexts(entry.palette)});
      }
  } else if (ShapeKinds::Of(item) == ShapeKinds::kShapeInTopic && item.GetMiscSheet().IsMiscFlag(kMiscSizedIntoTopic)) {
    entries.push_back({0, {}, kPicturePlaceMenu});
    entries.push_back({0, {}});
  }
  if (item.ObjToConnectLine()) {
    for (const auto& [id, text] : kConnectorEntries) entries.push_back({id, LoadResString(text)});
    entries.push_back({0, {}});
  }
  if (item.IsDriller())
    addAlone(CommandIds::kEndDrill, TextIds::View::kEndDrillText);
  else if (item.CanDrill())
    addAlone(CommandIds::kDrillBranch, TextIds::View::kDrillText);
  return entries;
}

}  // namespace

void CEditorView::BindContextMenuCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnReleaseSelectLock, this, CommandIds::kReleaseSelectLock);
}

void CEditorView::OnRightUp(wxMouseEvent& event) {
  m_lastRightClick = {event.GetX(), event.GetY()};
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  if (pending.clickToPlace) {
    pending.xml.clear();
    pending.clickToPlace = false;
  } else if (m_pEditorDoc) {
    ShowShapeContextMenu(MouseKeysOf(event), {event.GetX(), event.GetY()});
  }
  event.Skip();
}

bool CEditorView::ShowShapeContextMenu(unsigned mouseKeys, Gdiplus::Point client) {
  if (IsFullScreenShown()) {
    if (!m_pEditorDoc) return false;
    ShowFullScreenMenu(client);
    return true;
  }
  const Gdiplus::PointF point = ClientToPage(client);
  if (DGTool* tool = m_toolSet.GetActiveTool()) {
    if (tool->GetOperateState() != kOperateReady) {
      tool->RButtonUp(point, ToolKeyState(mouseKeys));
      return true;
    }
    if (ActiveClipFrame()) return true;
    SettleSelection(*tool, point);
  }
  if (DGItem* item = GetActiveObj())
    ShowShapeMenu(*item, client);
  else
    ShowPageMenu(point, client);
  return true;
}

// A press on the selection keeps it; elsewhere the item under the pointer
// is selected, or nothing. In a Gantt chart the press also picks the task
// under it, unless it lies on a task already selected, so the task menu
// acts on what the user pointed at.
void CEditorView::SettleSelection(DGTool& tool, Gdiplus::PointF point) {
  DGItem* active = tool.GetActiveObj();
  if (active && active->IsPtOnObj(point, false)) {
    if (DGGantt* gantt = active->ObjToGantt()) SelectGanttTaskAt(*gantt, point);
    return;
  }
  tool.SelectObject(tool.GetTopObjectAt(point, 0));
  if (DGItem* selected = tool.GetActiveObj())
    if (DGGantt* gantt = selected->ObjToGantt()) SelectGanttTaskAt(*gantt, point);
  ViewInvalidateClient(kRepaintOverlay, true, false);
  if (HasCapture()) ReleaseMouse();
}

void CEditorView::SelectGanttTaskAt(DGGantt& gantt, Gdiplus::PointF point) {
  gantt.EndEditCell();
  const DGGanttTask* task = gantt.GetTaskByPos(point, false);
  if (task && task->IsSelected()) return;
  gantt.SelectTask(point, false);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

void CEditorView::ShowShapeMenu(DGItem& item, Gdiplus::Point client) {
  if (const DGGantt* gantt = item.ObjToGantt()) {
    ContextMenu menu(gantt->GetSelectedCol() ? kGanttColumnMenu : kGanttTaskMenu);
    menu.UpdateStates(*this);
    if (const int command = ChooseBesideMiniToolbar(menu, client)) RunCommand(command);
    return;
  }
  ContextMenu menu(kShapeMenu);
  const bool topic = ShapeKinds::IsMindMapTopic(item);
  menu.InsertAtTop(ShapeEntries(item, topic ? MindMapThemeMenuEntry(AskMindMapThemes(true)) : std::nullopt));
  menu.UpdateStates(*this);
  if (const int command = ChooseBesideMiniToolbar(menu, client)) RunCommand(command, menu.ChosenItem());
}

int CEditorView::ChooseBesideMiniToolbar(ContextMenu& menu, Gdiplus::Point client) {
  int chosen = 0;
  const auto show = [&] { chosen = menu.Choose(*this, {client.X, client.Y}); };
  MiniToolbarEvent toolbar(kMiniToolbarCommands, ClientToScreen(wxPoint(client.X, client.Y)), show);
  TellTopLevelWindow(toolbar);
  if (!toolbar.answered) show();
  return chosen;
}

// A shape locked against selection under the pointer is offered to be
// released; the view keeps its ID for the command.
void CEditorView::ShowPageMenu(Gdiplus::PointF point, Gdiplus::Point client) {
  ContextMenu menu(kPageMenu);
  DGTool* tool = m_toolSet.GetActiveTool();
  DGItem* under = tool ? tool->GetTopObjectAt(point, kSelectLocked) : nullptr;
  m_selectLockedUnderMenu = under && IsSelectLocked(*under) ? under->GetID() : 0;
  if (m_selectLockedUnderMenu != 0)
    menu.InsertAtTop({{CommandIds::kReleaseSelectLock, LoadResString(TextIds::View::kReleaseSelectLockText)}});
  menu.UpdateStates(*this);
  if (const int command = menu.Choose(*this, {client.X, client.Y}); IsPageMenuCommand(command)) RunCommand(command);
}

// The release is a step of its own, so undo locks the shape again.
void CEditorView::OnReleaseSelectLock(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  DGObject* found = page && m_selectLockedUnderMenu != 0 ? page->GetObjectByID(m_selectLockedUnderMenu) : nullptr;
  DGItem* item = found ? found->ObjToItem() : nullptr;
  if (!item) return;
  ArrangeEdit::ReleaseSelectLock(*item);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectObject(item);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}
