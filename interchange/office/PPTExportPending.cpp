// Stand-ins for the writers not written yet (groups,
// geometry, fills, lines, effects, text bodies, tables,
// pictures and Gantt charts), so that the exporter links meanwhile. Each
// appends nothing; the writers replace them one by one.
#include "interchange/office/PPTExport.h"

void PPTExport::ExportGroup(DGGroup*, XmlNode*, Gdiplus::PointF, bool) {}
void PPTExport::ExportFlattenedGroup(DGGroup*, XmlNode*, Gdiplus::PointF, bool) {}
void PPTExport::ExportTextGroup(DGItem*, XmlNode*, Gdiplus::PointF, bool) {}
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
