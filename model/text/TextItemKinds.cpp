/*
 * Registers the text path under "TextPath", the name AddTextPathShape creates it by.
 */
#include "model/text/TextItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/text/DGTextPath.h"

void RegisterTextItemKinds() { ItemKinds::Add(ItemKinds::Names::kDocument, "TextPath", ItemKinds::Make<DGTextPath>); }
