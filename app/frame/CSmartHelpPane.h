#pragma once
// The context help pane: the program's local help pages in an HTML window,
// with back, forward and the index on a toolbar above. Commands show their
// topic in it through the main frame. A topic without a page shows a short
// page of our own that names it, so a missing page is never an error.
#include <wx/panel.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class wxHtmlLinkEvent;
class wxHtmlWindow;
class wxToolBar;
class wxUpdateUIEvent;

class CSmartHelpPane : public wxPanel {
 public:
  // Opens on the index of the interface language.
  explicit CSmartHelpPane(wxWindow* parent);

  // Shows the topic's page (a file name such as "select.htm") of the
  // interface language.
  void ShowTopic(const std::wstring& topic);
  void ShowIndex();
  bool CanGoBack() const { return m_current > 0; }
  bool CanGoForward() const { return m_current + 1 < m_history.size(); }
  void GoBack();
  void GoForward();

  // The file of the page shown; empty while the stand-in of a missing topic
  // is shown.
  const std::filesystem::path& GetShownPage() const { return m_history[m_current].page; }
  wxHtmlWindow* GetBrowser() const { return m_browser; }

 private:
  // A place in the history: a page file, or the topic that has none.
  struct Place {
    std::filesystem::path page;
    std::wstring topic;
  };
  // The page of a topic when it exists, otherwise its stand-in.
  static Place PlaceOf(const std::filesystem::path& page, const std::wstring& topic);
  void Visit(Place place);
  void ShowPlace(const Place& place);
  void OnLinkClicked(wxHtmlLinkEvent& event);
  void OnHistoryCommand(wxCommandEvent& event);
  void OnUpdateHistoryCommand(wxUpdateUIEvent& event);

  wxToolBar* m_toolbar = nullptr;
  wxHtmlWindow* m_browser = nullptr;
  // Places shown, oldest first; the one shown is at m_current.
  std::vector<Place> m_history;
  std::size_t m_current = 0;
};
