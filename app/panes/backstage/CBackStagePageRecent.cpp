/*
 * Fills a scrolled list with one line per recent drawing and passes clicks on to the application
 * and the document manager. Refill rebuilds everything: it takes a snapshot of the rows into
 * m_rows and makes a pin toggle and an open button for each. These buttons know their row only by
 * index, so m_rows, m_rowButtons and m_pinButtons must stay in the same order. Pinning changes the
 * manager's list first and then refills the page.
 */
#include "app/panes/backstage/CBackStagePageRecent.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <filesystem>

#include "app/frame/CMainFrame.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/CDGDocManager.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "platform/core/Paths.h"

namespace {

const wxSize kPinIcon(16, 16);
constexpr int kRowGap = 4;

// Null while there is no application object; Refill then shows just the title, and PinRow does
// nothing.
CDGDocManager* DocumentManager() {
  CEditorApp* app = CEditorApp::Get();
  return app ? app->GetDocManager() : nullptr;
}

// The row's text: the file's name over its folder.
wxString RowLabel(const RecentFileRow& row) {
  const std::filesystem::path path = Platform::PathFromWide(row.path);
  return Platform::WideFromPath(path.filename()) + L"\n" + Platform::WideFromPath(path.parent_path());
}

}  // namespace

CBackStagePageRecent::CBackStagePageRecent(wxWindow* parent) : wxScrolledWindow(parent, wxID_ANY) {
  SetBackgroundColour(*wxWHITE);
  // A horizontal rate of 0 means that the page scrolls vertically only.
  SetScrollRate(0, 10);
  Refill();
}

// Must not run inside an event handler of one of its own buttons, since it destroys them. The
// pointer lists are cleared along with the windows so that no dead button can be returned.
void CBackStagePageRecent::Refill() {
  DestroyChildren();
  m_rowButtons.clear();
  m_pinButtons.clear();
  const CDGDocManager* manager = DocumentManager();
  m_rows = manager ? RecentFileList::Rows(manager->GetRecentFiles(), manager->GetPinnedFiles())
                   : std::vector<RecentFileRow>{};
  auto* list = new wxBoxSizer(wxVERTICAL);
  auto* title = new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Frame::kRecentFilesCaption));
  title->SetFont(title->GetFont().Larger().Bold());
  list->Add(title, 0, wxALL, 16);
  for (const RecentFileRow& row : m_rows) AddRow(*list, row);
  SetSizer(list);
  // Recomputes the scrollable area from the new sizer, as the number of rows may have changed.
  FitInside();
  Layout();
}

void CBackStagePageRecent::AddRow(wxSizer& list, const RecentFileRow& row) {
  // Taken before the button is added at the end, so it equals the row's place in m_rows: the third
  // call gets index 2. This holds because Refill adds the rows in order to emptied lists.
  const size_t index = m_rowButtons.size();
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  auto* pin = new wxBitmapToggleButton(this, wxID_ANY, ArtIcon(wxART_ADD_BOOKMARK, wxART_BUTTON, kPinIcon));
  pin->SetValue(row.pinned);
  pin->SetToolTip(LoadResString(TextIds::BackStage::kPinRecent));
  pin->Bind(wxEVT_TOGGLEBUTTON, [this, index](wxCommandEvent& event) { PinRow(index, event.IsChecked()); });
  auto* open = new wxButton(this, wxID_ANY, RowLabel(row), wxDefaultPosition, wxDefaultSize, wxBU_LEFT | wxBORDER_NONE);
  open->SetToolTip(row.path);
  // A drawing that is gone stays listed, greyed, so the user sees what
  // became of it; a pinned one can still be unpinned.
  open->Enable(!row.missing);
  open->Bind(wxEVT_BUTTON, [this, index](wxCommandEvent&) { OpenRow(index); });
  line->Add(pin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kRowGap);
  line->Add(open, 1, wxEXPAND);
  list.Add(line, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kRowGap * 4);
  m_rowButtons.push_back(open);
  m_pinButtons.push_back(pin);
}

wxButton* CBackStagePageRecent::GetRowButton(size_t row) const {
  return row < m_rowButtons.size() ? m_rowButtons[row] : nullptr;
}

wxBitmapToggleButton* CBackStagePageRecent::GetPinButton(size_t row) const {
  return row < m_pinButtons.size() ? m_pinButtons[row] : nullptr;
}

void CBackStagePageRecent::OpenRow(size_t row) {
  CEditorApp* app = CEditorApp::Get();
  if (row >= m_rows.size() || !app) return;
  // A copy, so that the path stays valid even if the rows are refilled while the backstage closes
  // or the drawing opens.
  const std::wstring path = m_rows[row].path;
  if (CMainFrame* frame = CMainFrame::Get()) frame->ShowBackStage(false);
  app->OpenDocumentFile(path);
}

// The refill is deferred with CallAfter because it destroys the very toggle whose event is still
// being handled.
void CBackStagePageRecent::PinRow(size_t row, bool pinned) {
  CDGDocManager* manager = DocumentManager();
  if (row >= m_rows.size() || !manager) return;
  manager->SetPinned(m_rows[row].path, pinned);
  // The rows take their new order once the click is over.
  CallAfter([this] { Refill(); });
}
