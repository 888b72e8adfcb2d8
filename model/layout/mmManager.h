#pragma once
// The mind-map services: static rules that the layout, topic commands and
// mind-map themes share. So far the connector style rule.
#include "model/core/eFlexoStyle.h"

class mmManager {
 public:
  // The style of the connectors below a topic laid out by `layout` (0
  // counts as 12) whose own connector style is `style`; `top` tells that
  // the topic has no super-topic. Sets `vertical` to the connectors'
  // orientation.
  static eFlexoStyle mmFlexoStyle(int layout, eFlexoStyle style, bool top, bool& vertical);
};
