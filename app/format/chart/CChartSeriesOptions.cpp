/*
 * Shows the options of the picked series: slider rows, two style lists and the controls that split
 * a group between two plots. SeriesOptions::Read delivers a layout saying what is shown, enabled
 * and selected, and the Show methods carry it onto controls that were all created up front. A
 * change is written through SeriesOptions, and when that reports success OnSetActive reads the
 * whole layout again, since one choice can alter which other controls apply. The last layout stays
 * in m_layout for the sliders.
 */
#include "app/format/chart/CChartSeriesOptions.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

struct RowIds {
  int caption, left, right, slider, value;
};
// One entry per slider row; the same index selects the row in m_rows and in the layout.
constexpr RowIds kRowIds[SeriesOptions::kRows] = {{8638, 8636, 8637, 8634, 8635},
                                                  {8639, 8640, 8652, 8641, 8643},
                                                  {8644, 8645, 8647, 8646, 8648},
                                                  {8653, 8655, 8659, 8657, 8661}};
constexpr int kStyleList = 8651;
constexpr int kStyle3DList = 8701;
constexpr int kSplitKind = 8665;
// The order matters: the list position goes to ChooseSplitKind, and ShowGroup treats position 0 as
// the split by value.
constexpr unsigned kSplitKinds[] = {4335, 4334};
constexpr int kPlotList = 8667;
// Used both as the control id and as the text id of the caption, so changing it changes the
// wording too. kSplitCaption is used the same way.
constexpr int kPlotCaption = 8679;
constexpr unsigned kPlots[] = {4332, 4333};
constexpr int kSplitEdit = 8670;
constexpr int kSplitCaption = 8676;
constexpr int kSplitSpin = 8673;

// An id of 0 stands for no text and gives an empty label without a lookup.
wxString Text(unsigned id) { return id ? wxString(LoadResString(id)) : wxString(); }

}  // namespace

CChartSeriesOptions::CChartSeriesOptions(wxWindow* parent, ChartSource source)
    : ChartPageBase(parent, std::move(source)),
      m_styleCaption(new wxStaticText(this, wxID_ANY, Text(TextIds::Chart::kStyleCaption))),
      m_styles(new wxChoice(this, kStyleList)),
      m_style3DCaption(new wxStaticText(this, wxID_ANY, Text(TextIds::Chart::kStyle3DCaption))),
      m_styles3D(new wxChoice(this, kStyle3DList)),
      m_splitKind(MakeChoice(kSplitKind, kSplitKinds, std::size(kSplitKinds))),
      m_plotCaption(new wxStaticText(this, kPlotCaption, Text(kPlotCaption))),
      m_plot(MakeChoice(kPlotList, kPlots, std::size(kPlots))),
      m_splitCaption(new wxStaticText(this, kSplitCaption, Text(kSplitCaption))),
      m_split(new wxTextCtrl(this, kSplitEdit, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY)),
      m_splitSpin(new wxSpinButton(this, kSplitSpin)) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (int row = 0; row < SeriesOptions::kRows; ++row) column->Add(MakeRow(row), 0, wxEXPAND | wxALL, 4);
  auto* lists = new wxFlexGridSizer(2, 4, 4);
  lists->Add(m_styleCaption, 0, wxALIGN_CENTER_VERTICAL);
  lists->Add(m_styles, 1, wxEXPAND);
  lists->Add(m_style3DCaption, 0, wxALIGN_CENTER_VERTICAL);
  lists->Add(m_styles3D, 1, wxEXPAND);
  // An empty caption keeps the split kind list in the second column, as it has no caption of its
  // own.
  lists->Add(new wxStaticText(this, wxID_ANY, wxEmptyString));
  lists->Add(m_splitKind, 1, wxEXPAND);
  lists->Add(m_plotCaption, 0, wxALIGN_CENTER_VERTICAL);
  lists->Add(m_plot, 1, wxEXPAND);
  lists->Add(m_splitCaption, 0, wxALIGN_CENTER_VERTICAL);
  // The edit and its spin button share one sizer so that together they take a single cell of the
  // grid.
  auto* split = new wxBoxSizer(wxHORIZONTAL);
  split->Add(m_split, 1, wxALIGN_CENTER_VERTICAL);
  split->Add(m_splitSpin, 0, wxALIGN_CENTER_VERTICAL);
  lists->Add(split, 1, wxEXPAND);
  column->Add(lists, 0, wxEXPAND | wxALL, 4);
  SetSizer(column);
  // One handler serves the four lists. The list and the function pointer are captured by value
  // because the parameters of this lambda no longer exist when an event arrives.
  const auto chosen = [this](wxChoice* list, bool (*choose)(DGChart&, int)) {
    list->Bind(wxEVT_CHOICE, [this, list, choose](wxCommandEvent&) {
      DGChart* target = Chart();
      if (!target || IsFilling()) return;
      if (choose(*target, list->GetSelection())) OnSetActive();
    });
  };
  chosen(m_styles, SeriesOptions::ChooseStyle);
  chosen(m_styles3D, SeriesOptions::Choose3DStyle);
  chosen(m_splitKind, SeriesOptions::ChooseSplitKind);
  chosen(m_plot, SeriesOptions::ChoosePlot);
  // Only the direction of a step counts: OnSpinSplit starts from the text in the edit and does not
  // read the button's position. The range merely leaves room on both sides of 0.
  m_splitSpin->SetRange(-1000, 1000);
  m_splitSpin->Bind(wxEVT_SPIN_UP, &CChartSeriesOptions::OnSpinSplit, this);
  m_splitSpin->Bind(wxEVT_SPIN_DOWN, &CChartSeriesOptions::OnSpinSplit, this);
  m_filling = false;
}

// Captions stay empty and the slider keeps its 0 to 100 range only until ShowRow applies a layout.
wxSizer* CChartSeriesOptions::MakeRow(int row) {
  const RowIds& ids = kRowIds[row];
  SliderRow& controls = m_rows[row];
  controls.caption = new wxStaticText(this, ids.caption, wxEmptyString);
  controls.left = new wxStaticText(this, ids.left, wxEmptyString);
  controls.right = new wxStaticText(this, ids.right, wxEmptyString);
  controls.slider = new wxSlider(this, ids.slider, 0, 0, 100);
  controls.value = new wxStaticText(this, ids.value, wxEmptyString, wxDefaultPosition, wxSize(50, -1));
  // While the slider moves only its text follows; the chart changes at
  // the release.
  controls.slider->Bind(wxEVT_SLIDER, [this, row](wxCommandEvent&) {
    // Works on a copy, so m_layout keeps the value read from the chart. Dragging to 40 puts 40
    // into the copy and changes only the text beside the slider.
    SeriesOptions::Row shown = m_layout.rows[row];
    shown.value = m_rows[row].slider->GetValue();
    m_rows[row].value->SetLabel(SeriesOptions::ValueText(shown));
  });
  // A thumb release ends a drag with the mouse, while the changed event also covers moves made in
  // other ways, such as by keyboard.
  for (const auto& released : {wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
    controls.slider->Bind(released, [this, row](wxScrollEvent& event) {
      // Skip lets further handlers see the scroll event too.
      event.Skip();
      DGChart* target = Chart();
      if (!target || IsFilling()) return;
      if (SeriesOptions::Release(*target, row, m_rows[row].slider->GetValue())) OnSetActive();
    });
  auto* slider = new wxBoxSizer(wxHORIZONTAL);
  slider->Add(controls.left, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  slider->Add(controls.slider, 1, wxALIGN_CENTER_VERTICAL);
  slider->Add(controls.right, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  slider->Add(controls.value, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows->Add(controls.caption, 0);
  rows->Add(slider, 0, wxEXPAND);
  return rows;
}

void CChartSeriesOptions::ShowRow(int row, const SeriesOptions::Row& layout) {
  SliderRow& controls = m_rows[row];
  for (wxWindow* control : std::initializer_list<wxWindow*>{controls.caption, controls.left, controls.right,
                                                            controls.slider, controls.value}) {
    control->Show(layout.shown);
    control->Enable(layout.enabled);
  }
  // A hidden row keeps its old captions, range and value, as nobody sees them before the next
  // layout shows the row.
  if (!layout.shown) return;
  controls.caption->SetLabel(Text(layout.caption));
  controls.left->SetLabel(Text(layout.left));
  controls.right->SetLabel(Text(layout.right));
  // The range has to come before the value. Going from 0 to 100 over to a range up to 500, a value
  // of 150 set first would be held to the old limit of 100.
  controls.slider->SetRange(layout.minimum, layout.maximum);
  controls.slider->SetValue(layout.value);
  controls.value->SetLabel(SeriesOptions::ValueText(layout));
}

void CChartSeriesOptions::ShowList(wxChoice* list, wxStaticText* caption, const SeriesOptions::StyleList& layout) {
  list->Clear();
  for (const unsigned entry : layout.entries) list->Append(Text(entry));
  // A selection outside the entries, such as -1, leaves the refilled list with nothing selected.
  if (layout.selection >= 0 && layout.selection < static_cast<int>(list->GetCount()))
    list->SetSelection(layout.selection);
  list->Enable(layout.enabled);
  caption->Enable(layout.enabled);
}

void CChartSeriesOptions::ShowGroup(const SeriesOptions::Layout& layout) {
  // Split kind 0 shows the percentage with its spin button, any other kind the plot list. When
  // groupShown is false, all of them are hidden.
  const bool byValue = layout.splitKind == 0;
  m_splitKind->Show(layout.groupShown);
  m_splitKind->SetSelection(layout.splitKind);
  m_plotCaption->Show(layout.groupShown && !byValue);
  m_plot->Show(layout.groupShown && !byValue);
  m_plot->SetSelection(layout.plot);
  for (wxWindow* control : std::initializer_list<wxWindow*>{m_splitCaption, m_split, m_splitSpin})
    control->Show(layout.groupShown && byValue);
  // ChangeValue sends no text event. The percent sign becomes part of the text, so StepSplit later
  // receives "25%" rather than a bare number.
  m_split->ChangeValue(std::to_wstring(layout.splitPercent) + L"%");
}

void CChartSeriesOptions::OnSetActive() {
  const DGChart* target = Chart();
  const std::optional<SeriesOptions::Layout> layout = target ? SeriesOptions::Read(*target) : std::nullopt;
  if (!layout) return;
  ChartPageFilling filling(m_filling);
  // Kept beyond this call because the slider handler formats its text from the row stored here.
  m_layout = *layout;
  for (int row = 0; row < SeriesOptions::kRows; ++row) ShowRow(row, layout->rows[row]);
  ShowList(m_styles, m_styleCaption, layout->styles);
  ShowList(m_styles3D, m_style3DCaption, layout->styles3D);
  ShowGroup(*layout);
  Layout();
}

// The arrow pressed is told from the event type: up gives 1, down gives -1. StepSplit gets the
// shown text as its starting point, and the edit changes only through the new read after a
// successful step.
void CChartSeriesOptions::OnSpinSplit(wxSpinEvent& event) {
  const int step = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
  DGChart* target = Chart();
  if (target && SeriesOptions::StepSplit(*target, m_split->GetValue().ToStdWstring(), step)) OnSetActive();
}
