#pragma once
// The theme definition sheet: the Fill, Line Color, Line Style and Shadow
// pages for a shape's format and three more for a connector's, hosting a
// theme rather than a selection. In the default-format mode they edit the
// document theme's default formats, which OK gives the theme (and, with
// "save as theme" on, a name under which the caller keeps it); in the
// effects mode a list beside OK picks which of the seven styles of a new
// effect set the pages edit, and OK names the set.
#include <filesystem>
#include <string>

#include <wx/propdlg.h>

#include "app/format/ThemeDefinition.h"

class CFillPage;
class DGView;
class FormatPageBase;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CDefineThemeDlg : public wxPropertySheetDialog {
 public:
  // Control ids the design names.
  static constexpr int kEffectList = 1270;
  static constexpr int kNameEdit = 1274;
  static constexpr int kNameLabel = 1275;
  static constexpr int kSaveAsTheme = 1276;
  static constexpr int kPageCount = 7;

  CDefineThemeDlg(wxWindow* parent, const wxString& caption, DGView* view, int firstPage, ThemeDefinition::Mode mode,
                  const std::filesystem::path& textureFolder);
  ~CDefineThemeDlg() override;

  ThemeDefinition& GetDefinition() { return m_definition; }
  int GetActivePage() const;
  FormatPageBase* PageAt(int page) const;

 private:
  void AddPages(const std::filesystem::path& textureFolder);
  void AddModeControls(wxSizer* buttonRow);
  void ShowNameControls();
  void OnEffectChosen();
  void OnOk(wxCommandEvent& event);
  void RefreshActivePage();

  ThemeDefinition m_definition;
  FormatPageBase* m_pages[kPageCount] = {};
  wxChoice* m_effects = nullptr;
  wxStaticText* m_nameLabel = nullptr;
  wxTextCtrl* m_name = nullptr;
  wxCheckBox* m_saveAsTheme = nullptr;
};
