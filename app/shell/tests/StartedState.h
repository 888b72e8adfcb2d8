#pragma once
// What a test may leave changed in the running program, read right after
// the program started, so that the tests of a suite can share one start:
// after each test the program closes what the test opened and puts this
// state back, and the state read again must equal the one read at start.
// What differs names the part, so that a test that leaves something the
// reset cannot put back is found (its suite then needs a fresh start).
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <vector>

#include "app/shell/CEditorApp.h"
#include "app/shell/CRegistryFile.h"
#include "model/document/settings/Config.h"

class CMainFrame;
class wxRibbonBar;

struct StartedState {
  // The state of the running program's frame and settings.
  static StartedState Of(CMainFrame& frame);

  // Closes the test's documents (unsaved changes dropped), hides its dialogs
  // and windows, ends the full screen show and the backstage view, puts the
  // panes, the ribbon's tab, the frame's size, the settings and the
  // registry's values back.
  void PutBack(CMainFrame& frame) const;

  // The parts that differ from the other state, one a line; empty when none.
  std::string DifferencesFrom(const StartedState& other) const;

  // The tabs shown (the contextual ones too), the panels and the active tab.
  void PutRibbonBack(wxRibbonBar& ribbon) const;

  Config settings;
  std::string settingsText;
  CRegistryFile registry;
  CEditorApp::Appearance appearance;
  wxString panes;
  int ribbonTab = -1;
  std::vector<bool> ribbonTabsShown;
  bool ribbonPanels = true;
  wxRect frameRect;
  bool maximized = false;
  bool fullScreen = false;
  bool backStage = false;
  bool keyTips = false;
  size_t documents = 0;
  size_t recentFiles = 0;
  size_t pinnedFiles = 0;
  size_t themes = 0;
  int libraryTabs = 0;
  size_t projectItems = 0;
  // The frame's windows made on demand (the zoom overview, the update
  // notice, the progress dialog), which a command toggles by whether they
  // exist.
  std::vector<bool> windowsMade;
  std::vector<wxString> otherWindowsShown;
};
