#include "app/frame/CSmartHelpPane.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/html/winpars.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "app/frame/HelpPages.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

const wxSize kToolIcon(16, 16);

struct HelpTool {
  int id;
  const char* art;
  unsigned tip;
};
constexpr HelpTool kHelpTools[] = {{CommandIds::kHelpBack, wxART_GO_BACK, TextIds::Shell::kHelpBackTip},
                                   {CommandIds::kHelpForward, wxART_GO_FORWARD, TextIds::Shell::kHelpForwardTip},
                                   {CommandIds::kHelpIndex, wxART_GO_HOME, TextIds::Shell::kHelpIndexTip}};

}  // namespace

CSmartHelpPane::CSmartHelpPane(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetLabel(LoadResString(TextIds::Shell::kContextHelpPane));
  m_toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  for (const HelpTool& tool : kHelpTools)
    m_toolbar->AddTool(tool.id, LoadResString(tool.tip), ArtIcon(tool.art, wxART_TOOLBAR, kToolIcon),
                       LoadResString(tool.tip));
  m_toolbar->Realize();
  m_browser = new wxHtmlWindow(this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_toolbar, 0, wxEXPAND);
  sizer->Add(m_browser, 1, wxEXPAND);
  SetSizer(sizer);
  for (const HelpTool& tool : kHelpTools) {
    Bind(wxEVT_TOOL, &CSmartHelpPane::OnHistoryCommand, this, tool.id);
    Bind(wxEVT_UPDATE_UI, &CSmartHelpPane::OnUpdateHistoryCommand, this, tool.id);
  }
  m_browser->Bind(wxEVT_HTML_LINK_CLICKED, &CSmartHelpPane::OnLinkClicked, this);
  ShowIndex();
}

void CSmartHelpPane::ShowTopic(const std::wstring& topic) {
  const std::optional<fs::path> page = HelpPages::TopicPage(GetInterfaceLanguage(), topic);
  Visit(PlaceOf(page.value_or(fs::path()), topic));
}

void CSmartHelpPane::ShowIndex() {
  const fs::path index = HelpPages::IndexPage(GetInterfaceLanguage());
  Visit(PlaceOf(index, Platform::WideFromPath(index.filename())));
}

void CSmartHelpPane::GoBack() {
  if (!CanGoBack()) return;
  --m_current;
  ShowPlace(m_history[m_current]);
}

void CSmartHelpPane::GoForward() {
  if (!CanGoForward()) return;
  ++m_current;
  ShowPlace(m_history[m_current]);
}

CSmartHelpPane::Place CSmartHelpPane::PlaceOf(const fs::path& page, const std::wstring& topic) {
  std::error_code error;
  if (!page.empty() && fs::is_regular_file(page, error)) return {page, topic};
  return {fs::path(), topic};
}

void CSmartHelpPane::Visit(Place place) {
  // A new page ends the pages ahead of the one shown, as in any browser.
  if (!m_history.empty()) m_history.resize(m_current + 1);
  m_history.push_back(std::move(place));
  m_current = m_history.size() - 1;
  ShowPlace(m_history[m_current]);
}

// The page's text is read here and handed over as HTML: loading the file
// through the window asks the desktop's MIME database what a ".htm" file is,
// which is slow at start-up and, where the answer is not HTML, shows the
// page's source instead of the page.
void CSmartHelpPane::ShowPlace(const Place& place) {
  const std::optional<std::string> text = place.page.empty() ? std::nullopt : Platform::ReadFileContent(place.page);
  if (!text) {
    m_browser->SetPage(HelpPages::MissingTopicPage(place.topic));
    return;
  }
  // Whatever the page refers to by a relative name lies beside it.
  m_browser->GetParser()->GetFS()->ChangePathTo(Platform::WideFromPath(place.page));
  m_browser->SetPage(wxString::FromUTF8(text->data(), text->size()));
}

// Pages link to one another by their plain names; such a link opens the
// page beside the one shown and joins the history. Other links (web
// addresses, other folders) lead nowhere from inside the pane.
void CSmartHelpPane::OnLinkClicked(wxHtmlLinkEvent& event) {
  const std::wstring target = event.GetLinkInfo().GetHref().ToStdWstring();
  if (!HelpPages::IsPageName(target)) return;
  const Place& shown = m_history[m_current];
  const fs::path folder =
      shown.page.empty() ? HelpPages::TopicsFolder(GetInterfaceLanguage()) : shown.page.parent_path();
  Visit(PlaceOf(folder / Platform::PathFromWide(target), target));
}

void CSmartHelpPane::OnHistoryCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case CommandIds::kHelpBack:
      GoBack();
      break;
    case CommandIds::kHelpForward:
      GoForward();
      break;
    default:
      ShowIndex();
      break;
  }
}

void CSmartHelpPane::OnUpdateHistoryCommand(wxUpdateUIEvent& event) {
  switch (event.GetId()) {
    case CommandIds::kHelpBack:
      event.Enable(CanGoBack());
      break;
    case CommandIds::kHelpForward:
      event.Enable(CanGoForward());
      break;
    default:
      event.Enable(true);
      break;
  }
}
