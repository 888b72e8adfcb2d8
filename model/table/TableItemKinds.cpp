/*
 * Registers the factory that makes a DGTable for the name "Table".
 */
#include "model/table/TableItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/table/DGTable.h"

void RegisterTableItemKinds() { ItemKinds::Add(ItemKinds::Names::kDocument, "Table", ItemKinds::Make<DGTable>); }
