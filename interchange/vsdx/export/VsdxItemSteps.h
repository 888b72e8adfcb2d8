#pragma once
// Steps that several item writers of the Visio writer take in the same
// order: they reach the exporter's cell and section writers as its peer.
#include "interchange/vsdx/VsdxExporter.h"

class DGItem;

// The exporter's peers: specialisations reach its private writers.
template <typename Tag>
struct VsdxExporterPeer;

struct VsdxItemStepsTag;

template <>
struct VsdxExporterPeer<VsdxItemStepsTag> {
  using XmlNode = VsdxExporter::XmlNode;

  // The current item's transform and text block: in its own place, with
  // its protection, or filling the text group it is the base shape of.
  static void Placement(VsdxExporter& writer, XmlNode* shape, bool inTextGroup);
  // The item's own fill, line and shadow cells.
  static void FillLineShadow(VsdxExporter& writer, XmlNode* shape, DGItem& item);
  // The user, shape data, control, hyperlink, scratch, connection point,
  // action and geometry sections of the current item, in the file's order.
  static void Sections(VsdxExporter& writer, XmlNode* shape);
  // For an item with a text: its "HideText" cell where it has one, then
  // the cell that opens the text for editing on a double click.
  static void TextCells(VsdxExporter& writer, XmlNode* shape, DGItem& item);
  // The cell that opens the text for editing on a double click.
  static void DoubleClickCell(VsdxExporter& writer, XmlNode* shape);
  // A picture's cells: no fill or line, the picture over the whole shape of
  // that size in pixels, no clipping path.
  static void PictureCells(VsdxExporter& writer, XmlNode* shape, float width, float height);
  // The fill and line cells of a made-up shape: the given formats, or
  // none ("FillPattern" and "LinePattern" 0) where there are none.
  static void FillAndLine(VsdxExporter& writer, XmlNode* shape, Paint* fill, LineFormat* line);
};

using VsdxItemSteps = VsdxExporterPeer<VsdxItemStepsTag>;
