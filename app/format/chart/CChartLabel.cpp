/*
 * Offers check boxes for what a data label contains and a pool of toggle buttons for where it
 * sits. The buttons are created once, blank and hidden; each activation captions and shows as many
 * as the picked series' layout has styles. Clicks are written through ChartLabels, the contents as
 * one bit mask and the position as a button number.
 */
#include "app/format/chart/CChartLabel.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartTexts = TextIds::Chart;

}  // namespace

CChartLabel::CChartLabel(wxWindow* parent, ChartSource source) : ChartPageBase(parent, std::move(source)) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (size_t i = 0; i < std::size(m_items); ++i) {
    // The index ties a box to its id, its caption and its bit in kItemBits, so the three tables
    // must keep one order.
    m_items[i] = new wxCheckBox(this, ChartLabels::kItemIds[i], LoadResString(ChartTexts::kLabelItems[i]));
    m_items[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnClickedLabelItem(); });
    column->Add(m_items[i], 0, wxALL, 4);
  }
  column->Add(new wxStaticText(this, wxID_ANY, LoadResString(ChartTexts::kLabelPosition)), 0, wxALL, 4);
  auto* buttons = new wxGridSizer(2, 4, 4);
  for (int i = 0; i < ChartLabels::kPositionButtons; ++i) {
    m_positions[i] = new wxToggleButton(this, ChartLabels::kPositionIds[i], wxEmptyString);
    m_positions[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { OnClickedPosition(i); });
    m_positions[i]->Hide();
    buttons->Add(m_positions[i], 0, wxEXPAND);
  }
  column->Add(buttons, 0, wxEXPAND | wxALL, 4);
  SetSizer(column);
  m_filling = false;
}

void CChartLabel::OnSetActive() {
  // Hidden before anything is read, so that a selection without label state does not keep the
  // buttons of the one before.
  for (wxToggleButton* button : m_positions) button->Hide();
  const DGChart* target = Chart();
  const std::optional<ChartLabels::State> state = target ? ChartLabels::Read(*target) : std::nullopt;
  if (!state) {
    Layout();
    return;
  }
  ChartPageFilling filling(m_filling);
  const std::vector<int>& styles = state->layout.styles;
  // A layout with three styles shows buttons 0 to 2 and leaves the rest hidden. Styles beyond the
  // last button are passed over.
  for (size_t i = 0; i < styles.size() && i < std::size(m_positions); ++i) {
    m_positions[i]->SetLabel(LoadResString(ChartLabels::CaptionOf(styles[i])));
    m_positions[i]->Show();
  }
  if (state->position >= 0) SetPositionMark(state->position);
  for (size_t i = 0; i < std::size(m_items); ++i) m_items[i]->SetValue((state->items & ChartLabels::kItemBits[i]) != 0);
  Layout();
}

void CChartLabel::SetPositionMark(int position) {
  for (int i = 0; i < ChartLabels::kPositionButtons; ++i) m_positions[i]->SetValue(i == position);
}

void CChartLabel::OnClickedLabelItem() {
  DGChart* target = Chart();
  if (!target || IsFilling()) return;
  // The mask is built afresh from all the boxes, not just the clicked one, which is why a single
  // handler serves them all.
  unsigned items = 0;
  for (size_t i = 0; i < std::size(m_items); ++i)
    if (m_items[i]->GetValue()) items |= ChartLabels::kItemBits[i];
  ChartLabels::SetItems(*target, items);
}

void CChartLabel::OnClickedPosition(int position) {
  DGChart* target = Chart();
  if (!target || IsFilling()) return;
  // A toggle button flips itself when clicked and does not release its neighbours. Once the
  // position is taken, the marks are set anew, so the clicked button ends up pressed even if it
  // was pressed before.
  if (ChartLabels::SetPosition(*target, position)) SetPositionMark(position);
}
