// Stand-ins for the format writers that are being written beside these
// (geometry, fills, lines, effects, text bodies, tables, pictures and Gantt
// charts), so that the exporter links meanwhile. Each appends nothing; the
// format writers replace this whole file.
#include "interchange/office/PPTExport.h"

void PPTExport::ExportPath(DGShape*, XmlNode*, bool) {}
void PPTExport::ExportConnectLinePath(DGShape*, XmlNode*) {}
void PPTExport::ExportPaint(const Paint*, XmlNode*, const float*) {}
void PPTExport::ExportLineFmt(const LineFormat*, XmlNode*) {}
void PPTExport::ExportEffect(const EffectFormat*, XmlNode*) {}
void PPTExport::ExportText(DGText*, XmlNode*, bool) {}
void PPTExport::ExportTextShape(DGText*, XmlNode*, Gdiplus::PointF, bool) {}
void PPTExport::ExportTable(DGTable*, XmlNode*, Gdiplus::PointF) {}
void PPTExport::ExportImage(DGItem*, XmlNode*, Gdiplus::PointF, bool) {}
void PPTExport::ExportGantt(DGGantt*, XmlNode*, Gdiplus::PointF) {}
