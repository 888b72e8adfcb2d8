#pragma once
// The Format Chart sheet: a modeless sheet that formats the chart selected
// in a drawing view and, within it, the picked part (a series, a point,
// data labels, an axis). It holds six pages and shows those that fit the
// picked part. One sheet per main window: created hidden on first use and
// kept; OK, Esc and the caption's close box only hide it.
//
// Commands open it through Open; while it is shown the view re-points it at
// the selected chart (or at none) whenever the selection or the picked part
// changes.
#include <vector>

#include <wx/propdlg.h>

#include "app/format/chart/ChartSheetPages.h"

class CAxesNumber;
class CAxesOptionsH;
class CAxesOptionsV;
class CChart3DRotation;
class CChartLabel;
class CChartSeriesOptions;
class ChartPageBase;
class DGChart;

class CFormatChartDlg : public wxPropertySheetDialog {
 public:
  static constexpr const char* kWindowName = "FormatChartSheet";

  // Created hidden, a child of the main window, with the caption text.
  CFormatChartDlg(wxWindow* mainWindow, unsigned captionId);
  ~CFormatChartDlg() override;

  // The sheet of the window's main window, or null before its first opening.
  static CFormatChartDlg* Find(wxWindow* window);
  // The entry of the chart commands: the main window's sheet (created with
  // the caption when there is none; the first caption stays) pointed at the
  // chart, its pages rebuilt for the picked part, shown and raised. Nothing
  // for a null chart.
  static CFormatChartDlg* Open(wxWindow* view, DGChart* chart, unsigned captionId);

  DGChart* GetChart() const { return m_chart; }
  // The chart (null: none) is formatted from now on; the active page reads
  // it at once. Always true.
  bool SetChart(DGChart* chart);
  // Shows the pages of the chart's picked part and turns to the first.
  void ShowPagesForSelection();
  // The pages shown, in order.
  std::vector<ChartSheetPages::Page> GetShownPages() const { return m_shown; }
  ChartPageBase* GetActivePage() const;

  CAxesOptionsH& GetAxisHPage() const { return *m_axisH; }
  CAxesOptionsV& GetAxisVPage() const { return *m_axisV; }
  CAxesNumber& GetNumberPage() const { return *m_number; }
  CChartSeriesOptions& GetSeriesPage() const { return *m_series; }
  CChartLabel& GetLabelPage() const { return *m_label; }
  CChart3DRotation& GetRotationPage() const { return *m_rotation; }

 private:
  ChartPageBase* PageAt(ChartSheetPages::Page page) const;
  // Typed values not yet taken are taken, then the sheet hides.
  void CommitAndHide();

  DGChart* m_chart = nullptr;
  CAxesOptionsH* m_axisH;
  CAxesOptionsV* m_axisV;
  CAxesNumber* m_number;
  CChartSeriesOptions* m_series;
  CChartLabel* m_label;
  CChart3DRotation* m_rotation;
  std::vector<ChartSheetPages::Page> m_shown;
};
