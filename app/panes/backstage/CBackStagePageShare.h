#pragma once
// The share page of the backstage view: a list of the share pages on the
// left, in two groups ("Export": pictures, PDF, Office, web site, SVG and
// Visio; "Send": mail and FTP), and the chosen page on the right. The
// backstage owns one of each page for as long as it lives.
#include <wx/panel.h>

#include <vector>

class CShareOptionsPage;
class wxButton;
class wxSimplebook;

class CBackStagePageShare : public wxPanel {
 public:
  explicit CBackStagePageShare(wxWindow* parent);

  // The pages in the list's order.
  const std::vector<CShareOptionsPage*>& GetPages() const { return m_pages; }
  // The first page of the type; null when there is none.
  template <typename Page>
  Page* FindPage() const {
    for (CShareOptionsPage* page : m_pages)
      if (auto* found = dynamic_cast<Page*>(page)) return found;
    return nullptr;
  }
  void ShowPage(size_t index);
  size_t GetShownPage() const { return m_shown; }
  wxButton* GetPageEntry(size_t index) const { return m_entries[index]; }

 private:
  void AddGroup(wxSizer& list, unsigned caption);
  void AddPage(wxSizer& list, CShareOptionsPage* page);

  wxPanel* m_list = nullptr;
  wxSimplebook* m_book = nullptr;
  std::vector<CShareOptionsPage*> m_pages;
  std::vector<wxButton*> m_entries;
  size_t m_shown = 0;
};
