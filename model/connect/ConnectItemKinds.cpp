/*
 * Makes a page build a DGConnectLine for either of two spellings, one among the document names and
 * one among the older names.
 */
#include "model/connect/ConnectItemKinds.h"

#include "model/connect/DGConnectLine.h"
#include "model/document/page/ItemKinds.h"

void RegisterConnectItemKinds() {
  ItemKinds::Add(ItemKinds::Names::kDocument, "ConnectLine", ItemKinds::Make<DGConnectLine>);
  ItemKinds::Add(ItemKinds::Names::kOlder, "connectline", ItemKinds::Make<DGConnectLine>);
}
