// Stand-ins for the table, picture and Gantt chart writers that are being
// written beside these, so that the exporter links meanwhile. Each appends
// nothing; those writers replace this whole file.
#include "interchange/office/PPTExport.h"

void PPTExport::ExportTable(DGTable*, XmlNode*, Gdiplus::PointF) {}
void PPTExport::ExportImage(DGItem*, XmlNode*, Gdiplus::PointF, bool) {}
void PPTExport::ExportGantt(DGGantt*, XmlNode*, Gdiplus::PointF) {}
