// Stand-ins that write nothing for the package writer and the writers of
// shapes, transforms, hyperlinks, paths, fills, lines, effects and texts, so
// that the table, picture and Gantt writers and the export command link and
// can be tested on their own. The real writers replace this file.
#include "interchange/office/PPTExport.h"

bool PPTExport::Export(std::wstring) { return true; }
void PPTExport::RemoveTempFiles() {}

Gdiplus::PointF PPTExport::ExportTransform(DGItem*, XmlNode*, Gdiplus::PointF, bool) { return {}; }
void PPTExport::ExportHyperlink(DGHyperLinkSheet&, XmlNode*) {}
void PPTExport::ExportPath(DGShape*, XmlNode*, bool) {}
void PPTExport::ExportPaint(const Paint*, XmlNode*, const float*) {}
void PPTExport::ExportLineFmt(const LineFormat*, XmlNode*) {}
void PPTExport::ExportEffect(const EffectFormat*, XmlNode*) {}
void PPTExport::ExportCellText(DGTextCell*, XmlNode*, DGItem*, bool) {}
void PPTExport::ExportTextCell(DGTextCell*, XmlNode*, Gdiplus::PointF, DGItem*) {}
