/*
 * Builds the six pages once and then only swaps which of them the book holds. Open is the usual
 * path: it finds or creates the sheet, points it at a chart, rebuilds the pages and shows it.
 * m_shown runs parallel to the book's tabs, so GetActivePage can turn a tab index into a page; the
 * two have to change together. The pages read m_chart through a shared callback, so they need
 * telling only when to refresh, through OnSetActive.
 */
#include "app/format/chart/CFormatChartDlg.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include "app/format/SheetClosing.h"
#include "app/format/chart/CAxesNumber.h"
#include "app/format/chart/CAxesOptionsH.h"
#include "app/format/chart/CAxesOptionsV.h"
#include "app/format/chart/CChart3DRotation.h"
#include "app/format/chart/CChartLabel.h"
#include "app/format/chart/CChartSeriesOptions.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartTexts = TextIds::Chart;
using ChartSheetPages::Page;

// Indexed by the Page value, so the order must follow that enumeration; the two axis pages share
// one title.
constexpr unsigned kPageTitles[ChartSheetPages::kPageCount] = {
    ChartTexts::kAxisOptionsPage,   ChartTexts::kAxisOptionsPage, ChartTexts::kNumberPage,
    ChartTexts::kSeriesOptionsPage, ChartTexts::kDataLabelsPage,  ChartTexts::kRotationPage};

}  // namespace

CFormatChartDlg::CFormatChartDlg(wxWindow* mainWindow, unsigned captionId) {
  SetSheetStyle(wxPROPSHEET_LISTBOOK);
  Create(mainWindow, wxID_ANY, LoadResString(captionId), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
         kWindowName);
  wxBookCtrlBase* book = GetBookCtrl();
  // Captures the sheet rather than the chart, so a later SetChart reaches all pages without
  // rebuilding them.
  auto chart = [this] { return m_chart; };
  m_axisH = new CAxesOptionsH(book, chart);
  m_axisV = new CAxesOptionsV(book, chart);
  m_number = new CAxesNumber(book, chart);
  m_series = new CChartSeriesOptions(book, chart);
  m_label = new CChartLabel(book, chart);
  m_rotation = new CChart3DRotation(book, chart);
  // All pages go in before LayoutDialog, so the sheet is sized with each of them present;
  // ShowPagesForSelection then thins them out.
  for (int page = 0; page < ChartSheetPages::kPageCount; ++page)
    book->AddPage(PageAt(static_cast<Page>(page)), LoadResString(kPageTitles[page]));
  CreateButtons(wxOK);
  if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) ok->SetLabel(LoadResString(ChartTexts::kOk));
  LayoutDialog();
  ShowPagesForSelection();
  HideSheetOnClose(*this, [this] { CommitAndHide(); });
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    event.Skip();
    if (ChartPageBase* page = GetActivePage()) page->OnSetActive();
  });
}

CFormatChartDlg::~CFormatChartDlg() = default;

CFormatChartDlg* CFormatChartDlg::Find(wxWindow* window) {
  // The sheet is a child of the main window, so the search by name starts at the top-level parent
  // and goes down from there.
  wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
  return top ? dynamic_cast<CFormatChartDlg*>(wxWindow::FindWindowByName(kWindowName, top)) : nullptr;
}

CFormatChartDlg* CFormatChartDlg::Open(wxWindow* view, DGChart* chart, unsigned captionId) {
  if (!chart || !view) return nullptr;
  CFormatChartDlg* sheet = Find(view);
  if (!sheet) sheet = new CFormatChartDlg(wxGetTopLevelParent(view), captionId);
  sheet->SetChart(chart);
  sheet->ShowPagesForSelection();
  sheet->Show();
  sheet->Raise();
  return sheet;
}

bool CFormatChartDlg::SetChart(DGChart* chart) {
  m_chart = chart;
  if (ChartPageBase* page = GetActivePage()) page->OnSetActive();
  return true;
}

void CFormatChartDlg::ShowPagesForSelection() {
  // RemovePage detaches a page without destroying it, which lets the same six objects be added
  // again. Going from the last index down keeps the remaining indices valid.
  wxBookCtrlBase* book = GetBookCtrl();
  while (book->GetPageCount() > 0) book->RemovePage(book->GetPageCount() - 1);
  // A removed page is still a child window of the book and could stay visible over the new one.
  for (int page = 0; page < ChartSheetPages::kPageCount; ++page) PageAt(static_cast<Page>(page))->Hide();
  m_shown = ChartSheetPages::ForSelection(m_chart);
  for (const Page page : m_shown) book->AddPage(PageAt(page), LoadResString(kPageTitles[page]));
  book->ChangeSelection(0);
  // ChangeSelection sends no page-changed event, so the first page is refreshed by hand.
  if (ChartPageBase* page = GetActivePage()) page->OnSetActive();
}

ChartPageBase* CFormatChartDlg::GetActivePage() const {
  const int selection = GetBookCtrl()->GetSelection();
  // The selection is wxNOT_FOUND (-1) while the book has no page.
  if (selection < 0 || static_cast<size_t>(selection) >= m_shown.size()) return nullptr;
  return PageAt(m_shown[static_cast<size_t>(selection)]);
}

ChartPageBase* CFormatChartDlg::PageAt(Page page) const {
  switch (page) {
    case ChartSheetPages::kAxisH:
      return m_axisH;
    case ChartSheetPages::kAxisV:
      return m_axisV;
    case ChartSheetPages::kNumber:
      return m_number;
    case ChartSheetPages::kSeriesOptions:
      return m_series;
    case ChartSheetPages::kDataLabels:
      return m_label;
    default:
      return m_rotation;
  }
}

void CFormatChartDlg::CommitAndHide() {
  if (ChartPageBase* page = GetActivePage()) page->CommitEdits();
  Hide();
}
