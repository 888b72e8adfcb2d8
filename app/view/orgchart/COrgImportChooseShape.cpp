/*
 * Offers the shapes of one of two template files in an icon list and, on Finish, turns the chosen
 * one into the charts. Each switch of the radio buttons reloads the template and refills the list,
 * so a list index is also the index into the template's symbols and pictures. That index is all
 * that is remembered of the choice. On Finish the symbol at that place becomes an item of the
 * active page and goes to the sheet's import; a failure vetoes the step.
 */
#include "app/view/orgchart/COrgImportChooseShape.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/SymbolIcon.h"
#include "app/view/orgchart/COrgImportData.h"
#include "model/core/DGItem.h"
#include "model/core/RefPtr.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/library/ThumbnailArchive.h"

namespace {

// A shape of a template is built as a library shape is.
constexpr unsigned kOrgTemplateBuild = 0x50000;

}  // namespace

COrgImportChooseShape::COrgImportChooseShape(COrgImportData& sheet) : wxWizardPageSimple(&sheet), m_sheet(sheet) {
  m_cardShapes = new wxRadioButton(this, wxID_ANY, LoadResString(TextIds::OrgChart::kCardShapes), wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP);
  m_photoShapes = new wxRadioButton(this, wxID_ANY, LoadResString(TextIds::OrgChart::kPhotoShapes));
  m_shapes = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(360, 200)), wxLC_ICON | wxLC_SINGLE_SEL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kOrgImportChooseShapeTitle)), 0,
             wxBOTTOM, FromDIP(10));
  sizer->Add(m_cardShapes);
  sizer->Add(m_photoShapes, 0, wxBOTTOM, FromDIP(5));
  sizer->Add(m_shapes, 1, wxEXPAND);
  SetSizerAndFit(sizer);
  // SetValue sends no event, so the first fill is the explicit call at the end, after the button
  // it reads has been set.
  m_cardShapes->SetValue(true);
  for (wxRadioButton* button : {m_cardShapes, m_photoShapes})
    button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { FillShapeList(); });
  m_shapes->Bind(wxEVT_LIST_ITEM_SELECTED,
                 [this](wxListEvent& event) { m_nShape = static_cast<int>(event.GetIndex()); });
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &COrgImportChooseShape::OnPageChanging, this);
  FillShapeList();
}

// Defined here because m_pImages points to a type the header only declares, and deleting it needs
// the full type included above.
COrgImportChooseShape::~COrgImportChooseShape() = default;

std::wstring COrgImportChooseShape::CardShapesPath() {
  return ResolveLibraryPath(std::wstring(L"\\library\\Orgchart\\Card Shapes.dgt"));
}

std::wstring COrgImportChooseShape::PhotoShapesPath() {
  return ResolveLibraryPath(std::wstring(L"\\library\\Orgchart\\photo shapes.dgt"));
}

std::wstring COrgImportChooseShape::ThumbnailPath(bool cardShapes) {
  return ResolveLibraryPath(
      std::wstring(cardShapes ? L"\\library\\thum\\Card Shapes.dgl" : L"\\library\\thum\\photo shapes.dgl"));
}

// A template that cannot be read offers no shapes, and Finish does nothing.
// Picture k belongs to shape k; a shape without one shows its name alone.
void COrgImportChooseShape::FillShapeList() {
  wxBusyCursor busy;
  std::string error;
  m_template = ReadLibraryFile(m_cardShapes->GetValue() ? CardShapesPath() : PhotoShapesPath(), "", error);
  m_shapes->DeleteAllItems();
  auto images = std::make_unique<wxImageList>(kSymbolIconSize, kSymbolIconSize, false);
  // SetImageList leaves ownership with the caller. The control is moved to the new list first;
  // only then does the assignment to m_pImages delete the one it used before.
  m_shapes->SetImageList(images.get(), wxIMAGE_LIST_NORMAL);
  m_pImages = std::move(images);
  if (!m_template) return;
  // Declared outside the loop because pictures may refer to it; when the archive cannot be read,
  // pictures refers to the template's own icons instead.
  ImageList thumbnails;
  const ImageList& pictures =
      ReadThumbnailArchive(ThumbnailPath(m_cardShapes->GetValue()), thumbnails, error) ? thumbnails : m_template->icons;
  for (size_t place = 0; place < m_template->symbols.size(); ++place) {
    const bool pictured = place < pictures.size() && pictures[place];
    const int image = pictured ? m_pImages->Add(SymbolIconBitmap(*pictures[place])) : -1;
    m_shapes->InsertItem(static_cast<long>(place), wxString::FromUTF8(m_template->symbols[place].name), image);
  }
  // With place 7 chosen, a template of five shapes selects nothing, and BuildCharts refuses
  // because 7 is past its end.
  if (m_nShape < m_shapes->GetItemCount())
    m_shapes->SetItemState(m_nShape, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void COrgImportChooseShape::OnPageChanging(wxWizardEvent& event) {
  // The direction is true for Next and Finish, so going Back builds nothing.
  if (event.GetDirection() && !BuildCharts()) event.Veto();
}

bool COrgImportChooseShape::BuildCharts() {
  wxBusyCursor busy;
  const auto place = static_cast<size_t>(std::max(m_nShape, 0));
  DGPage* page = m_sheet.GetDocument().GetActivePage();
  if (!m_template || place >= m_template->symbols.size() || !page) return false;
  const SymbolRecord& symbol = m_template->symbols[place];
  if (symbol.xml.empty()) return false;
  // Held across the import, which copies it; let go with the last copy.
  const RefPtr<DGItem> shape(DGItem::FromString(page, symbol.xml, kOrgTemplateBuild, symbol.name));
  // Emptied before the null test, so the static list is cleared whether or not the shape could be
  // made.
  DGPage::s_vecConnects.clear();
  if (!shape) return false;
  return m_sheet.Import(*shape);
}
