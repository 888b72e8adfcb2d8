#pragma once
// The rule for the connectors of a mind map, which its layout and its
// themes share.
#include "model/core/eFlexoStyle.h"

// The style of the connectors below a topic laid out by `layout` (0 counts
// as 12) whose own connector style is `style`; `top` tells that the topic
// has no super-topic. Sets `vertical` to the connectors' orientation.
eFlexoStyle mmConnectorStyle(int layout, eFlexoStyle style, bool top, bool& vertical);
