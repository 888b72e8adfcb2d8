/*
 * Turns a layout number and a connector style into a resolved style and an orientation.
 * mmConnectorStyle picks one of three rule functions by layout and splits the StyleRule it gets
 * into the return value and the vertical flag. No state is kept, so equal arguments give equal
 * answers.
 */
#include "model/render/mmConnectorStyle.h"

namespace {

struct StyleRule {
  eFlexoStyle style;
  bool vertical;
};

// Layout 1: the tree that grows downwards.
StyleRule DownwardTree(int style) {
  switch (style) {
    case 0:
      return {eFlexoZ, true};
    case 2:
      return {eFlexoCurve, false};
    case 3:
      return {eFlexoSCurve, true};
    case 4:
    case 5:
      return {eFlexoZ, true};
    case 6:
    case 7:
      return {eFlexoRoundZ, true};
    default:
      // Styles without a case of their own, such as 1, pass through unchanged and take only the
      // orientation.
      return {static_cast<eFlexoStyle>(style), true};
  }
}

// Layouts 5, 8 and 9: the organisation-chart forms.
StyleRule OrgChart(int style, bool top) {
  switch (style) {
    case 0:
      return {top ? eFlexoStraight : eFlexoElbow, true};
    case 2:
      return {eFlexoCurve, true};
    case 3:
      return {eFlexoSCurve, false};
    case 4:
    case 5:
      return {eFlexoElbow, true};
    case 6:
    case 7:
      return {eFlexoRoundElbow, true};
    default:
      return {static_cast<eFlexoStyle>(style), true};
  }
}

// Layouts 10 to 12: the maps that grow sideways.
StyleRule SidewaysMap(int style, bool top) {
  switch (style) {
    case 0:
      return {top ? eFlexoStraight : eFlexoRoundZ, false};
    case 2:
      return {eFlexoCurve, true};
    case 3:
      return {eFlexoSCurve, false};
    case 4:
    case 5:
      return {eFlexoZ, false};
    case 6:
    case 7:
      return {eFlexoRoundZ, false};
    default:
      return {static_cast<eFlexoStyle>(style), false};
  }
}

}  // namespace

eFlexoStyle mmConnectorStyle(int layout, eFlexoStyle style, bool top, bool& vertical) {
  constexpr int kDefaultLayout = 12;
  if (layout == 0) layout = kDefaultLayout;
  // Stays in force for layouts without a rule, such as 2 or 7: a straight, non-vertical connector
  // whatever the style.
  StyleRule rule{eFlexoStraight, false};
  switch (layout) {
    case 1:
      rule = DownwardTree(style);
      break;
    case 5:
    case 8:
    case 9:
      rule = OrgChart(style, top);
      break;
    case 10:
    case 11:
    case 12:
      rule = SidewaysMap(style, top);
      break;
    default:
      break;
  }
  vertical = rule.vertical;
  return rule.style;
}
