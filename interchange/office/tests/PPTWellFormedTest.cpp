// Whatever the writers are given, what they write is well-formed XML with
// every prefix bound: xmllint reads a slide made of every writer's output
// for hostile input back without complaint.
#include <fstream>
#include <limits>
#include <string>

#include "base/XmlParser.h"
#include "interchange/office/tests/PPTWriterFixture.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using ppt_test::Argb;

// Every ordered comparison with NaN is false, so a plain range check can let it through, and it
// would print as "nan".
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A finite value far beyond the range of any integer the markup could hold. Multiplied by another
// of its size it overflows a float to infinity.
constexpr float kHuge = 1e30f;

// The tests need the fixed fonts because text blocks are written too, and the system's
// configuration is put back afterwards.
class WellFormed : public ppt_test::WriterTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  // A slide whose shape tree the writers fill, its prefixes bound as the
  // package binds them.
  rapidxml::xml_node<>* Slide() {
    // RapidXML keeps pointers to names and values and does not copy them, so these have to outlive
    // the document, as string literals do. The slide has to stay root's only child: Written()
    // prints root's children, and an XML file may have just one top element.
    rapidxml::xml_node<>* slide = xml.allocate_node(rapidxml::node_element, "p:sld");
    root->append_node(slide);
    for (const auto& [name, uri] : {std::pair{"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
                                    {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
                                    {"xmlns:p", "http://schemas.openxmlformats.org/presentationml/2006/main"}})
      slide->append_attribute(xml.allocate_attribute(name, uri));
    return slide;
  }
};

TEST_F(WellFormed, HostileInputStillGivesWellFormedMarkup) {
  QUILLO_REQUIRE_TOOL("xmllint");
  rapidxml::xml_node<>* tree = Slide();
  DGRect& box = Box(page, kHuge, kNaN, kHuge, -kHuge);
  auto* section = new DGPathSegList(&box);
  box.AddPathSegList(section);
  section->AddTail(new DGPathSegMoveTo(Gdiplus::PointF(kNaN, kHuge), section, eJointCorner));
  section->AddTail(new DGPathSegLineTo(Gdiplus::PointF(-kHuge, kNaN), section, eJointCorner));
  DGText& text = *box.GetTextSheet().GetAt(0);
  // The font name carries a control character, markup characters and a quote, which would end an
  // attribute. The text carries "]]>", which XML forbids in plain character data, and U+FFFE. An
  // empty paragraph follows.
  text.CreateTextFromRTF(L"{\\rtf1\\ansi{\\fonttbl{\\f0 A\\u1?r<i&\"al;}}\\f0\\fs24 a\\u2?b]]>\\u65534?c\\par\\par}");
  text.GetTextFormat().m_bullet = 99;
  text.GetDGAngle().SetResultFloat(kNaN);
  writer.ExportPath(&box, tree, false);
  writer.ExportConnectLinePath(&box, tree);
  writer.ExportTextShape(&text, tree, {kHuge, kNaN}, true);
  writer.ExportTextShape(&text, tree, {0, 0}, false);

  Paint fill;
  const DGColor colors[] = {Argb(0x00FFFFFF), Argb(0xFF000000)};
  // Neither stop is usable as it stands: one is no number and the other lies beyond the end of a
  // gradient, which runs from 0 to 1.
  const float offsets[] = {kNaN, 7};
  fill.SetType(Paint::ePaintGradient);
  fill.SetGradient(Paint::eGradientLinear, colors, offsets, 2, kNaN, 0, false);
  writer.ExportPaint(&fill, tree, nullptr);
  fill.SetGradient(Paint::eGradientRadial, colors, offsets, 2, 0, -3, false);
  const float rects[8] = {kNaN, kHuge, -kHuge, 0, 1, 1, 1, 1};
  writer.ExportPaint(&fill, tree, rects);
  LineFormat line;
  line.m_weight = kHuge;
  line.m_dash.SetID(-4);
  line.m_beginMarker.SetID(1000);
  line.m_beginMarker.SetSize(-1);
  writer.ExportLineFmt(&line, tree);
  EffectFormat effect;
  // One effect serves all three modes, and its values are set anew in each round, so that every
  // mode meets all of them.
  for (int mode : {Shadow::kOuter, Shadow::kInner, Shadow::kPerspective}) {
    effect.SetMode(mode);
    effect.SetOffset(kNaN, kHuge);
    effect.SetScale(kNaN);
    effect.SetAngle(kHuge);
    effect.SetBlur(kHuge);
    writer.ExportEffect(&effect, tree);
  }
  DGTable& table = AddBorderedTable();
  DGTableCell& cell = *table.GetCellList()[0];
  cell.SetPlainText(std::wstring(L"x\x0B<y>") + wchar_t(0xFFFF));
  writer.ExportTextCell(&cell, tree, {kNaN, kHuge}, &table);
  writer.ExportCellText(&cell, tree, &table, true);

  const std::string markup = Written();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before xmllint reads it.
  std::ofstream(File("slide.xml")) << markup;
  const export_test::ToolRun check =
      export_test::RunTool("xmllint --noout " + export_test::Quoted(File("slide.xml")), export_test::Errors::kInOutput);
  EXPECT_EQ(check.status, 0) << check.output << "\n" << markup;
  // A value of "nan" or "inf" is still well-formed, so xmllint would accept it and the text has to
  // be searched. The search covers names and texts too: input added to this test must not contain
  // these letters itself.
  EXPECT_EQ(markup.find("nan"), std::string::npos) << markup;
  EXPECT_EQ(markup.find("inf"), std::string::npos) << markup;
}

}  // namespace
