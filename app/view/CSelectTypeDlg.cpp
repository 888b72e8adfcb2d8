/*
 * Turns six check boxes into a SelectByType::Kinds and lets the active tool select the matching
 * items of the active layer. OK runs OnOk, which calls SelectChosenItems and closes the dialog
 * only when that returns true. The view is held by reference and asked for its page, layer and
 * tool at that moment, so it has to outlive the dialog.
 */
#include "app/view/CSelectTypeDlg.h"

#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

constexpr int kSelectTypeBorder = 10;

}  // namespace

CSelectTypeDlg::CSelectTypeDlg(wxWindow* parent, CEditorView& view)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kSelectTypeDlgTitle)), m_view(view) {
  // The program's icon, as its main window shows it.
  if (auto* top = wxTheApp ? wxDynamicCast(wxTheApp->GetTopWindow(), wxTopLevelWindow) : nullptr)
    SetIcons(top->GetIcons());
  m_groups = AddBox(kGroupsBox, TextIds::View::kGroupsLabel);
  m_shapes = AddBox(kShapesBox, TextIds::View::kShapesLabel);
  m_connectors = AddBox(kConnectorsBox, TextIds::View::kConnectorsLabel);
  m_pictures = AddBox(kPicturesBox, TextIds::View::kPicturesLabel);
  m_oleObjects = AddBox(kOleObjectsBox, TextIds::View::kOleObjectsLabel);
  m_guideLines = AddBox(kGuideLinesBox, TextIds::View::kGuideLinesLabel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The order here is the order of the boxes from top to bottom.
  for (wxCheckBox* box : {m_groups, m_shapes, m_connectors, m_pictures, m_oleObjects, m_guideLines})
    sizer->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(kSelectTypeBorder));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(kSelectTypeBorder));
  SetSizerAndFit(sizer);
  // The handler does not skip the event, so the default OK handling of wxDialog does not run and
  // the dialog can stay open.
  Bind(wxEVT_BUTTON, &CSelectTypeDlg::OnOk, this, wxID_OK);
}

wxCheckBox* CSelectTypeDlg::AddBox(int id, unsigned label) { return new wxCheckBox(this, id, LoadResString(label)); }

SelectByType::Kinds CSelectTypeDlg::GetKinds() const {
  SelectByType::Kinds kinds;
  kinds.groups = m_groups->GetValue();
  kinds.shapes = m_shapes->GetValue();
  kinds.connectors = m_connectors->GetValue();
  kinds.pictures = m_pictures->GetValue();
  kinds.oleObjects = m_oleObjects->GetValue();
  kinds.guideLines = m_guideLines->GetValue();
  return kinds;
}

void CSelectTypeDlg::OnOk(wxCommandEvent&) {
  if (SelectChosenItems()) EndModal(wxID_OK);
}

bool CSelectTypeDlg::SelectChosenItems() {
  DGPage* page = m_view.GetActivePage();
  const DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  // Covers both a view without an active page and a page without an active layer.
  if (!layer) return false;
  const std::vector<DGItem*> items = SelectByType::Collect(*layer, GetKinds());
  DGTool* tool = m_view.GetToolSet()->GetActiveTool();
  // An empty result must not reach the tool, so that the present selection stays. The method still
  // returns true then, and OK closes the dialog.
  if (!items.empty() && tool) {
    tool->SelectObjects(items);
    // Asks for a repaint of the overlay only, after the tool has taken the new selection.
    m_view.ViewInvalidateClient(CEditorView::kRepaintOverlay, true, false);
  }
  return true;
}
