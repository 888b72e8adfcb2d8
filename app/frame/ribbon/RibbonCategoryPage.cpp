#include "app/frame/ribbon/RibbonCategoryPage.h"

#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/panel.h>

namespace {

int TotalWidth(const std::vector<std::vector<int>>& widths, const std::vector<size_t>& steps, int gap) {
  int total = 0;
  for (size_t n = 0; n < widths.size(); ++n) total += widths[n][steps[n]] + (n ? gap : 0);
  return total;
}

// The panel's widths at the page's client height, widest first. A row of
// parts measures only as a whole: its next smaller size is being shrunk.
std::vector<int> PanelWidths(wxRibbonPanel& panel, int height) {
  panel.InvalidateBestSize();
  wxSize size(panel.GetBestSize().x, height);
  std::vector<int> widths = {size.x};
  if (panel.GetSizer()) {
    // While it may shrink, its minimum size is the shrunk one.
    if (panel.CanAutoMinimise() && panel.GetMinSize().x < size.x) widths.push_back(panel.GetMinSize().x);
    return widths;
  }
  for (wxSize smaller = panel.GetNextSmallerSize(wxHORIZONTAL, size); smaller.x < size.x;
       smaller = panel.GetNextSmallerSize(wxHORIZONTAL, size)) {
    size.x = smaller.x;
    widths.push_back(size.x);
  }
  return widths;
}

}  // namespace

std::optional<std::vector<size_t>> CollapseSteps(const std::vector<std::vector<int>>& widths,
                                                 std::span<const int> order, int gap, int available) {
  std::vector<size_t> steps(widths.size(), 0);
  std::vector<size_t> taken;
  for (const int number : order) {
    if (TotalWidth(widths, steps, gap) <= available) break;
    const auto panel = static_cast<size_t>(number - 1);
    if (number >= 1 && panel < widths.size() && steps[panel] + 1 < widths[panel].size()) {
      ++steps[panel];
      taken.push_back(panel);
    }
  }
  if (TotalWidth(widths, steps, gap) > available) return std::nullopt;
  // The step that made the panels fit may leave room for panels shrunk
  // before it: they grow back, the latest shrunk first, while they fit.
  for (auto step = taken.rbegin(); step != taken.rend(); ++step) {
    --steps[*step];
    if (TotalWidth(widths, steps, gap) > available) ++steps[*step];
  }
  return steps;
}

RibbonCategoryPage::RibbonCategoryPage(wxRibbonBar* parent, const wxString& label, std::span<const int> collapseOrder)
    : WithKeptAttributes(parent, wxID_ANY, label), m_collapseOrder(collapseOrder) {}

bool RibbonCategoryPage::Realize() {
  if (m_collapseOrder.empty()) return wxRibbonPage::Realize();
  bool realized = true;
  for (wxWindow* child : GetChildren())
    if (auto* control = wxDynamicCast(child, wxRibbonControl)) realized = control->Realize() && realized;
  return Layout() && realized;
}

bool RibbonCategoryPage::Layout() {
  if (m_collapseOrder.empty() || GetChildren().empty()) return wxRibbonPage::Layout();
  if (LayOutInOrder()) return true;
  // The toolkit's rule starts from the panels' smallest sizes, as its own
  // Realize does, and grows them while there is room.
  m_collapse_stack.Clear();
  PopulateSizeCalcArray(&wxWindow::GetMinSize);
  return DoActualLayout();
}

bool RibbonCategoryPage::LayOutInOrder() {
  wxRibbonArtProvider* art = GetArtProvider();
  if (!art || GetMajorAxis() != wxHORIZONTAL) return false;
  const int left = art->GetMetric(wxRIBBON_ART_PAGE_BORDER_LEFT_SIZE);
  const int top = art->GetMetric(wxRIBBON_ART_PAGE_BORDER_TOP_SIZE);
  const int height = GetSize().y - top - art->GetMetric(wxRIBBON_ART_PAGE_BORDER_BOTTOM_SIZE);
  const int available = m_size_in_major_axis_for_children - left - art->GetMetric(wxRIBBON_ART_PAGE_BORDER_RIGHT_SIZE);
  if (height <= 0 || available <= 0) return false;
  std::vector<wxRibbonPanel*> panels;
  std::vector<std::vector<int>> widths;
  for (wxWindow* child : GetChildren()) {
    auto* panel = wxDynamicCast(child, wxRibbonPanel);
    if (!panel) return false;
    panels.push_back(panel);
    widths.push_back(PanelWidths(*panel, height));
  }
  const int gap = art->GetMetric(wxRIBBON_ART_PANEL_X_SEPARATION_SIZE);
  const std::optional<std::vector<size_t>> steps = CollapseSteps(widths, m_collapseOrder, gap, available);
  if (!steps) return false;
  int x = left;
  for (size_t n = 0; n < panels.size(); ++n) {
    const int width = widths[n][(*steps)[n]];
    panels[n]->SetSize(x, top, width, height);
    x += width + gap;
  }
  if (m_scroll_buttons_visible) HideScrollButtons();
  Refresh();
  return true;
}
