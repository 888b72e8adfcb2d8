#pragma once
// The backstage view that the File tab opens: a panel over the whole
// client area of the main frame with the entry list on the left and the
// page area on the right. Command entries (save, open, close, options,
// exit ...) close the view and run their command; view entries show their
// page: New, Print, Import, Share (the export and send buttons) and
// Recent (the recent drawings). A page is built the first time it is shown
// or asked for, so that opening the view at start-up builds only the page
// it opens on.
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
  // Each page, built if it was not yet.
  CBackStagePageNew* GetNewPage();
  CBackStagePagePrint* GetPrintPage();
  CBackStagePageImport* GetImportPage();
  CBackStagePageShare* GetSharePage();
  CBackStagePageRecent* GetRecentPage();
  wxWindow* GetPageWindow(Page page);
  // Whether the page was built.
  bool IsPageBuilt(Page page) const { return BuiltPage(page) != nullptr; }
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
  wxWindow* BuiltPage(Page page) const;
  template <class PageWindow>
  PageWindow* BuildOnce(PageWindow*& member);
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
