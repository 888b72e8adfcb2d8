/*
 * Pairs a column of entry buttons with a book of option pages, and shows the page whose entry is
 * clicked. The constructor makes the pages at once, as children of the book, and AddPage registers
 * each under one index shared by m_pages, m_entries and the book. ShowPage uses that index to
 * switch the book and mark the entry.
 */
#include "app/panes/backstage/CBackStagePageShare.h"

#include <wx/button.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/panes/backstage/CShareOptionsPages.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kShareListWidth = 200;
const wxColour kShareListColour(0xF3, 0xF3, 0xF3);
const wxColour kShareChosenColour(0xCD, 0xDB, 0xEE);

}  // namespace

CBackStagePageShare::CBackStagePageShare(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetBackgroundColour(*wxWHITE);
  m_list = new wxPanel(this, wxID_ANY);
  m_list->SetBackgroundColour(kShareListColour);
  m_list->SetMinSize(wxSize(FromDIP(kShareListWidth), -1));
  m_book = new wxSimplebook(this, wxID_ANY);

  // The list panel and the book must exist by now: headings and entries are children of the one,
  // pages of the other. The order of these calls is the order on screen and fixes the page
  // indexes.
  auto* list = new wxBoxSizer(wxVERTICAL);
  AddGroup(*list, TextIds::BackStage::kExportGroup);
  AddPage(*list, new CShareOptionsPageGraphics(m_book));
  AddPage(*list, new CShareOptionsPagePDF(m_book));
  AddPage(*list, new CShareOptionsPageOffice(m_book));
  AddPage(*list, new CShareOptionsPageHTML(m_book));
  AddPage(*list, new CShareOptionsPageSVG(m_book));
  AddPage(*list, new CShareOptionsPageVSDX(m_book));
  AddGroup(*list, TextIds::BackStage::kSendGroup);
  AddPage(*list, new CShareOptionsPageSendEmail(m_book));
  AddPage(*list, new CShareOptionsPageFTPUpload(m_book));
  m_list->SetSizer(list);

  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(m_list, 0, wxEXPAND);
  sizer->Add(m_book, 1, wxEXPAND);
  SetSizer(sizer);
  ShowPage(0);
}

void CBackStagePageShare::AddGroup(wxSizer& list, unsigned caption) {
  auto* heading = new wxStaticText(m_list, wxID_ANY, LoadResString(caption));
  heading->SetFont(heading->GetFont().Bold());
  list.Add(heading, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
}

// The index is read before anything is appended, so the first page gets 0 and its button calls
// ShowPage(0). Adding to only one of the three lists would make entries open the wrong page.
void CBackStagePageShare::AddPage(wxSizer& list, CShareOptionsPage* page) {
  const size_t index = m_pages.size();
  m_pages.push_back(page);
  m_book->AddPage(page, wxEmptyString);
  auto* entry = new wxButton(m_list, wxID_ANY, LoadResString(page->GetCaption()), wxDefaultPosition, wxDefaultSize,
                             wxBU_LEFT | wxBORDER_NONE);
  entry->Bind(wxEVT_BUTTON, [this, index](wxCommandEvent&) { ShowPage(index); });
  list.Add(entry, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  m_entries.push_back(entry);
}

void CBackStagePageShare::ShowPage(size_t index) {
  // An index past the end leaves the current page shown.
  if (index >= m_pages.size()) return;
  m_shown = index;
  m_book->ChangeSelection(index);
  // Every entry is recoloured, which also clears the mark of the page shown before.
  for (size_t i = 0; i < m_entries.size(); ++i)
    m_entries[i]->SetBackgroundColour(i == index ? kShareChosenColour : kShareListColour);
}
