// Stand-ins, writing nothing, for the writers built beside these ones:
// the hyperlink writer replaces them, and this file goes with it.
#include "interchange/office/PPTExport.h"

void PPTExport::ExportHyperlink(DGHyperLinkSheet& /*pLinks*/, XmlNode* /*pParent*/) {}
