// The Format Chart sheet follows the view: while it is shown it formats the
// selected chart and shows the pages of the part picked in it; otherwise,
// and when the selection is no chart, it lets go of the chart, which may be
// deleted before the sheet is opened again.
#include "app/format/chart/CFormatChartDlg.h"
#include "app/view/CEditorView.h"
#include "model/chart/DGChart.h"

void CEditorView::ReloadFormatChartDialog() {
  CFormatChartDlg* sheet = CFormatChartDlg::Find(this);
  if (!sheet) return;
  DGItem* item = GetActiveObj();
  DGChart* chart = item && sheet->IsShown() ? item->ObjToChart() : nullptr;
  sheet->SetChart(chart);
  sheet->ShowPagesForSelection();
}
