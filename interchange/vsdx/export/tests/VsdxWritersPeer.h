/*
 * Lets tests call single steps of the package writer without running an export. The peer forwards
 * static calls to one writer and sets the members those steps read. The fixture builds a document
 * with one page, a writer for it and an XML document holding an empty "Shape" element. A test
 * calls Write to choose the item and text, passes the shape to a block or section through the
 * peer, and reads the result with Written. Output from several calls gathers in the same shape
 * until Clear.
 */
#pragma once
// The Visio writer's cell blocks and sections reached from their tests: a
// writer bound to an XML document, a page and the item being written, and a
// "Shape" element whose printed children are compared with the expected
// XML.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

// Carries no data: it only selects the specialization below, so another set of tests can
// specialize the peer with a tag of its own without a clash.
struct VsdxWritersTag {};

template <>
struct VsdxExporterPeer<VsdxWritersTag> {
  using XmlNode = VsdxExporter::XmlNode;
  // Replaces all four pointers at once, so a null argument also drops what an earlier call had
  // set. The writer gets plain pointers, and the caller keeps the objects alive while it is used.
  static void Bind(VsdxExporter& writer, VsdxExporter::XmlDocument* xml, DGPage* page, DGItem* item, DGText* text) {
    writer.m_pXmlDoc = xml;
    writer.m_pPage = page;
    writer.m_pItem = item;
    writer.m_pText = text;
  }
  static void SetPixelPerIn(VsdxExporter& writer, float ppi) { writer.m_fPixelPerIn = ppi; }
  static void SetFontScale(VsdxExporter& writer, float scale) { writer.m_fFontScale = scale; }
  static void SetConnectorText(VsdxExporter& writer, int index, bool empty) {
    writer.m_nConnTextIndex = index;
    writer.m_bConnTextEmpty = empty;
  }
  static int Untranslated(const VsdxExporter& writer) { return writer.m_nUntranslated; }

  static void PaintBlock(VsdxExporter& w, XmlNode* s, Paint& p, bool section) { w.PaintBlock(s, p, section); }
  static void LineFormatBlock(VsdxExporter& w, XmlNode* s, LineFormat& l, bool section) {
    w.LineFormatBlock(s, l, section);
  }
  static void ShadowBlock(VsdxExporter& w, XmlNode* s, Shadow& shadow) { w.ShadowBlock(s, shadow); }
  static void TextBlock(VsdxExporter& w, XmlNode* s, DGText* t, Gdiplus::RectF r, bool whole) {
    w.TextBlock(s, t, r, whole);
  }
  static void CellTextBlock(VsdxExporter& w, XmlNode* s, DGTextCell* c, Gdiplus::RectF r) { w.CellTextBlock(s, c, r); }
  static void StringTextBlock(VsdxExporter& w, XmlNode* s, Gdiplus::RectF r, TextFormat* f) {
    w.StringTextBlock(s, r, f);
  }
  static void ProtectionBlock(VsdxExporter& w, XmlNode* s) { w.ProtectionBlock(s); }
  static void MiscBlock(VsdxExporter& w, XmlNode* s) { w.MiscBlock(s); }
  static void GeometrySection(VsdxExporter& w, XmlNode* s) { w.GeometrySection(s); }
  static void RectGeometrySection(VsdxExporter& w, XmlNode* s, bool noLine, bool noFill) {
    w.RectGeometrySection(s, noLine, noFill);
  }
  static void LineGeometrySection(VsdxExporter& w, XmlNode* s, float x1, float y1, float x2, float y2, int index) {
    w.LineGeometrySection(s, x1, y1, x2, y2, index);
  }
  static void LinesGeometrySection(VsdxExporter& w, XmlNode* s, const Gdiplus::PointF* p, int n, Gdiplus::RectF box) {
    w.LinesGeometrySection(s, p, n, box);
  }
  static void LinesGeometrySection(VsdxExporter& w, XmlNode* s, std::vector<std::vector<Gdiplus::PointF>>& lines,
                                   Gdiplus::RectF box) {
    w.LinesGeometrySection(s, lines, box);
  }
  // Runs the seven sections in a fixed order on one shape. What each appends follows the one
  // before it, so an expected text that covers several of them depends on this order.
  static void RowSections(VsdxExporter& w, XmlNode* s) {
    w.VaraiantSection(s);
    w.PropertySection(s);
    w.ControlSection(s);
    w.HyperlinkSection(s);
    w.NumberSection(s);
    w.CPointSection(s);
    w.ActionSection(s);
  }
  static void TextSection(VsdxExporter& w, XmlNode* s, DGText* t, DGTextCell* c) { w.TextSection(s, t, c); }
  static void CharacterSection(VsdxExporter& w, XmlNode* s, DGTextR* run, int i) { w.CharacterSection(s, run, i); }
  static void ParagraphSection(VsdxExporter& w, XmlNode* s, DGTextPara* p, int i) { w.ParagraphSection(s, p, i); }
  static void CharacterFromTxtFmt(VsdxExporter& w, XmlNode* s, TextFormat& f) { w.CharacterFromTxtFmt(s, f); }
  static void ParagraphFromTxtFmt(VsdxExporter& w, XmlNode* s, TextFormat& f) { w.ParagraphFromTxtFmt(s, f); }
};

namespace vsdx_writers_test {

using Writers = VsdxExporterPeer<VsdxWritersTag>;

// A writer of a document with one page in inches, bound to a fresh part
// with a "Shape" element to write into.
class WriterTest : public ::testing::Test {
 protected:
  // The page is appended before the writer is constructed on the document. The element belongs to
  // the XML document's memory pool, which keeps a pointer to the literal name instead of a copy.
  // No item is bound until Write is called.
  WriterTest() : page(document.AppendPage(L"One")), writer(&document) {
    sheet = xml.allocate_node(rapidxml::node_element, "Shape");
    xml.append_node(sheet);
    Writers::Bind(writer, &xml, page, nullptr, nullptr);
  }

  // Leaving out the text binds null, even when the previous call bound one. The shape is not
  // emptied here.
  void Write(DGItem* item, DGText* text = nullptr) { Writers::Bind(writer, &xml, page, item, text); }

  // What the writers appended to the shape, compact.
  std::string Written() const {
    std::string out;
    // Only the children are printed, one after another in document order, so the expected text has
    // no enclosing Shape tag.
    for (const auto* child = sheet->first_node(); child; child = child->next_sibling()) out += PrintXml(*child, true);
    return out;
  }

  // Empties the shape for the next case.
  void Clear() { sheet->remove_all_nodes(); }

  // Members are initialized in the order of declaration: the document must come before the page it
  // creates and the writer that points to it.
  DGDocument document;
  DGPage* page;
  VsdxExporter writer;
  VsdxExporter::XmlDocument xml;
  VsdxExporter::XmlNode* sheet;
};

}  // namespace vsdx_writers_test
