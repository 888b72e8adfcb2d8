/*
 * Shows one link of m_links at a time: ShowCurrent fills the controls from the link at m_current,
 * and StoreCurrent reads them back before another link takes its place or the dialog closes with
 * OK. The address and description edits also write to the link as they are typed in, while the
 * page, shape and zoom chosen reach it in StoreCurrent alone. What the page and shape lists offer
 * depends on the address, which may name another document that is read from its file when needed.
 */
#include "app/view/CHyperLinkDlg.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Paths.h"

using namespace HyperlinkDialogValues;

namespace {

// The link types' texts, type 1 first.
constexpr unsigned kTypeTexts[] = {112, 113, 109, 65642};
// The text shown is also the value kept: StoreCurrent saves the chosen line's string as the link's
// ExtraInfo and ShowCurrent finds it by comparing strings. After a change here, links holding the
// old string show the first line, the keep-zoom text.
constexpr const wchar_t* kZoomPercents[] = {L"400%", L"200%", L"150%", L"100%", L"75%", L"50%"};
constexpr unsigned kZoomFits[] = {8392, 8393, 8394};
constexpr const wchar_t* kNoShape = L"None";
constexpr int kLinkBorder = 8;
constexpr int kLinkFieldWidth = 260;

}  // namespace

// The controls must exist before the list is filled. An empty list is given one link first, so
// that index 0, selected at the end, names a link.
CHyperLinkDlg::CHyperLinkDlg(wxWindow* parent, std::vector<DGHyperLink> links, DGDocument& document)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kHyperLinkDlgTitle)),
      m_document(document),
      m_links(std::move(links)) {
  BuildControls();
  if (m_links.empty()) AddLink(m_links, m_runningCount, LoadResString(TextIds::View::kDescriptionPrefix));
  m_runningCount = static_cast<int>(m_links.size());
  for (const DGHyperLink& link : m_links) m_linkList->Append(link.Description);
  m_current = 0;
  m_linkList->SetSelection(0);
  ShowCurrent();
}

void CHyperLinkDlg::BuildControls() {
  const int border = FromDIP(kLinkBorder);
  const wxSize field(FromDIP(kLinkFieldWidth), -1);
  m_linkList = new wxListBox(this, kLinkList, wxDefaultPosition, FromDIP(wxSize(160, 200)));
  auto* addButton = new wxButton(this, kAddButton, LoadResString(TextIds::View::kAddLabel));
  auto* deleteButton = new wxButton(this, kDeleteButton, LoadResString(TextIds::View::kDeleteLabel));
  m_typeChoice = new wxChoice(this, kTypeChoice, wxDefaultPosition, field);
  for (const unsigned text : kTypeTexts) m_typeChoice->Append(LoadResString(text));
  m_addressEdit = new wxTextCtrl(this, kAddressEdit, wxEmptyString, wxDefaultPosition, field);
  m_browseButton = new wxButton(this, kBrowseButton, LoadResString(TextIds::View::kBrowseLabel));
  m_descriptionEdit = new wxTextCtrl(this, kDescriptionEdit, wxEmptyString, wxDefaultPosition, field);
  m_pageChoice = new wxChoice(this, kPageChoice, wxDefaultPosition, field);
  m_shapeChoice = new wxChoice(this, kShapeChoice, wxDefaultPosition, field);
  m_zoomChoice = new wxChoice(this, kZoomChoice, wxDefaultPosition, field);
  m_zoomChoice->Append(LoadResString(TextIds::View::kKeepZoom));
  for (const wchar_t* percent : kZoomPercents) m_zoomChoice->Append(percent);
  for (const unsigned fit : kZoomFits) m_zoomChoice->Append(LoadResString(fit));

  auto* listColumn = new wxBoxSizer(wxVERTICAL);
  listColumn->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kLinksLabel)), 0, wxBOTTOM, border / 2);
  listColumn->Add(m_linkList, 1, wxEXPAND);
  auto* listButtons = new wxBoxSizer(wxHORIZONTAL);
  listButtons->Add(addButton, 0, wxRIGHT, border);
  listButtons->Add(deleteButton);
  listColumn->Add(listButtons, 0, wxTOP, border);
  auto* address = new wxBoxSizer(wxHORIZONTAL);
  address->Add(m_addressEdit, 1, wxRIGHT, border);
  address->Add(m_browseButton);
  auto* fields = new wxFlexGridSizer(2, border, border);
  // The grid has two columns, so each row must pass either a control or a sizer and null for the
  // other; passing both or neither would shift the cells of the rows after it.
  const auto addRow = [&](unsigned label, wxWindow* control, wxSizer* sizer) {
    fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    if (control) fields->Add(control, 0, wxEXPAND);
    if (sizer) fields->Add(sizer, 0, wxEXPAND);
  };
  addRow(TextIds::View::kTypeLabel, m_typeChoice, nullptr);
  addRow(TextIds::View::kAddressLabel, nullptr, address);
  addRow(TextIds::View::kDescriptionLabel, m_descriptionEdit, nullptr);
  addRow(TextIds::View::kPageLabel, m_pageChoice, nullptr);
  addRow(TextIds::View::kShapeLabel, m_shapeChoice, nullptr);
  addRow(TextIds::View::kZoomLabel, m_zoomChoice, nullptr);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(listColumn, 0, wxEXPAND | wxRIGHT, border * 2);
  columns->Add(fields, 1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(columns, 1, wxEXPAND | wxALL, border);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, border);
  SetSizerAndFit(sizer);

  m_linkList->Bind(wxEVT_LISTBOX, &CHyperLinkDlg::OnLinkChosen, this);
  addButton->Bind(wxEVT_BUTTON, &CHyperLinkDlg::OnAdd, this);
  deleteButton->Bind(wxEVT_BUTTON, &CHyperLinkDlg::OnDelete, this);
  m_typeChoice->Bind(wxEVT_CHOICE, &CHyperLinkDlg::OnTypeChosen, this);
  m_pageChoice->Bind(wxEVT_CHOICE, &CHyperLinkDlg::OnPageChosen, this);
  m_browseButton->Bind(wxEVT_BUTTON, &CHyperLinkDlg::OnBrowse, this);
  m_addressEdit->Bind(wxEVT_TEXT, &CHyperLinkDlg::OnAddressEdited, this);
  m_descriptionEdit->Bind(wxEVT_TEXT, &CHyperLinkDlg::OnDescriptionEdited, this);
  Bind(wxEVT_BUTTON, &CHyperLinkDlg::OnOk, this, wxID_OK);
}

// Gives null when m_current is -1 or past the end. The pointer leads into m_links, so adding or
// erasing a link can leave it dangling; ask again after either.
DGHyperLink* CHyperLinkDlg::Current() {
  return m_current >= 0 && m_current < static_cast<int>(m_links.size()) ? &m_links[static_cast<size_t>(m_current)]
                                                                        : nullptr;
}

// For a program document the holder owns what the result points at, so the caller must keep the
// holder alive while it uses the result. The result is null when the reading gave no document, as
// it is for addresses without pages.
const DGDocument* CHyperLinkDlg::TargetOf(const DGHyperLink& link, std::unique_ptr<DGDocument>& holder) const {
  switch (KindOf(link.Address)) {
    case AddressKind::kInDocument:
      return &m_document;
    case AddressKind::kProgramDocument:
      holder = ReadProgramDocument(link.Address);
      return holder.get();
    default:
      return nullptr;
  }
}

void CHyperLinkDlg::ShowCurrent() {
  m_pageChoice->Clear();
  m_shapeChoice->Clear();
  m_shapes.clear();
  DGHyperLink* link = Current();
  if (!link) {
    m_addressEdit->ChangeValue(wxEmptyString);
    m_descriptionEdit->ChangeValue(wxEmptyString);
    EnableLists(false);
    return;
  }
  // ChangeValue sends no text event, unlike SetValue, so filling the edits does not run the
  // handlers that write back to the link.
  m_addressEdit->ChangeValue(link->Address);
  m_descriptionEdit->ChangeValue(link->Description);
  std::unique_ptr<DGDocument> holder;
  const DGDocument* target = TargetOf(*link, holder);
  // The -1 has ListShapes pick the line from the link's sub-address instead of a fixed one.
  if (target) ListTarget(*target, PageIndexFor(PageNamesOf(*target), link->SubAddress), -1);
  const AddressKind kind = KindOf(link->Address);
  // A document of the program whose pages cannot be read counts as a file.
  const bool listsPages = kind == AddressKind::kInDocument || (kind == AddressKind::kProgramDocument && target);
  EnableLists(listsPages);
  m_addressEdit->Enable(kind != AddressKind::kInDocument);
  m_browseButton->Enable(kind != AddressKind::kInDocument && kind != AddressKind::kWeb);
  int zoom = 0;
  for (unsigned entry = 1; entry < m_zoomChoice->GetCount(); ++entry)
    if (m_zoomChoice->GetString(entry).ToStdWstring() == link->ExtraInfo) zoom = static_cast<int>(entry);
  m_zoomChoice->SetSelection(zoom);
  // A link without a type gets one from its address here. m_type then repeats the link's type,
  // which lets SetType tell a real change from choosing the same type again.
  if (link->Type < 1) link->Type = TypeFor(link->Address);
  m_type = link->Type;
  const bool listed = m_type >= 1 && m_type <= static_cast<int>(std::size(kTypeTexts));
  m_typeChoice->SetSelection(listed ? m_type - 1 : wxNOT_FOUND);
}

void CHyperLinkDlg::ListTarget(const DGDocument& target, int page, int shapeLine) {
  m_pageChoice->Clear();
  for (const std::wstring& name : PageNamesOf(target)) m_pageChoice->Append(name);
  if (m_pageChoice->IsEmpty()) return;
  m_pageChoice->SetSelection(page);
  ListShapes(target, page, shapeLine);
}

// A line of -1 is the line the current link's sub-address names.
void CHyperLinkDlg::ListShapes(const DGDocument& target, int page, int shapeLine) {
  m_shapeChoice->Clear();
  m_shapeChoice->Append(kNoShape);
  const DGHyperLink* link = Current();
  const DGPage* chosen = target.GetPageByIndex(page);
  // Another document lists its pages alone; the chosen page's shapes are
  // read from its file.
  if (&target != &m_document && link)
    m_shapes = ProgramDocumentShapeEntries(link->Address, page);
  else
    m_shapes = chosen ? ShapeEntries(*chosen) : std::vector<ShapeEntry>();
  for (const ShapeEntry& entry : m_shapes) m_shapeChoice->Append(EntryText(entry));
  // A line of 0 or more is taken as it is, so 0 selects the "None" line. With -1 the link's
  // sub-address decides; without a link, -1 is raised to 0.
  m_shapeChoice->SetSelection(shapeLine >= 0 || !link ? std::max(shapeLine, 0)
                                                      : ShapeLineFor(m_shapes, link->SubAddress));
}

void CHyperLinkDlg::EnableLists(bool enable) {
  m_pageChoice->Enable(enable);
  m_shapeChoice->Enable(enable);
  m_zoomChoice->Enable(enable);
}

void CHyperLinkDlg::StoreCurrent() {
  DGHyperLink* link = Current();
  if (!link) return;
  // A link whose type is not set yet takes the chosen line plus one; with no line chosen,
  // wxNOT_FOUND is -1 and the type becomes 0.
  const int type = link->Type >= 1 ? link->Type : m_typeChoice->GetSelection() + 1;
  link->Address = type == DGHyperLink::kInDocument ? std::wstring() : m_addressEdit->GetValue().ToStdWstring();
  link->Description = m_descriptionEdit->GetValue().ToStdWstring();
  // Web addresses, folders and plain files have no pages to point at, so a sub-address left from
  // an earlier target is dropped.
  if (type != DGHyperLink::kInDocument && KindOf(link->Address) != AddressKind::kProgramDocument) {
    link->SubAddress.clear();
    return;
  }
  const std::wstring page = m_pageChoice->IsEnabled() ? m_pageChoice->GetStringSelection().ToStdWstring() : L"";
  const int shape = m_shapeChoice->GetSelection();
  // Both 0, the "None" line, and -1, no selection, mean no shape, and the sub-address is then
  // built from the page alone.
  link->SubAddress = SubAddressOf(page, shape > 0 ? m_shapeChoice->GetString(shape).ToStdWstring() : L"");
  if (m_zoomChoice->IsEnabled() && m_zoomChoice->GetSelection() > 0)
    link->ExtraInfo = m_zoomChoice->GetStringSelection().ToStdWstring();
}

void CHyperLinkDlg::OnLinkChosen(wxCommandEvent&) {
  const int chosen = m_linkList->GetSelection();
  if (chosen < 0 || chosen >= static_cast<int>(m_links.size())) return;
  // Storing must come before m_current moves: StoreCurrent writes to the link at m_current, and
  // would otherwise put the old link's values into the one just chosen.
  StoreCurrent();
  m_current = chosen;
  ShowCurrent();
}

void CHyperLinkDlg::OnAdd(wxCommandEvent&) {
  // Saves the link on show while m_current still points at it. The new link goes to the end of
  // both m_links and the list box, which keeps their indexes equal.
  StoreCurrent();
  const DGHyperLink link = AddLink(m_links, m_runningCount, LoadResString(TextIds::View::kDescriptionPrefix));
  m_current = static_cast<int>(m_links.size()) - 1;
  m_linkList->Append(link.Description);
  m_linkList->SetSelection(m_current);
  ShowCurrent();
}

// Nothing is stored first, since the controls show the link being erased. The next link moves into
// its place: of three links, deleting index 1 leaves 1 chosen, deleting index 2 wraps to 0.
// Deleting the only one sets -1, and ShowCurrent empties the edits and disables the lists.
void CHyperLinkDlg::OnDelete(wxCommandEvent&) {
  int chosen = m_linkList->GetSelection();
  if (chosen < 0 || chosen >= static_cast<int>(m_links.size())) return;
  m_links.erase(m_links.begin() + chosen);
  m_linkList->Delete(static_cast<unsigned>(chosen));
  if (chosen >= static_cast<int>(m_links.size())) chosen = 0;
  m_current = m_links.empty() ? -1 : chosen;
  if (m_current >= 0) m_linkList->SetSelection(m_current);
  ShowCurrent();
}

void CHyperLinkDlg::OnTypeChosen(wxCommandEvent&) {
  if (Current()) SetType(m_typeChoice->GetSelection() + 1);
}

// Needs a current link, which OnTypeChosen checks, as it is dereferenced at once. The type is
// written even when it equals m_type, but the controls are rebuilt for a change alone.
void CHyperLinkDlg::SetType(int type) {
  DGHyperLink& link = *Current();
  link.Type = type;
  if (type == m_type) return;
  m_type = type;
  link.Address = m_addressEdit->GetValue().ToStdWstring();
  link.Description = m_descriptionEdit->GetValue().ToStdWstring();
  m_pageChoice->Clear();
  m_shapeChoice->Clear();
  if (type == DGHyperLink::kInDocument) {
    EnableLists(true);
    m_addressEdit->Disable();
    m_browseButton->Disable();
    ListTarget(m_document, 0, 0);
    return;
  }
  std::unique_ptr<DGDocument> other;
  // An address that already names a readable program document is kept when the type changes to one
  // other than web, and its pages are listed from the first.
  if (type != DGHyperLink::kWeb && KindOf(link.Address) == AddressKind::kProgramDocument)
    other = ReadProgramDocument(link.Address);
  if (other) {
    EnableLists(true);
    m_addressEdit->Enable();
    m_browseButton->Enable();
    ListTarget(*other, 0, 0);
    return;
  }
  // In the remaining cases the old address is turned into one for the new type and shown, and
  // without pages the lists are disabled.
  link.Address = AddressForType(type, link.Address);
  m_addressEdit->ChangeValue(link.Address);
  EnableLists(false);
  m_addressEdit->Enable();
  m_browseButton->Enable(type != DGHyperLink::kWeb);
}

void CHyperLinkDlg::OnPageChosen(wxCommandEvent&) {
  const DGHyperLink* link = Current();
  if (!link) return;
  std::unique_ptr<DGDocument> holder;
  // The shape line goes back to "None", because the shape chosen before belonged to another page.
  // A program document is read again for each choice, as the holder releases it when the handler
  // ends.
  if (const DGDocument* target = TargetOf(*link, holder)) ListShapes(*target, m_pageChoice->GetSelection(), 0);
}

// Works for files and folders; other types open no dialog. Cancelling either one leaves the link
// as it was.
void CHyperLinkDlg::OnBrowse(wxCommandEvent&) {
  DGHyperLink* link = Current();
  if (!link) return;
  if (link->Type == DGHyperLink::kFile) {
    wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                        LoadResString(TextIds::View::kDocumentFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    link->Address = dialog.GetPath().ToStdWstring();
    // The file's name replaces the description: a path ending in plans/site.txt gives site.txt.
    // Choosing a folder keeps the description.
    link->Description = Platform::WideFromPath(Platform::PathFromWide(link->Address).filename());
    m_addressEdit->ChangeValue(link->Address);
    m_descriptionEdit->ChangeValue(link->Description);
    // Needed because ChangeValue above does not trigger OnDescriptionEdited, which would have
    // renamed the line in the list.
    m_linkList->SetString(static_cast<unsigned>(m_current), link->Description);
    std::unique_ptr<DGDocument> other;
    if (KindOf(link->Address) == AddressKind::kProgramDocument) other = ReadProgramDocument(link->Address);
    m_pageChoice->Clear();
    m_shapeChoice->Clear();
    if (other) ListTarget(*other, 0, 0);
    // The lists can be used only if a document was read; for a plain file they stay empty and
    // disabled.
    EnableLists(other != nullptr);
  } else if (link->Type == kFolder) {
    wxDirDialog dialog(this, LoadResString(TextIds::View::kFolderTitle), wxEmptyString,
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    link->Address = dialog.GetPath().ToStdWstring();
    m_addressEdit->ChangeValue(link->Address);
  }
}

void CHyperLinkDlg::OnAddressEdited(wxCommandEvent&) {
  if (DGHyperLink* link = Current()) link->Address = m_addressEdit->GetValue().ToStdWstring();
}

void CHyperLinkDlg::OnDescriptionEdited(wxCommandEvent&) {
  DGHyperLink* link = Current();
  if (!link) return;
  link->Description = m_descriptionEdit->GetValue().ToStdWstring();
  // The cast is sound since Current gave a link, so m_current is not negative, and the same index
  // names the line in the list box.
  m_linkList->SetString(static_cast<unsigned>(m_current), link->Description);
}

// The page, shape and zoom of the link on show are not in m_links until StoreCurrent runs, so it
// must come before the dialog ends and the caller asks for GetLinks.
void CHyperLinkDlg::OnOk(wxCommandEvent&) {
  StoreCurrent();
  EndModal(wxID_OK);
}
