/*
 * Runs a keyboard mode over the ribbon as a small state machine. OnCharHook takes the keys and
 * gives letters to Type; the chooser narrows the current targets until one is chosen, and that
 * target's stored action runs a command or shows the next level. Enter replaces the targets, the
 * chooser and the labels together, because the chooser answers with indexes into m_targets. End
 * empties all three, and a resized frame or a changed page leads there too.
 */
#include "app/frame/RibbonKeyTipMode.h"

#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <cctype>
#include <set>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/ExpandedPanelFocus.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonOwnElements.h"
#include "app/frame/ribbon/RibbonTabBar.h"
#include "app/shell/CEditorApp.h"

namespace {

wxRect ScreenRectOf(const wxWindow& window, wxRect rect) {
  rect.SetPosition(window.ClientToScreen(rect.GetPosition()));
  return rect;
}

// The index in this list is matched with a tip's panel number, so the page's panels must be in the
// order in which the category's tips number them.
std::vector<wxRibbonPanel*> KeyTipPanelsOf(wxRibbonPage& page) {
  std::vector<wxRibbonPanel*> panels;
  for (wxWindow* child : page.GetChildren())
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child)) panels.push_back(panel);
  return panels;
}

// A command the update handlers switch off does not run from its tip, as
// it would not from a click.
bool IsCommandEnabled(wxWindow& frame, int commandId) {
  // Asks the handlers as an idle update would. If none of them sets an enabled state, the command
  // counts as enabled.
  wxUpdateUIEvent update(commandId);
  update.SetEventObject(&frame);
  frame.ProcessWindowEvent(update);
  return !update.GetSetEnabled() || update.GetEnabled();
}

// The event starts at the bar and, being a command event, travels up to the parents' handlers as
// that of a real click does.
void SendButtonBarEvent(wxRibbonButtonBar& bar, wxEventType type, int commandId) {
  wxRibbonButtonBarEvent event(type, commandId, &bar, bar.GetItemById(commandId));
  event.SetEventObject(&bar);
  bar.ProcessWindowEvent(event);
}

// Without an art provider the whole panel stands in for its launcher button.
wxRect LauncherRect(wxRibbonPanel& panel) {
  wxClientDC dc(&panel);
  const wxRect whole(wxPoint(), panel.GetSize());
  wxRibbonArtProvider* art = panel.GetArtProvider();
  return ScreenRectOf(panel, art ? art->GetPanelExtButtonArea(dc, &panel, whole) : whole);
}

}  // namespace

RibbonKeyTipMode::RibbonKeyTipMode(CMainFrame& frame, RibbonTabBar& ribbon) : m_frame(frame), m_ribbon(ribbon) {
  m_frame.Bind(wxEVT_CHAR_HOOK, &RibbonKeyTipMode::OnCharHook, this);
  m_frame.Bind(wxEVT_SIZE, &RibbonKeyTipMode::OnLeavingEvent, this);
  m_ribbon.Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, &RibbonKeyTipMode::OnLeavingEvent, this);
}

// The bound handlers point to this object, so they have to go before it does, and the frame and
// the tab bar must outlive it.
RibbonKeyTipMode::~RibbonKeyTipMode() {
  WatchKeysOf(nullptr);
  m_frame.Unbind(wxEVT_CHAR_HOOK, &RibbonKeyTipMode::OnCharHook, this);
  m_frame.Unbind(wxEVT_SIZE, &RibbonKeyTipMode::OnLeavingEvent, this);
  m_ribbon.Unbind(wxEVT_RIBBONBAR_PAGE_CHANGED, &RibbonKeyTipMode::OnLeavingEvent, this);
}

void RibbonKeyTipMode::OnLeavingEvent(wxEvent& event) {
  End();
  event.Skip();
}

// The tips are on when there is no application object to ask.
bool RibbonKeyTipMode::Enabled() const {
  CEditorApp* app = CEditorApp::Get();
  return !app || app->GetAppearance().ShowKeyTips != 0;
}

void RibbonKeyTipMode::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Function keys and the like have codes above 127; they are kept from isalnum, whose argument
  // must fit an unsigned char.
  const bool letter = key < 128 && std::isalnum(key);
  if (!IsShown()) {
    if (!Enabled()) return event.Skip();
    // Alt alone shows the tabs' tips; Alt with a letter types it at once.
    if (key == WXK_ALT && !(event.GetModifiers() & ~wxMOD_ALT)) return ShowTabTips();
    if (letter && event.GetModifiers() == wxMOD_ALT) {
      ShowTabTips();
      return Type(static_cast<char>(key));
    }
    return event.Skip();
  }
  if (key == WXK_ESCAPE) return Back();
  if (letter) return Type(static_cast<char>(key));
  // A modifier pressed while tips are up is swallowed and changes nothing. The keys that get past
  // this line end the mode and still go on to their usual receiver.
  if (key == WXK_ALT || key == WXK_SHIFT || key == WXK_CONTROL) return;
  End();
  event.Skip();
}

void RibbonKeyTipMode::ShowTabTips() {
  std::vector<Target> targets;
  for (size_t n = 0; n < m_ribbon.GetPageCount(); ++n) {
    wxRibbonPage* page = m_ribbon.GetPage(static_cast<int>(n));
    const RibbonCategorySpec* spec = m_frame.GetCategorySpec(*page);
    const std::string keys = page == m_frame.GetFileTab() ? std::string(kApplicationButtonKeyTip)
                             : spec                       ? std::string(spec->keyTip)
                                                          : std::string();
    const wxRect tab = m_ribbon.GetTabRect(n);
    // A page without letters, or one whose tab takes up no room, gets no tip.
    if (keys.empty() || tab.IsEmpty()) continue;
    targets.push_back({keys, ScreenRectOf(m_ribbon, tab), [this, page] { ChooseTab(*page); }});
  }
  // The look button stands on the tab row beside the tabs.
  const auto lookKeys = FrameKeyTipTable().find(CMainFrame::kLookMenuCommand);
  if (wxWindow* look = m_frame.GetLookMenuButton(); look && look->IsShown() && lookKeys != FrameKeyTipTable().end())
    targets.push_back({lookKeys->second.keys, look->GetScreenRect(), [this] {
                         // Type leaves the mode on at tab level, since choosing a tab normally
                         // leads to more tips. An action that finishes there has to call End
                         // itself, as the file tab's does too.
                         End();
                         m_frame.ShowLookMenu();
                       }});
  Enter(Level::kTabs, std::move(targets));
}

void RibbonKeyTipMode::ChooseTab(wxRibbonPage& page) {
  if (&page == m_frame.GetFileTab()) {
    End();
    return m_frame.ShowBackStage(true);
  }
  // The page is activated before its tips are made: their places are read from its panels, and a
  // page change event sent by this call would end the mode, which has to happen before the new
  // tips and not after.
  m_ribbon.SetActivePage(&page);
  ShowElementTips(page);
}

void RibbonKeyTipMode::ShowElementTips(wxRibbonPage& page) {
  const RibbonCategorySpec* spec = m_frame.GetCategorySpec(page);
  if (!spec) return End();
  const std::vector<wxRibbonPanel*> panels = KeyTipPanelsOf(page);
  // Which tips exist depends on the panels shrunk at this moment, so they are worked out anew each
  // time the level is entered.
  std::set<int> shrunk;
  for (size_t n = 0; n < panels.size(); ++n)
    if (panels[n]->IsMinimised()) shrunk.insert(static_cast<int>(n));
  const std::vector<RibbonKeyTip> all = CategoryKeyTips(*spec);
  const std::vector<RibbonKeyTip> tips = ShownKeyTips(all, shrunk);
  m_targets.clear();
  for (size_t n = 0; n < panels.size(); ++n) {
    std::vector<RibbonKeyTip> ofPanel;
    for (const RibbonKeyTip& tip : tips)
      if (tip.panel == static_cast<int>(n)) ofPanel.push_back(tip);
    AddPanelTargets(*panels[n], ofPanel, ExpandedPanelKeyTips(all, static_cast<int>(n)));
  }
  // Enter takes the list by value, so the move empties m_targets before Enter assigns it again.
  Enter(Level::kElements, std::move(m_targets));
}

void RibbonKeyTipMode::AddPanelTargets(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips,
                                       const std::vector<RibbonKeyTip>& expanded) {
  // The elements of a shrunk panel are not on view, so their tips must expand it first. The test
  // for empty tips also matters to the callee, which divides by their number.
  if (panel.IsMinimised() && !tips.empty() && tips.front().action != KeyTipAction::kExpandPanel)
    return AddTargetsThroughExpansion(panel, tips, expanded);
  for (const RibbonKeyTip& tip : tips) {
    switch (tip.action) {
      case KeyTipAction::kExpandPanel:
        // The action holds its own copy of the expanded tips, because the caller's list is gone by
        // the time the letters are typed.
        m_targets.push_back(
            {tip.keys, panel.GetScreenRect(), [this, &panel, expanded] { ExpandPanel(panel, expanded); }});
        break;
      case KeyTipAction::kLauncher:
        m_targets.push_back({tip.keys, LauncherRect(panel), [&panel] {
                               wxRibbonPanelEvent launch(wxEVT_RIBBONPANEL_EXTBUTTON_ACTIVATED, panel.GetId(), &panel);
                               launch.SetEventObject(&panel);
                               panel.ProcessWindowEvent(launch);
                             }});
        break;
      default:
        AddElementTarget(panel, tip);
    }
  }
}

// Looks first for a shown element of the ribbon's own kind, then for a button bar that has the
// command. A tip that matches neither gets no target and so no label.
void RibbonKeyTipMode::AddElementTarget(wxRibbonPanel& panel, const RibbonKeyTip& tip) {
  const int id = tip.commandId;
  wxWindow& frame = m_frame;
  if (wxWindow* own = FindRibbonElement(panel, id); own && own->IsShown()) {
    m_targets.push_back({tip.keys, own->GetScreenRect(), [own] { ActivateRibbonOwnElement(*own); }});
    return;
  }
  for (wxWindow* child : panel.GetChildren()) {
    auto* bar = dynamic_cast<wxRibbonButtonBar*>(child);
    if (!bar || !bar->GetItemById(id)) continue;
    const wxEventType type =
        tip.action == KeyTipAction::kOpenMenu ? wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED : wxEVT_RIBBONBUTTONBAR_CLICKED;
    // Whether the command is enabled is asked when the tip is chosen, not when it is shown: a
    // disabled command has a label, but its letters run nothing.
    m_targets.push_back({tip.keys, ScreenRectOf(*bar, bar->GetItemRect(id)), [bar, type, id, &frame] {
                           if (IsCommandEnabled(frame, id)) SendButtonBarEvent(*bar, type, id);
                         }});
    return;
  }
}

// The labels stand one under another over the shrunk panel's button.
void RibbonKeyTipMode::AddTargetsThroughExpansion(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips,
                                                  const std::vector<RibbonKeyTip>& expanded) {
  const wxRect shrunk = panel.GetScreenRect();
  // A button 90 high with three tips gives bands of 30, starting 0, 30 and 60 below its top.
  const int band = shrunk.height / static_cast<int>(tips.size());
  for (size_t n = 0; n < tips.size(); ++n) {
    const wxRect target(shrunk.x, shrunk.y + static_cast<int>(n) * band, shrunk.width, band);
    // ExpandPanel replaces m_targets with the panel's own, and the same letters are then looked up
    // among those. If the panel does not expand, the list is empty and nothing is chosen.
    m_targets.push_back({tips[n].keys, target, [this, &panel, expanded, keys = tips[n].keys] {
                           ExpandPanel(panel, expanded);
                           ChooseShown(keys);
                         }});
  }
}

void RibbonKeyTipMode::ChooseShown(const std::string& keys) {
  for (const Target& target : m_targets) {
    if (target.keys != keys) continue;
    // End clears m_targets and with it the target being looked at, so the action is copied first,
    // and the loop is left without another step.
    const std::function<void()> choose = target.choose;
    End();
    return choose();
  }
}

// The panel's elements now stand in the expanded panel's window.
void RibbonKeyTipMode::ExpandPanel(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips) {
  // Noted before the panel expands, as the expanded window may take the focus.
  m_focusBefore = wxWindow::FindFocus();
  if (!panel.ShowExpanded() || !panel.GetExpandedPanel()) return End();
  wxRibbonPanel& expanded = *panel.GetExpandedPanel();
  KeepExpandedPanelWhileFocused(panel);
  // The elements need their final places before the labels' rectangles are read from them.
  expanded.Layout();
  m_expanded = &panel;
  WatchKeysOf(wxGetTopLevelParent(&expanded));
  m_targets.clear();
  AddPanelTargets(expanded, tips, {});
  Enter(Level::kPanel, std::move(m_targets));
}

// Watches at most one window beside the frame; null stops the watching. The frame itself is left
// out because the constructor has bound it already, and a second binding could handle one key
// twice. A window destroyed meanwhile reads as null here and needs no unbinding.
void RibbonKeyTipMode::WatchKeysOf(wxWindow* window) {
  if (m_watched == window) return;
  if (m_watched) m_watched->Unbind(wxEVT_CHAR_HOOK, &RibbonKeyTipMode::OnCharHook, this);
  m_watched = window == static_cast<wxWindow*>(&m_frame) ? nullptr : window;
  if (m_watched) m_watched->Bind(wxEVT_CHAR_HOOK, &RibbonKeyTipMode::OnCharHook, this);
}

void RibbonKeyTipMode::Enter(Level level, std::vector<Target> targets) {
  m_level = level;
  m_targets = std::move(targets);
  std::vector<std::string> keys;
  for (const Target& target : m_targets) keys.push_back(target.keys);
  m_chooser = KeyTipChooser(std::move(keys));
  ShowRemaining();
}

void RibbonKeyTipMode::ShowRemaining() {
  std::vector<RibbonKeyTipOverlay::Label> labels;
  for (const size_t n : m_chooser.Remaining()) labels.push_back({m_targets[n].keys, m_targets[n].rect});
  m_overlay.Show(m_frame, labels);
}

void RibbonKeyTipMode::Type(char letter) {
  const KeyTipChooser::Result result = m_chooser.Type(letter);
  switch (result.outcome) {
    case KeyTipChooser::Outcome::kIgnored:
      return;
    case KeyTipChooser::Outcome::kNarrowed:
      return ShowRemaining();
    case KeyTipChooser::Outcome::kChosen:
      break;
  }
  // The choice may end the tips or show the next level's: keep it alive.
  const std::function<void()> choose = m_targets[result.chosen].choose;
  // Below the tabs the mode ends before the action runs, so a menu or command starts with the
  // labels gone. An action that expands a panel enters its new level afterwards.
  if (m_level != Level::kTabs) End();
  choose();
}

// Letters already typed are taken back first; only when the chooser has none left does Esc go up a
// level. From an expanded panel that means shrinking it, returning the focus and making the page's
// tips anew, or ending the mode if no page is active.
void RibbonKeyTipMode::Back() {
  if (m_chooser.Back()) return ShowRemaining();
  if (m_level == Level::kPanel) {
    if (m_expanded) m_expanded->HideExpanded();
    m_expanded = nullptr;
    WatchKeysOf(nullptr);
    if (m_focusBefore) m_focusBefore->SetFocus();
    if (wxRibbonPage* page = m_ribbon.GetPage(m_ribbon.GetActivePage())) return ShowElementTips(*page);
  }
  if (m_level == Level::kElements) return ShowTabTips();
  End();
}

// May run with no tips up, as each resize of the frame calls it. It does not move the focus; only
// Back returns that to m_focusBefore.
void RibbonKeyTipMode::End() {
  // A chosen element of an expanded panel keeps the panel open, as a click
  // would; the panel closes when it loses the focus.
  m_expanded = nullptr;
  WatchKeysOf(nullptr);
  m_level = Level::kNone;
  m_targets.clear();
  m_chooser = KeyTipChooser();
  m_overlay.Clear();
}
