#pragma once
// The ribbon's key tips at work: Alt shows the tabs' tips over the ribbon;
// a tab's letters choose the tab and show its elements' tips, an element's
// letters run it or open its drop-down, letters that begin several tips
// leave those alone, and Esc goes back a level. What tips exist and what
// letters choose is RibbonKeyTips.h; this places them over the windows.
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

#include "app/frame/ribbon/RibbonKeyTipOverlay.h"
#include "app/frame/ribbon/RibbonKeyTips.h"

class CMainFrame;
class RibbonTabBar;
class wxEvent;
class wxKeyEvent;
class wxRibbonPage;
class wxRibbonPanel;
class wxWindow;

class RibbonKeyTipMode {
 public:
  // Watches the frame's keys from now on.
  RibbonKeyTipMode(CMainFrame& frame, RibbonTabBar& ribbon);
  RibbonKeyTipMode(const RibbonKeyTipMode&) = delete;
  RibbonKeyTipMode& operator=(const RibbonKeyTipMode&) = delete;
  ~RibbonKeyTipMode();

  // The tabs' tips, as Alt shows them.
  void ShowTabTips();
  void End();
  bool IsShown() const { return m_level != Level::kNone; }
  // The tips shown, in capitals, in the ribbon's order.
  std::vector<wxString> GetShownTips() const { return m_overlay.GetTexts(); }

 private:
  enum class Level { kNone, kTabs, kElements };
  struct Target {
    std::string keys;
    // In screen coordinates.
    wxRect rect;
    std::function<void()> choose;
  };

  void OnCharHook(wxKeyEvent& event);
  // A tab chosen with the pointer or a frame resized leaves the tips behind.
  void OnLeavingEvent(wxEvent& event);
  bool Enabled() const;
  void Type(char letter);
  void Back();
  void ShowElementTips(wxRibbonPage& page);
  void ChooseTab(wxRibbonPage& page);
  // Element tips of one panel of the page.
  void AddPanelTargets(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips);
  void AddElementTarget(wxRibbonPanel& panel, const RibbonKeyTip& tip);
  void Enter(Level level, std::vector<Target> targets);
  // Shows the tips the letters typed so far leave.
  void ShowRemaining();

  CMainFrame& m_frame;
  RibbonTabBar& m_ribbon;
  Level m_level = Level::kNone;
  std::vector<Target> m_targets;
  KeyTipChooser m_chooser;
  RibbonKeyTipOverlay m_overlay;
};
