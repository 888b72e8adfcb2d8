// The size and pin formulas of a group member: shares of the group's width
// and height, snapped near 0, a half and 1, the pin measured upwards.
#include <limits>

#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/geometry/DGGroup.h"

namespace {

using namespace vsdx_export_test;

// Holds one group on the page and measures members against it. Shares() resizes that same group
// and makes a new member on every call, so a test may call it repeatedly, and the sheet prefix
// made in the constructor stays valid because the group's ID does not change.
class VsdxGroupShares : public VsdxExportTest {
 protected:
  VsdxGroupShares() : writer(&document) {
    group = static_cast<DGItem*>(page->CreateObject("Group", true));
    page->GetActiveLayer()->AppendChild(group, true);
    sheet = "Sheet." + std::to_string(group->GetID()) + "!";
  }

  // The four formulas of a member of w by h whose pin lies at (x, y) in
  // a group of gw by gh: width, height, pin x, pin y.
  std::vector<std::string> Shares(float w, float h, float x, float y, float gw, float gh, float angle = 0) {
    // The member is created on the page, not inside the group. SizeAndPin is given the group
    // directly, so the shares do not need the member to be its child.
    Place(*group, 0, 0, gw, gh);
    DGRect& member = Box(page, 0, 0, 10, 10);
    member.GetDGWidth().SetResultFloatForce(w);
    member.GetDGHeight().SetResultFloatForce(h);
    member.GetDGParentPin().SetResultPointF({x, y});
    member.GetDGAngle().SetResultFloatForce(angle);
    // Enter must come first: SizeAndPin is passed only the group and the output array, so it
    // learns of the member through the writer.
    Peer::Enter(writer, tree, page, &member);
    std::string formulas[4];
    Peer::SizeAndPin(writer, group, formulas);
    return {formulas, formulas + 4};
  }

  VsdxExporter writer;
  VsdxExporter::XmlDocument tree;
  DGItem* group = nullptr;
  std::string sheet;
};

// Shares close to 0 and 1 are rounded to them: 199.9 of 200 is 0.9995 and becomes 1, and 0.08 of
// 200 is 0.0004 and becomes 0. Others are left alone, and a negative size or pin keeps its sign,
// as -20 of 200 gives -0.1.
TEST_F(VsdxGroupShares, SharesSnapNearZeroAHalfAndOne) {
  const struct {
    float w, x;
    const char* widthShare;
    const char* pinShare;
  } cases[] = {{100, 100, "0.5", "0.5"},
               {199.9f, 199.9f, "1", "1"},
               {0.08f, 0.08f, "0", "0"},
               {50, 150, "0.25", "0.75"},
               {-100, -20, "-0.5", "-0.1"}};
  for (const auto& c : cases) {
    const std::vector<std::string> f = Shares(c.w, 10, c.x, 50, 200, 100);
    EXPECT_EQ(f[0], sheet + "Width*" + c.widthShare) << c.w;
    EXPECT_EQ(f[2], sheet + "Width*" + c.pinShare) << c.x;
  }
}

// The pin's share is 1 minus y divided by the group's height, so y = 25 of 100 gives 0.75. The
// height itself is a length and is not turned over: 25 of 100 stays 0.25.
TEST_F(VsdxGroupShares, PinYIsMeasuredUpwardsFromTheGroupsBottom) {
  EXPECT_EQ(Shares(10, 10, 0, 0, 200, 100)[3], sheet + "Height*1");
  EXPECT_EQ(Shares(10, 10, 0, 100, 200, 100)[3], sheet + "Height*0");
  EXPECT_EQ(Shares(10, 10, 0, 25, 200, 100)[3], sheet + "Height*0.75");
  EXPECT_EQ(Shares(10, 25, 0, 25, 200, 100)[1], sheet + "Height*0.25");
}

// A group 0.5 wide gives no formula for width and pin x, while height and pin y still get theirs.
// For a turned member both sizes depend on both directions, so a group 0.5 high takes away the
// width's formula as well, although the group is 200 wide.
TEST_F(VsdxGroupShares, AGroupBelowAPixelGivesNoShareThatWay) {
  const std::vector<std::string> narrow = Shares(0.5f, 10, 0.25f, 50, 0.5f, 100);
  EXPECT_EQ(narrow[0], "");
  EXPECT_EQ(narrow[2], "");
  EXPECT_EQ(narrow[1], sheet + "Height*0.1");
  EXPECT_EQ(narrow[3], sheet + "Height*0.5");
  const std::vector<std::string> turnedLow = Shares(10, 10, 5, 0.25f, 200, 0.5f, 30);
  EXPECT_EQ(turnedLow[0], "");
  EXPECT_EQ(turnedLow[1], "");
}

// An empty group or one of NaN size gives four empty formulas, for straight and turned members
// alike. A NaN in the member is treated differently: the group can still be divided by, so the
// share is written as 0.
TEST_F(VsdxGroupShares, EmptyAndBrokenSizesGiveNoShareOrAZeroOne) {
  for (const std::string& formula : Shares(10, 10, 5, 5, 0, 0)) EXPECT_EQ(formula, "");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const std::string& formula : Shares(10, 10, 5, 5, nan, nan, 30)) EXPECT_EQ(formula, "");
  const std::vector<std::string> broken = Shares(nan, 10, nan, 5, 100, 100);
  EXPECT_EQ(broken[0], sheet + "Width*0");
  EXPECT_EQ(broken[2], sheet + "Width*0");
}

// The width of a turned member is the sum of cos² times w / gw of the group's width and sin² times
// w / gh of its height. At 60 degrees with w = 100 that is 0.25 * 100 / 200 = 0.125 and 0.75 * 100
// / 100 = 0.75. Tiny terms are kept here, not snapped to 0.
TEST_F(VsdxGroupShares, ATurnedMemberSpansBothDirectionsUnsnapped) {
  const std::vector<std::string> f = Shares(50, 20, 100, 50, 200, 100, 90);
  // cos² 90° is not quite 0 and stays in exponent form; W ÷ GH = 0.5.
  const std::string prefix = sheet + "Width*";
  ASSERT_EQ(f[0].compare(0, prefix.size(), prefix), 0) << f[0];
  EXPECT_NE(f[0].find("e-"), std::string::npos) << f[0];
  EXPECT_NE(f[0].find("+" + sheet + "Height*0.5"), std::string::npos) << f[0];
  EXPECT_EQ(Shares(100, 20, 100, 50, 200, 100, 60)[0], sheet + "Width*0.125+" + sheet + "Height*0.75");
}

}  // namespace
