#pragma once
// The backstage view that the File tab opens: a panel over the whole
// client area of the main frame with the entry list on the left and the
// page area on the right. Command entries (save, open, close, options,
// exit ...) close the view and run their command; view entries show their
// page: New, Print, Import, Share (the export and send buttons) and
// Recent (the recent drawings).
#include <wx/panel.h>

#include <optional>
#include <vector>

class CBackStagePageImport;
class CBackStagePageNew;
class CBackStagePagePrint;
class CBackStagePageRecent;
class CBackStagePageShare;
class wxButton;
class wxSimplebook;

class CBackStageView : public wxPanel {
 public:
  enum class Page { kNew, kPrint, kImport, kShare, kRecent };

  explicit CBackStageView(wxWindow* parent);

  void ShowPage(Page page);
  Page GetShownPage() const { return m_shown; }
  CBackStagePageNew* GetNewPage() const { return m_newPage; }
  CBackStagePagePrint* GetPrintPage() const { return m_printPage; }
  CBackStagePageImport* GetImportPage() const { return m_importPage; }
  CBackStagePageShare* GetSharePage() const { return m_sharePage; }
  CBackStagePageRecent* GetRecentPage() const { return m_recentPage; }
  wxWindow* GetPageWindow(Page page) const;
  // The entry button of a command or page; null when there is none.
  wxButton* GetEntry(int commandId) const;
  wxButton* GetEntry(Page page) const;

 private:
  struct Entry {
    wxButton* button;
    int command;  // 0 for a page's entry
    std::optional<Page> page;
  };
  void AddCommandEntry(wxSizer& sizer, int command, unsigned label);
  void AddPageEntry(wxSizer& sizer, Page page, unsigned label);
  void AddSeparator(wxSizer& sizer);
  void RunEntryCommand(int command);
  void OnCharHook(wxKeyEvent& event);

  wxPanel* m_entries = nullptr;
  wxSimplebook* m_pages = nullptr;
  CBackStagePageNew* m_newPage = nullptr;
  CBackStagePagePrint* m_printPage = nullptr;
  CBackStagePageImport* m_importPage = nullptr;
  CBackStagePageShare* m_sharePage = nullptr;
  CBackStagePageRecent* m_recentPage = nullptr;
  std::vector<Entry> m_entryList;
  Page m_shown = Page::kNew;
};
