#pragma once
// The family of modal dialogs that edit the stored sizes of the drawing
// mode's figures, shown in the unit of the active page. Each member lists
// its fields: lengths (drawing pixels in the settings, shown in the page
// unit with the unit's name), counts and plain numbers; OK checks the
// lengths are numbers, then every range in the member's order, shows a
// message by string id for each failure and restores that field, and
// stores into the application settings only when every check passed.
// Cancel stores nothing.
#include <string>
#include <vector>

#include <wx/dialog.h>

class Config;
class DGView;
class wxFlexGridSizer;
class wxSpinEvent;
class wxTextCtrl;

class CDMShapesDialog : public wxDialog {
 public:
  // Runs the checks of OK and stores on success; false leaves the dialog
  // open with the refused fields restored.
  bool AcceptEntries();
  // The unit's factor: a length of L pixels shows as L / factor.
  float GetUnitFactor() const { return m_factor; }
  const std::wstring& GetUnitName() const { return m_unitName; }

 protected:
  // A length in the settings.
  struct LengthField {
    int id;
    unsigned label;
    float Config::*setting;
    // A rounded rectangle's corner: at most half the smaller side of the
    // member's first two lengths, checked after them.
    bool corner = false;
    float value = 0;
  };
  // A count in the settings, checked on OK within [least, most]; its spin
  // button, if any, steps it within the same range.
  struct CountField {
    int id;
    unsigned label;
    int Config::*setting;
    int least;
    int most;
    int spinId = 0;
    int value = 0;
  };
  // A plain number; a percentage shows the setting times 100 and is
  // checked on OK within [least, most].
  struct NumberField {
    int id;
    unsigned label;
    float Config::*setting;
    bool percent = false;
    float least = 0;
    float most = 0;
    float value = 0;
  };

  CDMShapesDialog(DGView* view, unsigned caption);

  // Builds the controls of the fields the member listed, with the member's
  // own controls after them, and fills them from the settings.
  void Build();
  // The member's own controls (a list, a slider, radio buttons) into the
  // grid, filled from the settings; read back before the checks and
  // stored with the fields.
  virtual void AddOwnControls(wxFlexGridSizer& /*grid*/) {}
  virtual void ReadOwnControls() {}
  virtual void StoreOwnControls(Config& /*settings*/) const {}
  // Writes the members into the controls, and reads them back; a count or
  // number that is no number keeps its value, with a message.
  void WriteFields();
  void ReadFields();
  wxTextCtrl* Edit(int id) const;

  std::vector<LengthField> m_lengths;
  std::vector<CountField> m_counts;
  std::vector<NumberField> m_numbers;

 private:
  void OnOK(wxCommandEvent& event);
  void OnSpin(wxSpinEvent& event, int step);
  // The page's unit, its name and its factor (pixels without a page).
  void TakeUnit();
  bool HasPage() const;
  std::wstring LengthText(float pixels) const;
  void Refuse(unsigned id, const std::vector<std::wstring>& arguments) const;

  DGView* m_view;
  float m_factor = 1;
  std::wstring m_unitName;
};
