// Writers that other changes build: each writes nothing here, so that the
// export links and its driver, pages, cells and connections can be tested
// on their own. The real writers replace these definitions.
#include "interchange/vsdx/VsdxExporter.h"

void VsdxExporter::TransformBlock(XmlNode*) {}
void VsdxExporter::TransformBlockTS(XmlNode*, int) {}
void VsdxExporter::TransformBlockRect(XmlNode*, Gdiplus::RectF, int) {}
void VsdxExporter::ExportShape(DGShape*, XmlNode*, bool, bool) {}
void VsdxExporter::ExportTextBlock(DGShape*, XmlNode*, bool) {}
void VsdxExporter::ExportConnector(DGShape*, XmlNode*, bool) {}
void VsdxExporter::ExportTextasShape(XmlNode*, Gdiplus::RectF, DGItem*, DGText*) {}
void VsdxExporter::ExportGroup(DGGroup*, XmlNode*, bool) {}
void VsdxExporter::ExportTextGroup(DGItem*, XmlNode*, bool) {}
void VsdxExporter::ExportImage(DGItem*, XmlNode*, bool, bool) {}
void VsdxExporter::ExportPic(Gdiplus::RectF, XmlNode*, Gdiplus::Bitmap*) {}
void VsdxExporter::ExportTable(DGTable*, XmlNode*) {}
void VsdxExporter::ExportTableCell(DGTableCell*, XmlNode*) {}
void VsdxExporter::ExportRectShape(Gdiplus::RectF, XmlNode*, DGTextCell*, Paint*, LineFormat*) {}
void VsdxExporter::ExportTextCell(DGTextCell*, XmlNode*) {}
void VsdxExporter::ExportString(Gdiplus::RectF, XmlNode*, TextFormat&, std::wstring) {}
void VsdxExporter::ExportLines(Gdiplus::RectF, XmlNode*, const Gdiplus::PointF*, int, Paint*, LineFormat*) {}
void VsdxExporter::ExportLines(Gdiplus::RectF, XmlNode*, std::vector<std::vector<Gdiplus::PointF>>&, Paint*,
                               LineFormat*) {}
void VsdxExporter::ExportGantt(DGGantt*, XmlNode*) {}
