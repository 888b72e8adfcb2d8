#pragma once
// The key tips over the ribbon: one small label per tip, each a popup of
// its own so that it stands above the ribbon's windows wherever they are.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxWindow;

class RibbonKeyTipOverlay {
 public:
  struct Label {
    wxString text;
    // What the label marks, in screen coordinates: the label stands
    // centred on its lower edge.
    wxRect target;
  };

  RibbonKeyTipOverlay() = default;
  RibbonKeyTipOverlay(const RibbonKeyTipOverlay&) = delete;
  RibbonKeyTipOverlay& operator=(const RibbonKeyTipOverlay&) = delete;
  ~RibbonKeyTipOverlay() { Clear(); }

  // Shows these labels in place of those shown before.
  void Show(wxWindow& parent, const std::vector<Label>& labels);
  void Clear();
  // The texts shown, in the order given.
  std::vector<wxString> GetTexts() const;

 private:
  std::vector<wxWindow*> m_labels;
};
