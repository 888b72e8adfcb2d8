#include "app/frame/options/COptionsView.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/view/pagesetup/ButtonColours.h"
#include "app/view/pagesetup/UnitList.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGPreDefinedPaper.h"

namespace {

// Language-library labels: the unit, the paper and the four colours.
constexpr unsigned kViewUnitText = 65505;
constexpr unsigned kViewPaperText = 65509;
constexpr unsigned kViewColorTexts[4] = {65531, 65532, 65533, 65534};
constexpr int kViewColorIds[4] = {COptionsView::kPaperColor, COptionsView::kPaperBkColor, COptionsView::kGridColor,
                                  COptionsView::kFullScreenColor};

}  // namespace

COptionsView::COptionsView(wxWindow* parent) : wxPanel(parent) {
  const OptionsValues::ViewPage shown = OptionsValues::ShownView(GetGlobalConfig());
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  const auto row = [this, grid](unsigned label, wxWindow* control) { AddLabelledGridRow(*grid, this, label, control); };
  m_unitList = new wxChoice(this, kUnitList);
  UnitList::Fill(*m_unitList);
  m_unitList->SetSelection(shown.unitEntry);
  row(kViewUnitText, m_unitList);
  m_paperList = new wxChoice(this, kPaperList);
  for (const DGPreDefinedPaper& paper : PreDefinedPaper) m_paperList->Append(paper.m_wsName);
  m_paperList->SetSelection(shown.paperRow);
  row(kViewPaperText, m_paperList);
  for (size_t i = 0; i < 4; ++i) {
    m_colors[i] = new wxColourPickerCtrl(this, kViewColorIds[i], ButtonColourOf(shown.colors[i]));
    row(kViewColorTexts[i], m_colors[i]);
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 8);
  SetSizerAndFit(column);
}

OptionsValues::ViewPage COptionsView::Read() const {
  OptionsValues::ViewPage page;
  page.unitEntry = m_unitList->GetSelection();
  page.paperRow = m_paperList->GetSelection();
  for (size_t i = 0; i < 4; ++i) page.colors[i] = OpaqueArgbOf(m_colors[i]->GetColour());
  return page;
}

void COptionsView::Apply() { OptionsValues::ApplyView(Read(), GetGlobalConfig()); }
