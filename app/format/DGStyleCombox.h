#pragma once
// An owner-drawn list of colour and fill samples: each entry shows its
// paint (solid, gradient, hatch or texture) or its colour in a framed box,
// a fill after its caption when it has one; an entry with a negative value
// is a command, drawn as a plain caption. The list owns a copy of each
// entry's paint.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/odcombo.h>

#include "model/render/format/Paint.h"

class DGStyleCombox final : public wxOwnerDrawnComboBox {
 public:
  DGStyleCombox(wxWindow* parent, int id);

  // The entry's index; the list keeps its own copy of the paint.
  int AddPaintItem(int value, const Paint& paint, const wxString& caption);
  // A colour entry: its sample the key colour (red in the low byte), its
  // caption never drawn. The entry's index.
  int AddItem(int value, uint32_t key, const wxString& caption);
  // The standard colours as colour entries, last first: entry k has the
  // value k.
  void AddStandardColors();
  // The value of the first entry whose colour is the key; -1 for none.
  int GetValueByKey(uint32_t key) const;
  // Every entry and its paint gone.
  void ResetContent();
  // The owner's value of the entry; -1 for no entry.
  int GetItemValue(int entry) const;
  // The entry's colour (white for a fill entry or no entry).
  uint32_t GetItemKey(int entry) const;

  // An entry as the open list draws it, selected with wxODCB_PAINTING_SELECTED.
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;

 private:
  // Whether an entry shows its caption before its sample.
  enum Kind { kSampleOnly, kCaptionAndSample };
  struct Entry {
    int value;
    Kind kind;
    uint32_t key;
    std::unique_ptr<Paint> fill;
  };
  int Add(Entry entry, const wxString& caption);
  std::vector<Entry> m_entries;
};
