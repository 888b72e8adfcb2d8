// The Word Gantt chart writer: the chart as a drawing group of Word shapes,
// text boxes and pictures, rooted in its own anchor or nested in a group.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/office/WordExport.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/testing/HeadlessView.h"
#include "pdf/tests/GanttChartFixture.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using Node = rapidxml::xml_node<>;

// Calls the Word writer's Gantt export directly on a two-week chart and checks the markup it
// appends, without running a whole export. The test class therefore supplies what the writer puts
// its output into: a parent node for the shapes, a relationships root for links and pictures, and
// a folder for picture files. Chart gives a placed chart and Write the group made from it, which
// is then walked as a rapidxml tree or compared as one-line text. Deriving from the writer is what
// opens its inherited members to the tests.
class OpenWordGanttExport : public WordExport {
 public:
  using WordExport::ExportGantt;
  using WordExport::m_nShapeId;
  using WordExport::m_pSlideRels;
  using WordExport::m_strMediaDir;
  using WordExport::WordExport;
};

std::string WordName(const Node* element) { return std::string(element->name(), element->name_size()); }

std::string WordAttr(const Node* element, const char* name) {
  // A null element and a missing attribute both give an empty text, so a failed lookup shows up as
  // a failed comparison.
  const rapidxml::xml_attribute<>* attribute = element ? element->first_attribute(name) : nullptr;
  return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}

// A window whose desktop gives an icon for every file type.
class WordIconHost : public HeadlessViewHost {
 public:
  std::shared_ptr<Gdiplus::Bitmap> GetFileTypeIcon(const std::wstring&) override {
    return std::make_shared<Gdiplus::Bitmap>(16, 16);
  }
};
class WordIconView : public DGView {
 public:
  WordIconView() : DGView(&host) {}
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
  WordIconHost host;
};

class WordGanttWriter : public export_test::GanttChartTest {
 protected:
  WordGanttWriter() : writer(&document) {
    // ExportGantt is called without Export, so the picture folder and the relationships root are
    // set by hand.
    std::filesystem::create_directories(media.Path());
    writer.m_strMediaDir = media.Path().wstring() + L"/";
    parent = xml.allocate_node(rapidxml::node_element, "a:graphicData");
    xml.append_node(parent);
    writer.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(writer.m_pSlideRels);
  }

  DGGantt& Chart() {
    DGGantt& chart = TwoWeekChart();
    Place(chart, 0, 0, export_test::kChartWidth, export_test::kChartHeight);
    return chart;
  }

  // The group written last, printed whole.
  Node* Write(DGGantt& chart, bool ownAnchor) {
    // Clearing the parent first makes first_node the group of this call, or null when nothing was
    // written.
    parent->remove_all_nodes();
    writer.ExportGantt(&chart, parent, {}, ownAnchor);
    return parent->first_node();
  }

  TestFolder media;
  rapidxml::xml_document<> xml;
  rapidxml::xml_document<> rels;
  Node* parent = nullptr;
  OpenWordGanttExport writer;
};

TEST_F(WordGanttWriter, AChartOfItsOwnAnchorIsTheDrawingsGroupAndInAGroupANestedOne) {
  DGGantt& chart = Chart();
  chart.SetName8("Plan");
  // The counter gets the same start before both writes, so the shapes inside have equal ids and
  // the two texts can be compared whole. The group itself takes the chart's id.
  writer.m_nShapeId = 500;
  Node* group = Write(chart, true);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(WordName(group), "wpg:wgp");
  const std::string anchored = PrintXml(*group, true);
  EXPECT_EQ(anchored.rfind("<wpg:wgp><wpg:cNvPr id=\"" + std::to_string(chart.GetID()) +
                               "\" name=\"Plan\"/><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm>",
                           0),
            0u)
      << anchored;
  writer.m_nShapeId = 500;
  const std::string nested = PrintXml(*Write(chart, false), true);
  // The opening wpg:wgp tag is 9 characters long and its closing tag 10; the content left between
  // them must be the same under wpg:grpSp.
  EXPECT_EQ(nested, "<wpg:grpSp>" + anchored.substr(9, anchored.size() - 9 - 10) + "</wpg:grpSp>");
}

TEST_F(WordGanttWriter, EveryShapeNamesItselfInPlaceAndEndsWithBodyProperties) {
  Node* group = Write(Chart(), true);
  int shapes = 0, textBoxes = 0, border = 0;
  for (Node* shape = group->first_node("wps:wsp"); shape; shape = shape->next_sibling("wps:wsp"), ++shapes) {
    std::string children;
    for (Node* child = shape->first_node(); child; child = child->next_sibling()) children += WordName(child) + " ";
    Node* body = shape->last_node();
    ASSERT_EQ(WordName(body), "wps:bodyPr") << children;
    const std::string name = WordAttr(shape->first_node("wps:cNvPr"), "name");
    // Only the first three children of a text box are fixed here, while any other shape has
    // exactly four children and body properties without attributes.
    if (name.starts_with("Text ")) {
      ++textBoxes;
      EXPECT_EQ(WordAttr(body, "wrap"), "square") << name;
      EXPECT_EQ(children.rfind("wps:cNvPr wps:cNvSpPr wps:spPr ", 0), 0u) << children;
    } else {
      border += name == "border";
      EXPECT_EQ(body->first_attribute(), nullptr) << name;
      EXPECT_EQ(children, "wps:cNvPr wps:cNvSpPr wps:spPr wps:bodyPr ") << name;
    }
  }
  EXPECT_GT(textBoxes, 10);
  EXPECT_EQ(border, 1);
  EXPECT_GT(shapes, textBoxes + 10);
}

TEST_F(WordGanttWriter, TheChartsHyperlinkGoesOnTheGroupAndALinkIconIsAPictureThatFollowsItsLink) {
  DGGantt& chart = Chart();
  DGHyperLink* link = chart.GetHyperLinkSheet().AutoAddHyperLink();
  link->Type = DGHyperLink::kWeb;
  link->Address = L"https://example.org/plan";
  AddWebLink(*chart.Tasks[0], L"https://example.org/task");
  WordIconView window;
  DGView* own = document.GetDGView();
  document.SetDGView(&window);
  Node* group = Write(chart, false);
  // The document gets its own view back before the first ASSERT, which could leave the test early
  // with the document still pointing to the local window.
  document.SetDGView(own);

  EXPECT_NE(group->first_node("wpg:cNvPr")->first_node("a:hlinkClick"), nullptr);
  Node* picture = group->first_node("pic:pic");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(WordAttr(picture, "xmlns:pic"), "http://schemas.openxmlformats.org/drawingml/2006/picture");
  Node* names = picture->first_node("pic:nvPicPr")->first_node("pic:cNvPr");
  EXPECT_EQ(WordAttr(names, "name"), "image " + WordAttr(names, "id"));
  EXPECT_NE(names->first_node("a:hlinkClick"), nullptr);
  EXPECT_EQ(PrintXml(*picture->first_node("pic:nvPicPr")->first_node("pic:cNvPicPr"), true), "<pic:cNvPicPr/>");
  // The picture names its file indirectly: r:embed holds a relationship id, and that
  // relationship's target is the file's path. Without a match the target stays empty and the check
  // below fails.
  const std::string blip = WordAttr(picture->first_node("pic:blipFill")->first_node("a:blip"), "r:embed");
  std::string target;
  for (Node* relationship = writer.m_pSlideRels->first_node(); relationship;
       relationship = relationship->next_sibling())
    if (WordAttr(relationship, "Id") == blip) target = WordAttr(relationship, "Target");
  EXPECT_EQ(target, "media/image1.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(media.Path() / "image1.png"));
}

TEST_F(WordGanttWriter, NothingIsWrittenForAHiddenChartOrOutsideADocument) {
  DGGantt& chart = Chart();
  // This node belongs to no xml_document, so there is no memory pool to allocate children from.
  // The chart is still visible here, which leaves the loose parent as the reason for writing
  // nothing.
  Node loose{rapidxml::node_element};
  writer.ExportGantt(&chart, &loose, {}, true);
  writer.ExportGantt(nullptr, parent, {}, true);
  chart.GetMiscSheet().HideShape.SetResultBool(true);
  writer.ExportGantt(&chart, parent, {}, true);
  EXPECT_EQ(loose.first_node(), nullptr);
  EXPECT_EQ(parent->first_node(), nullptr);
}

}  // namespace
