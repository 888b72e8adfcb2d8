// The group writers: a group's child space and its members' places, turned
// groups, the frame that carries a group's hyperlink, text groups, and
// groups nested deeper than group shapes go.
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"

namespace {

using namespace ppt_test;

class PPTGroupWriter : public PPTExportTest {
 protected:
  // Members may be groups themselves, which is how the tests below build nested ones.
  DGGroup& Group(std::vector<DGItem*> members) {
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    return *group;
  }

  std::string Written(DGItem& item) {
    // With an offset of zero, page pixels times 7600 give the slide position directly: a box at
    // (10, 20) stands at 76000 and 152000.
    return Markup([&](auto* root) { exporter.ExportItem(&item, root, {0, 0}, false); });
  }

  // One exporter serves a whole test, so its shape ids keep counting from one export to the next.
  OpenPPTExport exporter{&document};
};

// The two boxes span (10, 20) to (150, 100), which makes the group 140 by 80 pixels, or 1064000 by
// 608000 EMU. The child space has the same origin and size as the group, so it neither moves nor
// scales the members, and they can be written at plain slide positions.
TEST_F(PPTGroupWriter, MembersStandInTheGroupsChildSpaceAtTheirSlidePlaces) {
  DGRect& a = Box(page, 10, 20, 40, 30);
  DGRect& b = Box(page, 110, 70, 40, 30);
  DGGroup& group = Group({&a, &b});
  group.SetName8("Pair");
  const std::string markup = Written(group);
  const std::string head = "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"" + std::to_string(group.GetID()) +
                           "\" name=\"Pair\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>";
  EXPECT_EQ(markup.rfind(head, 0), 0u) << markup;
  EXPECT_NE(markup.find("<a:off x=\"76000\" y=\"152000\"/><a:ext cx=\"1064000\" cy=\"608000\"/><a:chOff x=\"76000\" "
                        "y=\"152000\"/><a:chExt cx=\"1064000\" cy=\"608000\"/>"),
            std::string::npos)
      << markup;
  // Each member where it stands on the page.
  EXPECT_NE(markup.find("<a:off x=\"76000\" y=\"152000\"/><a:ext cx=\"304000\" cy=\"228000\"/>"), std::string::npos);
  EXPECT_NE(markup.find("<a:off x=\"836000\" y=\"532000\"/><a:ext cx=\"304000\" cy=\"228000\"/>"), std::string::npos);
}

// The turn belongs to the group alone: 30 degrees is 1800000 in 60000ths. Everything after the
// group's properties must match the upright export to the letter, since a member that turned as
// well would be turned twice when shown.
TEST_F(PPTGroupWriter, ATurnedGroupTurnsAndItsMembersKeepTheirUprightPlaces) {
  DGRect& a = Box(page, 10, 20, 40, 30);
  DGRect& b = Box(page, 110, 70, 40, 30);
  DGGroup& group = Group({&a, &b});
  const std::string upright = Written(group);
  group.GetDGAngle().SetResultFloat(30);
  const std::string turned = Written(group);
  EXPECT_NE(turned.find("<p:grpSpPr><a:xfrm rot=\"1800000\"><a:off x=\"76000\" y=\"152000\"/>"), std::string::npos)
      << turned;
  EXPECT_EQ(turned.substr(turned.find("</p:grpSpPr>")), upright.substr(upright.find("</p:grpSpPr>")));
}

TEST_F(PPTGroupWriter, AGroupsHyperlinkRidesOnAFrameWithoutFillOrLine) {
  DGRect& a = Box(page, 10, 20, 40, 30);
  DGGroup& group = Group({&a});
  // Taken before any export, so the test can tell that a group without a link uses no extra id and
  // that a linked one uses exactly one, for the frame.
  const int before = exporter.m_nShapeId;
  EXPECT_EQ(Written(group).find("name=\"rect\""), std::string::npos);
  EXPECT_EQ(exporter.m_nShapeId, before);
  group.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";
  // The frame is the first child after the group's properties and covers the group's box, here
  // that of its one member. Children are drawn in order, so it lies behind the members.
  const std::string markup = Written(group);
  EXPECT_EQ(exporter.m_nShapeId, before + 1);
  EXPECT_NE(markup.find("</p:grpSpPr><p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(before + 1) +
                        "\" name=\"rect\"><a:hlinkClick r:id=\"rId2\" action=\"ppaction://hlinkfile\"/></p:cNvPr>"
                        "<p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"76000\" y=\"152000\"/>"
                        "<a:ext cx=\"304000\" cy=\"228000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
                        "</a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></p:spPr></p:sp>"),
            std::string::npos)
      << markup;
  // The link must be on the frame only, not on the group's own name element as well.
  EXPECT_EQ(FirstElement(FirstElement(markup, "p:nvGrpSpPr"), "a:hlinkClick"), "");
}

// The counts follow which group takes the shadows: three boxes cast one each, the inner group
// takes those of b and c and leaves 1, and the outer group takes all and leaves 0.
TEST_F(PPTGroupWriter, AGroupCastingTheShadowTakesEveryShadowOfItsMembersAtAnyDepth) {
  DGRect& a = Box(page, 10, 20, 40, 30);
  DGRect& b = Box(page, 110, 70, 40, 30);
  DGRect& c = Box(page, 210, 70, 40, 30);
  for (DGRect* member : {&a, &b, &c}) Shadow(*member, 2);
  DGGroup& inner = Group({&b, &c});
  DGGroup& outer = Group({&a, &inner});
  EXPECT_EQ(Occurrences(Written(outer), "<a:outerShdw"), 3u);
  inner.GetGroupSheet().GroupShadow = true;
  EXPECT_EQ(Occurrences(Written(outer), "<a:outerShdw"), 1u);
  // Switched off again so that the last count shows the outer group reaching b and c through a
  // group that doesn't take shadows itself.
  inner.GetGroupSheet().GroupShadow = false;
  outer.GetGroupSheet().GroupShadow = true;
  const std::string markup = Written(outer);
  EXPECT_EQ(Occurrences(markup, "<a:outerShdw"), 0u) << markup;
  // A member without its shadow must not keep an empty effect list either.
  EXPECT_EQ(Occurrences(markup, "<a:effectLst"), 0u) << markup;
}

TEST_F(PPTGroupWriter, HiddenGroupsAreLeftOutAndHiddenMembersSkipped) {
  DGRect& a = Box(page, 10, 20, 40, 30);
  DGRect& b = Box(page, 110, 70, 40, 30);
  DGGroup& group = Group({&a, &b});
  // Hides one member; the group and its other member are still written.
  b.GetMiscSheet().TogglerID = 3;
  EXPECT_EQ(Occurrences(Written(group), "<p:sp>"), 1u);
  group.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_EQ(Written(group), "");
}

TEST_F(PPTGroupWriter, AShapeWithTwoTextsIsATextGroupOfItsUprightGeometry) {
  DGRect& box = Box(page, 10, 20, 100, 50);
  box.GetDGAngle().SetResultFloat(90);
  box.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"First");
  box.AddTextObj(std::make_unique<DGText>(&box))->CreateTextFromPlainText(L"Second");
  ASSERT_EQ(box.GetNotEmptyTextCount(), 2);
  // The group that holds the texts takes a new id, so it has to be worked out before the export
  // moves the counter, while the shape inside keeps the box's own id.
  const int id = exporter.m_nShapeId + 1;
  const std::string markup = Written(box);
  EXPECT_EQ(markup.rfind("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"Group " +
                             std::to_string(id) +
                             "\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>"
                             "<a:xfrm rot=\"5400000\">",
                         0),
            0u)
      << markup;
  const std::string shape = FirstElement(markup, "p:sp");
  EXPECT_NE(shape.find("<p:cNvPr id=\"" + std::to_string(box.GetID()) + "\""), std::string::npos);
  // The group carries the 90 degrees as 5400000, so the shape inside stays upright, or the turn
  // would count twice. It also holds no text of its own, since both texts have places elsewhere in
  // the group.
  EXPECT_EQ(FirstElement(shape, "a:xfrm").find("rot="), std::string::npos);
  EXPECT_EQ(FirstElement(shape, "a:rect"), "");
  EXPECT_EQ(FirstElement(shape, "p:txBody"), "");
}

TEST_F(PPTGroupWriter, GroupsNestedPastTheLimitAreWrittenFlatInTheDeepestGroupShape) {
  DGItem* inner = &Box(page, 10, 20, 40, 30);
  constexpr int kDepth = 100;
  // Each round wraps the last result, so the variable ends up as the outermost of 100 groups
  // around a single box.
  for (int level = 0; level < kDepth; ++level) inner = &Group({inner});
  const std::string markup = Written(*inner);
  // Of the 100 groups 64 become group shapes and the other 36 leave no element, yet the box is
  // still written once and at its own place.
  EXPECT_EQ(Occurrences(markup, "<p:grpSp>"), 64u);
  EXPECT_EQ(Occurrences(markup, "<p:sp>"), 1u);
  EXPECT_NE(markup.find("<a:off x=\"76000\" y=\"152000\"/><a:ext cx=\"304000\" cy=\"228000\"/></a:xfrm>"
                        "<a:custGeom>"),
            std::string::npos);
}

}  // namespace
