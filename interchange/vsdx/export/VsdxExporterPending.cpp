// Writers that other changes build: each writes nothing here, so that the
// export links and its driver, pages, cells and connections can be tested
// on their own. The real writers replace these definitions.
#include "interchange/vsdx/VsdxExporter.h"

const int VsdxExporter::s_ArrowDG2VS[50] = {};
const int VsdxExporter::s_HatchDG2VS[53] = {};

void VsdxExporter::PaintBlock(XmlNode*, Paint&, bool) {}
void VsdxExporter::LineFormatBlock(XmlNode*, LineFormat&, bool) {}
void VsdxExporter::ShadowBlock(XmlNode*, Shadow&) {}
void VsdxExporter::TextBlock(XmlNode*, DGText*, Gdiplus::RectF, bool) {}
void VsdxExporter::CellTextBlock(XmlNode*, DGTextCell*, Gdiplus::RectF) {}
void VsdxExporter::StringTextBlock(XmlNode*, Gdiplus::RectF, TextFormat*) {}
void VsdxExporter::ProtectionBlock(XmlNode*) {}
void VsdxExporter::MiscBlock(XmlNode*) {}
void VsdxExporter::GeometrySection(XmlNode*) {}
void VsdxExporter::RectGeometrySection(XmlNode*, bool, bool) {}
void VsdxExporter::LineGeometrySection(XmlNode*, float, float, float, float, int) {}
void VsdxExporter::LinesGeometrySection(XmlNode*, const Gdiplus::PointF*, int, Gdiplus::RectF) {}
void VsdxExporter::LinesGeometrySection(XmlNode*, std::vector<std::vector<Gdiplus::PointF>>&, Gdiplus::RectF) {}
void VsdxExporter::VaraiantSection(XmlNode*) {}
void VsdxExporter::PropertySection(XmlNode*) {}
void VsdxExporter::ControlSection(XmlNode*) {}
void VsdxExporter::HyperlinkSection(XmlNode*) {}
void VsdxExporter::NumberSection(XmlNode*) {}
void VsdxExporter::CPointSection(XmlNode*) {}
void VsdxExporter::ActionSection(XmlNode*) {}
void VsdxExporter::TextSection(XmlNode*, DGText*, DGTextCell*) {}
void VsdxExporter::CharacterSection(XmlNode*, DGTextR*, int) {}
void VsdxExporter::ParagraphSection(XmlNode*, DGTextPara*, int) {}
void VsdxExporter::CharacterFromTxtFmt(XmlNode*, TextFormat&) {}
void VsdxExporter::ParagraphFromTxtFmt(XmlNode*, TextFormat&) {}
