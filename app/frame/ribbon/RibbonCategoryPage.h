#pragma once
// A ribbon page that shrinks its panels in the order its category gives as
// the window narrows. Each panel has widths from its full one down to its
// smallest (a row of parts has two: full, then shrunk to one button; a
// panel of buttons alone goes through its button bar's layouts first). At
// full width every panel is at its first width; each entry of the order
// takes its panel one width further, and the layout is the first state
// along the order that fits. A page narrower than the whole order can
// shrink to is left to the toolkit's own rule, which shrinks further or
// scrolls.
#include <wx/ribbon/page.h>

#include <optional>
#include <span>
#include <vector>

#include "app/frame/ribbon/WithKeptAttributes.h"

// How far along its widths each panel stands once the order has shrunk the
// panels until they fit in `available` pixels with `gap` between them;
// none when they do not fit even then. Panels shrunk before the step that
// made them fit grow back, the latest shrunk first, where the room left
// takes them: no panel stays shrunk while the page has room for it. `widths` holds each panel's widths,
// widest first; the order names panels from 1, and a panel named after its
// last width stays there.
std::optional<std::vector<size_t>> CollapseSteps(const std::vector<std::vector<int>>& widths,
                                                 std::span<const int> order, int gap, int available);

class RibbonCategoryPage final : public WithKeptAttributes<wxRibbonPage> {
 public:
  // The order (a table that outlives the page) names panels from 1; an
  // empty one leaves the panels to the toolkit's own rule.
  RibbonCategoryPage(wxRibbonBar* parent, const wxString& label, std::span<const int> collapseOrder);

  bool Realize() override;
  bool Layout() override;

 private:
  // Places the panels at the widths the order gives; false when the page
  // has no room for them or holds something else than panels.
  bool LayOutInOrder();

  std::span<const int> m_collapseOrder;
};
