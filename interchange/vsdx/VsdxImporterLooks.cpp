// The hooks of the shape reader for what gives a shape its look beyond
// its geometry: the fill, line and quick-style cells gathered while the
// shape is read and applied after its last child, and the sections that
// become rows of the item's own sections.
#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxFillLineCells.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/VsdxSections.h"
#include "model/core/DGItem.h"
#include "model/import/DrawingXmlText.h"

namespace {

void FinishPageItem(DGItem& item) {
  VsdxQuickStyles::ClearParkedQuickStyles(item);
  VsdxFillLineCells::FinishOnPage(item);
}

}  // namespace

VsdxQuickStyleIndex VsdxImporter::QuickStyleOfSheet(const Node& element) const {
  const int sheet = DrawingXml::IntAttr(element, "LineStyle", -1);
  return sheet == -1 ? VsdxQuickStyleIndex{} : m_styles.ByID(sheet).quickStyle;
}

VsdxQuickStyleTheme VsdxImporter::QuickStyleTheme() const {
  return {&m_themes, m_themeIndex, m_variationColorIndex, m_variationStyleIndex};
}

bool VsdxImporter::ReadFillLineCell(const Node& element, VsdxFillLineCells& looks) {
  if (!VsdxFillLineCells::MayRead(DrawingXml::Attr(element, "N"))) return false;
  VsdxCell cell;
  VsdxCells::ParseCell(cell, element);
  return looks.Read(cell);
}

void VsdxImporter::ReadSection(const Node& section, DGItem& item, VsdxFillLineCells& looks, bool& quickStylesApplied,
                               bool master) {
  if (!quickStylesApplied) {
    VsdxQuickStyles::ApplyQuickStyles(QuickStyleTheme(), looks.QuickStyle(), item, master);
    quickStylesApplied = true;
  }
  if (DrawingXml::Attr(section, "N") == "Geometry")
    ParseSectionGeometry(section, item);
  else if (!looks.ReadSection(section, item))
    VsdxSections::ReadSection(section, item, m_translator);
}

void VsdxImporter::FinishFillLine(VsdxFillLineCells& looks, DGItem& item, bool quickStylesApplied, bool master) {
  if (master) VsdxQuickStyles::ParkQuickStyles(looks.QuickStyle(), item);
  if (!quickStylesApplied) VsdxQuickStyles::ApplyQuickStyles(QuickStyleTheme(), looks.QuickStyle(), item, master);
  looks.Apply(item);
  if (master) return;
  FinishPageItem(item);
  // Members copied from the master that no shape of the page named were
  // not read: they still carry their master's parked words, which would
  // read as selection flags.
  DGObject* node = nullptr;
  while (item.PreTraverseIterate(node, false))
    if (DGItem* member = node->ObjToItem(); member && (member->GetSelFlag() != 0 || member->GetAreaMask() != 0))
      FinishPageItem(*member);
}
