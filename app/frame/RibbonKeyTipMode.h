#pragma once
// The ribbon's key tips at work: Alt shows the tabs' tips over the ribbon;
// a tab's letters choose the tab and show its elements' tips, an element's
// letters run it or open its drop-down, a shrunk panel's letters expand it
// and show its elements' tips, letters that begin several tips leave those
// alone, and Esc goes back a level. What tips exist and what
// letters choose is RibbonKeyTips.h; this places them over the windows.
#include <wx/ribbon/panel.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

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
  // kPanel: the elements of one shrunk panel, shown expanded.
  enum class Level { kNone, kTabs, kElements, kPanel };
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
  // Element tips of one panel of the page; `expanded` are those the panel
  // shows once its own tip has expanded it.
  void AddPanelTargets(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips,
                       const std::vector<RibbonKeyTip>& expanded);
  // A shrunk panel without a tip of its own: each of its elements' tips
  // expands it and then chooses the element there.
  void AddTargetsThroughExpansion(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips,
                                  const std::vector<RibbonKeyTip>& expanded);
  void ExpandPanel(wxRibbonPanel& panel, const std::vector<RibbonKeyTip>& tips);
  // Chooses the target shown with these keys, as typing them would.
  void ChooseShown(const std::string& keys);
  // The expanded panel is a window of its own, which takes the keys.
  void WatchKeysOf(wxWindow* window);
  void AddElementTarget(wxRibbonPanel& panel, const RibbonKeyTip& tip);
  void Enter(Level level, std::vector<Target> targets);
  // Shows the tips the letters typed so far leave.
  void ShowRemaining();

  CMainFrame& m_frame;
  RibbonTabBar& m_ribbon;
  Level m_level = Level::kNone;
  // The shrunk panel shown expanded at level kPanel, and the window whose
  // keys are watched beside the frame's.
  // The toolkit destroys the expanded window when the panel loses the
  // focus, hence the weak references.
  wxWeakRef<wxRibbonPanel> m_expanded;
  wxWeakRef<wxWindow> m_watched;
  // Where the keys went before the panel expanded: they go back there as
  // it shrinks again.
  wxWeakRef<wxWindow> m_focusBefore;
  std::vector<Target> m_targets;
  KeyTipChooser m_chooser;
  RibbonKeyTipOverlay m_overlay;
};
