/*
 * Forwards the connector style rule to mmConnectorStyle, which does all the work.
 */
#include "model/layout/mmManager.h"

#include "model/render/mmConnectorStyle.h"

eFlexoStyle mmManager::mmFlexoStyle(int layout, eFlexoStyle style, bool top, bool& vertical) {
  return mmConnectorStyle(layout, style, top, vertical);
}
