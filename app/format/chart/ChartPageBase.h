#pragma once
// What the pages of the Format Chart sheet share: the chart they format,
// fetched from the sheet at every use and never kept; the filling mark
// that keeps the page's own writing of its controls from reaching the
// chart; and number edits whose typed text is taken as one change when the
// user presses Enter, leaves the edit or closes the sheet with OK, not at
// every keystroke.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/panel.h>

class DGChart;
class wxChoice;
class wxSizer;
class wxTextCtrl;

class ChartPageBase : public wxPanel {
 public:
  using ChartSource = std::function<DGChart*()>;

  ChartPageBase(wxWindow* parent, ChartSource chart);
  ~ChartPageBase() override;

  // Reads the picked part of the sheet's chart into the controls; with no
  // chart, or a part the page does not show, the controls keep their values.
  virtual void OnSetActive() = 0;
  // Every edit changed since it was last taken is taken now.
  void CommitEdits();

 protected:
  DGChart* Chart() const { return m_chart(); }
  bool IsFilling() const { return m_filling; }

  // An edit whose text `take` receives when it is taken.
  wxTextCtrl* MakeNumberEdit(int id, std::function<void(const std::wstring&)> take);
  // The text of an edit, set while filling: it counts as unchanged.
  void ShowText(wxTextCtrl* edit, const std::wstring& text);
  wxChoice* MakeChoice(int id, const unsigned* textIds, size_t count);
  // A label of the language library before a control or a row of controls.
  wxSizer* Labelled(unsigned textId, wxWindow* control);
  wxSizer* Labelled(unsigned textId, wxSizer* controls);

  bool m_filling = true;

 private:
  struct NumberEdit;
  void Take(NumberEdit& edit);
  wxSizer* LabelRow(unsigned textId);

  ChartSource m_chart;
  std::vector<std::unique_ptr<NumberEdit>> m_edits;
};

// While it lives the page's filling mark is set; it gives the mark back
// as it found it, so fillings nest.
class ChartPageFilling {
 public:
  explicit ChartPageFilling(bool& mark) : m_mark(mark), m_was(mark) { m_mark = true; }
  ~ChartPageFilling() { m_mark = m_was; }
  ChartPageFilling(const ChartPageFilling&) = delete;
  ChartPageFilling& operator=(const ChartPageFilling&) = delete;

 private:
  bool& m_mark;
  bool m_was;
};
