#pragma once
// The series options page: four slider rows, the drawing-style and 3-D
// style lists and the second-plot group, laid out for the picked series'
// chart type each time the page comes to the front.
#include "app/format/chart/ChartPageBase.h"
#include "app/format/chart/SeriesOptionsValues.h"

class wxSlider;
class wxSpinButton;
class wxSpinEvent;
class wxStaticText;

class CChartSeriesOptions final : public ChartPageBase {
 public:
  CChartSeriesOptions(wxWindow* parent, ChartSource chart);

  void OnSetActive() override;

 private:
  struct SliderRow {
    wxStaticText* caption;
    wxStaticText* left;
    wxStaticText* right;
    wxSlider* slider;
    wxStaticText* value;
  };
  wxSizer* MakeRow(int row);
  void ShowRow(int row, const SeriesOptions::Row& layout);
  void ShowList(wxChoice* list, wxStaticText* caption, const SeriesOptions::StyleList& layout);
  void ShowGroup(const SeriesOptions::Layout& layout);
  void OnSpinSplit(wxSpinEvent& event);

  SliderRow m_rows[SeriesOptions::kRows] = {};
  // The layout last shown, which formats the value texts while a slider moves.
  SeriesOptions::Layout m_layout;
  wxStaticText* m_styleCaption;
  wxChoice* m_styles;
  wxStaticText* m_style3DCaption;
  wxChoice* m_styles3D;
  wxChoice* m_splitKind;
  wxStaticText* m_plotCaption;
  wxChoice* m_plot;
  wxStaticText* m_splitCaption;
  wxTextCtrl* m_split;
  wxSpinButton* m_splitSpin;
};
