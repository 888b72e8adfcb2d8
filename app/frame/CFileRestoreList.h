#pragma once
// The list of the backup-recovery pane: one entry 50 pixels high per
// backup, with a document icon and two lines (the title, the time of the
// backup), white, scrolled when the entries outgrow the pane. The entry
// under the pointer is framed and shows a drop-down button; a click on an
// entry selects it and opens its menu, whose command the owner pane runs.
// A double click opens nothing.
#include <wx/vlbox.h>

#include <string>
#include <vector>

class CFileRestorePane;

class CFileRestoreList : public wxVListBox {
 public:
  static constexpr int kEntryHeight = 50;

  CFileRestoreList(CFileRestorePane& owner, wxWindowID id);

  // Adds the backup's entry at the end.
  void Append(const std::wstring& path);
  // Removes the entry at the index; nothing for an index outside the list.
  void Remove(size_t index);
  size_t GetCount() const { return m_entries.size(); }
  const std::wstring& GetPath(size_t index) const { return m_entries.at(index).path; }
  const std::wstring& GetText(size_t index) const { return m_entries.at(index).text; }
  // The entry whose rectangle, shrunk by 2 pixels on every side, holds the
  // client point; -1 for none.
  int EntryAt(const wxPoint& point) const;
  // The entry's rectangle in client coordinates; empty when it is not shown.
  wxRect EntryRect(size_t index) const;

 private:
  struct Entry {
    std::wstring path;
    std::wstring text;
  };

  wxCoord OnMeasureItem(size_t index) const override;
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t index) const override;
  void DrawDropDownButton(wxDC& dc, const wxRect& area, bool pressed) const;

  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void SetHover(int index);

  CFileRestorePane& m_owner;
  std::vector<Entry> m_entries;
  int m_hover = -1;
  int m_pressed = -1;
};
