#pragma once
// An owner-drawn list of fill samples: each entry shows its paint (solid,
// gradient, hatch or texture) in a framed box, after its caption when it
// has one; an entry with a negative value is a command, drawn as a plain
// caption. The list owns a copy of each entry's paint.
#include <memory>
#include <vector>

#include <wx/odcombo.h>

#include "model/render/format/Paint.h"

class DGStyleCombox final : public wxOwnerDrawnComboBox {
 public:
  DGStyleCombox(wxWindow* parent, int id);

  // The entry's index; the list keeps its own copy of the paint.
  int AddPaintItem(int value, const Paint& paint, const wxString& caption);
  // Every entry and its paint gone.
  void ResetContent();
  // The owner's value of the entry; -1 for no entry.
  int GetItemValue(int entry) const;

  // An entry as the open list draws it, selected with wxODCB_PAINTING_SELECTED.
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;

 private:
  struct Entry {
    int value;
    std::unique_ptr<Paint> fill;
  };
  std::vector<Entry> m_entries;
};
