/*
 * Fills the lists and colour buttons of the view page from a ViewPage and reads them back into
 * another one on Apply. The page itself decides nothing about the values: ShownView chooses what
 * to show and ApplyView what is stored. List positions and array positions are what passes between
 * them, so the order of the entries matters.
 */
#include "app/frame/options/COptionsView.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/format/DialogColorButtons.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/view/pagesetup/ButtonColours.h"
#include "app/view/pagesetup/UnitList.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGPreDefinedPaper.h"

namespace {

// Labels, ids and ViewPage::colors share one order: paper, paper background, grid, full screen.
constexpr unsigned kViewColorTexts[4] = {65531, 65532, 65533, 65534};
constexpr int kViewColorIds[4] = {COptionsView::kPaperColor, COptionsView::kPaperBkColor, COptionsView::kGridColor,
                                  COptionsView::kFullScreenColor};

// The paper colour offers light colours of its own.
std::vector<PaletteColor> PaperColors() {
  return DialogColorButtons::ColorsOfRgb(
      {0xE1E1E1, 0x97C0EA, 0xCBA0E0, 0xDF9FBF, 0xF3E0B9, 0xBEB2F0, 0xE8E8D8, 0xF7DAD6, 0xBDE7E0, 0xD6EADA});
}

}  // namespace

COptionsView::COptionsView(wxWindow* parent) : wxPanel(parent) {
  const OptionsValues::ViewPage shown = OptionsValues::ShownView(GetGlobalConfig());
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  const auto row = [this, grid](unsigned label, wxWindow* control) { AddLabelledGridRow(*grid, this, label, control); };
  m_unitList = new wxChoice(this, kUnitList);
  UnitList::Fill(*m_unitList);
  m_unitList->SetSelection(shown.unitEntry);
  row(TextIds::Frame::kViewUnitText, m_unitList);
  m_paperList = new wxChoice(this, kPaperList);
  // Appended in table order, so that a row's position is the paper index the settings store; a
  // sorted list would select another paper.
  for (const DGPreDefinedPaper& paper : PreDefinedPaper) m_paperList->Append(paper.m_wsName);
  m_paperList->SetSelection(shown.paperRow);
  row(TextIds::Frame::kViewPaperText, m_paperList);
  for (size_t i = 0; i < 4; ++i) {
    // Only the first button, the paper colour, gets the additional light colours.
    m_colors[i] = i == 0 ? DialogColorButtons::WithDocumentColors(this, kViewColorIds[i], PaperColors())
                         : DialogColorButtons::WithDocumentColors(this, kViewColorIds[i]);
    m_colors[i]->SetColor(ButtonColourOf(shown.colors[i]));
    row(kViewColorTexts[i], m_colors[i]);
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 8);
  SetSizerAndFit(column);
}

OptionsValues::ViewPage COptionsView::Read() const {
  OptionsValues::ViewPage page;
  // A list without a selection gives wxNOT_FOUND, which is -1; ApplyView then takes the first
  // unit, or A4 for the paper.
  page.unitEntry = m_unitList->GetSelection();
  page.paperRow = m_paperList->GetSelection();
  for (size_t i = 0; i < 4; ++i) page.colors[i] = OpaqueArgbOf(m_colors[i]->GetColor());
  return page;
}

void COptionsView::Apply() { OptionsValues::ApplyView(Read(), GetGlobalConfig()); }
