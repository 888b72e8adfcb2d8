/*
 * Lays out the backstage as a column of entries beside a book of pages. An entry either runs a
 * frame command, after the backstage is hidden, or shows a page through ShowPage. Pages are built
 * on first use: GetPageWindow leads to BuildOnce, which creates the page, adds it to the book and
 * remembers it in its member. Both kinds of entry are kept in m_entryList, where the optional page
 * tells them apart. Back and Escape hide the view without running a command.
 */
#include "app/panes/backstage/CBackStageView.h"

#include <wx/button.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "app/frame/CMainFrame.h"
#include "app/panes/backstage/CBackStagePageImport.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStagePagePrint.h"
#include "app/panes/backstage/CBackStagePageRecent.h"
#include "app/panes/backstage/CBackStagePageShare.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kEntryListWidth = 180;
const wxColour kEntryListColour(0x2B, 0x57, 0x9A);

}  // namespace

// Builds the entries but no page, and shows none; the book stays empty until ShowPage or one of
// the page getters is called.
CBackStageView::CBackStageView(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetBackgroundColour(*wxWHITE);
  m_entries = new wxPanel(this, wxID_ANY);
  m_entries->SetBackgroundColour(kEntryListColour);
  m_entries->SetMinSize(wxSize(kEntryListWidth, -1));
  m_pages = new wxSimplebook(this, wxID_ANY);

  auto* list = new wxBoxSizer(wxVERTICAL);
  auto* back = new wxButton(m_entries, wxID_BACKWARD, LoadResString(TextIds::BackStage::kBack), wxDefaultPosition,
                            wxDefaultSize, wxBU_LEFT | wxBORDER_NONE);
  back->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (CMainFrame* frame = CMainFrame::Get()) frame->ShowBackStage(false);
  });
  list->Add(back, 0, wxEXPAND | wxALL, 4);
  AddCommandEntry(*list, CommandIds::kFileSave, TextIds::BackStage::kSaveLabel);
  AddCommandEntry(*list, CommandIds::kFileSaveAs, TextIds::BackStage::kSaveAsLabel);
  AddCommandEntry(*list, CommandIds::kFileOpen, TextIds::BackStage::kOpenLabel);
  AddCommandEntry(*list, CommandIds::kFileClose, TextIds::Chart::kOk);
  AddSeparator(*list);
  AddPageEntry(*list, Page::kNew, TextIds::BackStage::kNewLabel);
  AddPageEntry(*list, Page::kPrint, TextIds::BackStage::kPrintLabel);
  AddPageEntry(*list, Page::kImport, TextIds::BackStage::kImportLabel);
  AddPageEntry(*list, Page::kShare, TextIds::BackStage::kShare);
  AddPageEntry(*list, Page::kRecent, TextIds::BackStage::kRecent);
  AddSeparator(*list);
  AddCommandEntry(*list, CommandIds::kOptions, TextIds::Frame::kOptionsCaption);
  AddSeparator(*list);
  AddCommandEntry(*list, CommandIds::kHomeDownloadPage, TextIds::BackStage::kHomeDownloadPage);
  AddCommandEntry(*list, CommandIds::kHomeNewsPage, TextIds::BackStage::kHomeNewsPage);
  AddSeparator(*list);
  AddCommandEntry(*list, CommandIds::kAppExit, TextIds::BackStage::kExitLabel);
  m_entries->SetSizer(list);

  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(m_entries, 0, wxEXPAND);
  sizer->Add(m_pages, 1, wxEXPAND);
  SetSizer(sizer);
  // The hook sees a key before the focused child control does, so Escape works wherever the focus
  // is within the view.
  Bind(wxEVT_CHAR_HOOK, &CBackStageView::OnCharHook, this);
}

// The stored entry has no page, which marks it as a command entry for GetEntry and keeps ShowPage
// from recolouring it.
void CBackStageView::AddCommandEntry(wxSizer& sizer, int command, unsigned label) {
  auto* button = new wxButton(m_entries, wxID_ANY, LoadResString(label), wxDefaultPosition, wxDefaultSize,
                              wxBU_LEFT | wxBORDER_NONE);
  button->SetForegroundColour(*wxWHITE);
  button->SetBackgroundColour(kEntryListColour);
  button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { RunEntryCommand(command); });
  sizer.Add(button, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  m_entryList.push_back({button, command, std::nullopt});
}

// The command 0 stored here is only a filler; lookups by command skip entries that have a page.
void CBackStageView::AddPageEntry(wxSizer& sizer, Page page, unsigned label) {
  auto* button = new wxButton(m_entries, wxID_ANY, LoadResString(label), wxDefaultPosition, wxDefaultSize,
                              wxBU_LEFT | wxBORDER_NONE);
  button->SetForegroundColour(*wxWHITE);
  button->SetBackgroundColour(kEntryListColour);
  button->Bind(wxEVT_BUTTON, [this, page](wxCommandEvent&) { ShowPage(page); });
  sizer.Add(button, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  m_entryList.push_back({button, 0, page});
}

void CBackStageView::AddSeparator(wxSizer& sizer) { sizer.Add(new wxStaticLine(m_entries), 0, wxEXPAND | wxALL, 8); }

void CBackStageView::ShowPage(Page page) {
  m_shown = page;
  // GetPageWindow comes first because it adds a missing page to the book, without which FindPage
  // could not find it. The position has to be looked up, as the book is ordered by first use and
  // not by the entry list: if Print is opened first and New second, they sit at 0 and 1.
  m_pages->ChangeSelection(static_cast<size_t>(m_pages->FindPage(GetPageWindow(page))));
  // The print page certainly exists here, since GetPageWindow has just built it if needed. It
  // reads the active document anew on each visit, as that may have changed in the meantime.
  if (page == Page::kPrint) m_printPage->OnInitPage();
  // The page fills itself when it is made; this call brings the list up to date on later visits.
  if (page == Page::kRecent) m_recentPage->Refill();
  for (const Entry& entry : m_entryList) {
    if (!entry.page) continue;
    // A lightness of 100 would leave the colour as it is, so 130 gives the shown page's entry a
    // lighter blue.
    entry.button->SetBackgroundColour(entry.page == page ? kEntryListColour.ChangeLightness(130) : kEntryListColour);
  }
}

CBackStagePageNew* CBackStageView::GetNewPage() { return BuildOnce(m_newPage); }
CBackStagePagePrint* CBackStageView::GetPrintPage() { return BuildOnce(m_printPage); }
CBackStagePageImport* CBackStageView::GetImportPage() { return BuildOnce(m_importPage); }
CBackStagePageShare* CBackStageView::GetSharePage() { return BuildOnce(m_sharePage); }
CBackStagePageRecent* CBackStageView::GetRecentPage() { return BuildOnce(m_recentPage); }

// Takes the member pointer by reference, so that the new page is stored in the view and the next
// call returns the same window. The book is the parent and destroys the page along with itself.
template <class PageWindow>
PageWindow* CBackStageView::BuildOnce(PageWindow*& member) {
  if (!member) {
    member = new PageWindow(m_pages);
    m_pages->AddPage(member, wxEmptyString);
  }
  return member;
}

// Looks without building: null means that the page has not been used yet. Use GetPageWindow where
// the page has to exist.
wxWindow* CBackStageView::BuiltPage(Page page) const {
  switch (page) {
    case Page::kNew:
      return m_newPage;
    case Page::kPrint:
      return m_printPage;
    case Page::kImport:
      return m_importPage;
    case Page::kShare:
      return m_sharePage;
    case Page::kRecent:
      return m_recentPage;
  }
  return nullptr;
}

// Counterpart of BuiltPage that creates the page on demand, so calling it can add a page to the
// book.
wxWindow* CBackStageView::GetPageWindow(Page page) {
  switch (page) {
    case Page::kNew:
      return GetNewPage();
    case Page::kPrint:
      return GetPrintPage();
    case Page::kImport:
      return GetImportPage();
    case Page::kShare:
      return GetSharePage();
    case Page::kRecent:
      return GetRecentPage();
  }
  return nullptr;
}

// Page entries are passed over, so that asking for command 0 does not return one of them by its
// filler value.
wxButton* CBackStageView::GetEntry(int commandId) const {
  for (const Entry& entry : m_entryList)
    if (!entry.page && entry.command == commandId) return entry.button;
  return nullptr;
}

// An entry without a page never compares equal to a page, so command entries need no test of their
// own.
wxButton* CBackStageView::GetEntry(Page page) const {
  for (const Entry& entry : m_entryList)
    if (entry.page == page) return entry.button;
  return nullptr;
}

// The backstage is hidden first, so that the command starts with the view already out of the way.
// Without a main frame nothing happens.
void CBackStageView::RunEntryCommand(int command) {
  CMainFrame* frame = CMainFrame::Get();
  if (!frame) return;
  frame->ShowBackStage(false);
  frame->RunCommand(command);
}

// Keys other than Escape are skipped, which lets them travel on to the focused control; without
// that, typing in the pages would stop working. Escape itself is consumed here.
void CBackStageView::OnCharHook(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_ESCAPE) return event.Skip();
  if (CMainFrame* frame = CMainFrame::Get()) frame->ShowBackStage(false);
}
