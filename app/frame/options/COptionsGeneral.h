#pragma once
// The general page of the options sheet: undo depth, the lengths of the
// recent lists, the autosave interval in minutes, smoothing and the update
// check. Apply refuses a count outside its range with a message naming it,
// and saves the settings at once.
#include <wx/panel.h>

#include "app/frame/options/OptionsValues.h"

class DGView;
class wxCheckBox;
class wxTextCtrl;

class COptionsGeneral : public wxPanel {
 public:
  static constexpr int kUndoLevel = 8508;
  static constexpr int kRecentFiles = 8509;
  static constexpr int kRecentTemplates = 8519;
  static constexpr int kAutoSave = 8510;
  static constexpr int kAntiAlias = 8512;
  static constexpr int kTextAntiAlias = 8513;
  static constexpr int kCheckForUpdates = 8511;

  explicit COptionsGeneral(wxWindow* parent);

  // False, with a message and nothing changed, when an edit holds no whole
  // number in its range; otherwise the settings take the page, the view
  // (when there is one) repaints and the settings file is written.
  bool Apply(DGView* activeView);

 private:
  wxTextCtrl* m_edits[4] = {};
  wxCheckBox* m_checks[3] = {};
};
