#pragma once
// The list of template categories on the backstage New page: one row per
// category, drawn by the list itself, each row with a key and a
// description beside its text. A click on a row shows that category's
// templates and examples on the page.
#include <wx/vlbox.h>

#include <string>
#include <vector>

class CDGListBox : public wxVListBox {
 public:
  static constexpr int kRowPadding = 8;

  CDGListBox(wxWindow* parent, wxWindowID id);

  void AppendRow(const std::wstring& text, const std::wstring& key, const std::wstring& description);
  void ClearRows();
  // The first row whose key equals the key exactly; -1 when none.
  int FindKey(const std::wstring& key) const;
  // Row i's key and description (-1: the selected row); empty for none.
  std::wstring GetKey(int row) const;
  std::wstring GetDescription(int row) const;
  const std::wstring& GetText(int row) const { return m_texts.at(static_cast<size_t>(row)); }
  // The category click as a pressed mouse button at the point gives it.
  void OnCategoryClick(wxPoint point);

 private:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;
  void OnLeftDown(wxMouseEvent& event);
  bool ValidRow(int row) const { return row >= 0 && static_cast<size_t>(row) < m_keys.size(); }

  std::vector<std::wstring> m_texts;
  std::vector<std::wstring> m_keys;
  std::vector<std::wstring> m_descriptions;
  // Every row has the font's height: measured once, since the list asks
  // for each row's height again whenever a row is added.
  wxCoord m_rowHeight = 0;
};
