// The build and save protocol: attribute mapping, IDs kept or renumbered,
// child objects by class, and the bound on nesting.
#include <string>

#include <gtest/gtest.h>

#include "base/QuarkManager.h"
#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/testing/ParsedXml.h"

namespace {

// The version travels in the same word as the option bits, so tests add options with a bitwise or.
// It also selects which layout Build expects.
constexpr unsigned kCurrentVersion = XmlFlags::WithVersion(0, 7, 9);

// Holds one page for each test. The build report and IdsMap are shared by all builds in the
// process, so the constructor resets both; otherwise counts and ID entries from an earlier test
// would show up in the next.
class ObjectXmlTest : public ::testing::Test {
 protected:
  ObjectXmlTest() : page(new DGPage(nullptr)) {
    page->AddRef();
    DGObject::GetBuildReport() = {};
    ClearIdsMap();
  }
  // Gives back the reference taken in the constructor. Layers returned by BuildLayer hang on this
  // page and must not be used afterwards.
  ~ObjectXmlTest() override { page->Release(); }

  // A layer built from the text and appended to the page.
  DGLayer& BuildLayer(const std::string& text, unsigned flags = kCurrentVersion) {
    // The layer joins the page before Build runs, so that IDs read from the text are checked
    // against those already on the page and can be looked up there. The parsed text is gone on
    // return; tests look only at the layer and the page.
    auto* layer = new DGLayer;
    layer->SetPage(page);
    page->AppendChild(layer, true);
    ParsedXml xml(text);
    layer->Build(xml.Root(), flags);
    return *layer;
  }

  DGPage* page;
};

// The constants must equal the numbers the quark tables give to the same names, so inserting or
// moving a table entry without its constant shows up here. Current and old names use separate
// lookups. A failure prints the name concerned.
TEST(XmlNames, NumbersFollowTheNameTables) {
  const std::pair<const char*, int> current[] = {
      {"Page", DocName::kPage},
      {"Layer", DocName::kLayer},
      {"Version", DocName::kVersion},
      {"PageProps", DocName::kPageProps},
      {"Zoom", DocName::kZoom},
      {"ZoomUI", DocName::kZoomUI},
      {"Unit", DocName::kUnit},
      {"PrePaper", DocName::kPrePaper},
      {"Connects", DocName::kConnects},
      {"Transform", DocName::kTransform},
      {"ConPoints", DocName::kConPoints},
      {"Alignment", DocName::kAlignment},
      {"Type", DocName::kType},
      {"Name", DocName::kName},
      {"NameU", DocName::kNameU},
      {"ID", DocName::kID},
      {"TableCells", DocName::kTableCells},
      {"Traits", DocName::kTraits},
      {"GanttDate", DocName::kGanttDate},
      {"GanttTasks", DocName::kGanttTasks},
      {"GanttColumns", DocName::kGanttColumns},
      {"GanttLinks", DocName::kGanttLinks},
      {"Layout", DocName::kLayout},
      {"Background", DocName::kBackground},
      {"Note", DocName::kNote},
      {"Attachment", DocName::kAttachment},
      {"CPoints", DocName::kCPoints},
      {"Variants", DocName::kVariants},
      {"Numbers", DocName::kNumbers},
      {"Controls", DocName::kControls},
      {"Actions", DocName::kActions},
      {"HyperLinks", DocName::kHyperLinks},
      {"Properties", DocName::kProperties},
      {"Texts", DocName::kTexts},
      {"Protection", DocName::kProtection},
      {"Misc", DocName::kMisc},
      {"Events", DocName::kEvents},
      {"GroupProps", DocName::kGroupProps},
      {"ShapeFormat", DocName::kShapeFormat},
      {"ShapeLayout", DocName::kShapeLayout},
      {"Variables", DocName::kVariables},
      {"Connections", DocName::kConnections},
      {"UserDefs", DocName::kUserDefs},
  };
  for (const auto& [name, number] : current) EXPECT_EQ(QuarkManager::QuarkFromString4(name), number) << name;
  const std::pair<const char*, int> old[] = {
      {"id", OldName::kId},
      {"gpinx", OldName::kGPinX},
      {"gpiny", OldName::kGPinY},
      {"lpinx", OldName::kLPinX},
      {"lpiny", OldName::kLPinY},
      {"angle", OldName::kAngle},
      {"width", OldName::kWidth},
      {"height", OldName::kHeight},
      {"protection", OldName::kProtection},
      {"misc", OldName::kMisc},
      {"flipx", OldName::kFlipX},
      {"flipy", OldName::kFlipY},
      {"name", OldName::kName},
      {"class", OldName::kClass},
      {"bk-clr", OldName::kBackColor},
      {"zoom", OldName::kZoom},
      {"paper-index", OldName::kPaperIndex},
      {"orient", OldName::kOrient},
      {"unit", OldName::kUnit},
      {"con-beginid", OldName::kConBeginId},
      {"con-beginanchor", OldName::kConBeginAnchor},
      {"con-endid", OldName::kConEndId},
      {"con-endanchor", OldName::kConEndAnchor},
      {"beginx", OldName::kBeginX},
      {"endx", OldName::kEndX},
      {"beginy", OldName::kBeginY},
      {"endy", OldName::kEndY},
  };
  for (const auto& [name, number] : old) EXPECT_EQ(QuarkManager::FindQuark(name), number) << name;
}

// An empty ID counts as none, and the layer gets a nonzero one of its own. IdsMap stays empty
// because 5000 was free and nothing was renumbered.
TEST_F(ObjectXmlTest, WrittenIDsAreKeptAndUnknownAttributesIgnored) {
  DGLayer& layer = BuildLayer(R"(<Layer Bogus="1" ID="" Type="Layer"><Shape Type="Shape" ID="5000"/></Layer>)");
  ASSERT_EQ(layer.GetChildrenCount(), 1);
  EXPECT_EQ(layer.GetFirstChild()->GetID(), 5000u);
  EXPECT_EQ(page->GetObjectByID(5000), layer.GetFirstChild());
  EXPECT_NE(layer.GetID(), 0u);
  EXPECT_TRUE(IdsMap.empty());
  EXPECT_TRUE(DGObject::GetBuildReport().Clean());
}

// The first shape to claim 5000 keeps it. The second gets a new ID, is registered on the page
// under that, and IdsMap leads from the written ID to the new one.
TEST_F(ObjectXmlTest, CollidingIDIsRenumberedAndReported) {
  DGLayer& layer = BuildLayer(R"(<Layer><Shape Type="Shape" ID="5000"/><Shape Type="Shape" ID="5000"/></Layer>)");
  const DGObject* first = layer.GetFirstChild();
  const DGObject* second = first->GetNext();
  EXPECT_EQ(first->GetID(), 5000u);
  EXPECT_NE(second->GetID(), 5000u);
  EXPECT_EQ(page->GetObjectByID(second->GetID()), second);
  EXPECT_EQ(IdsMap.at(5000), second->GetID());
  EXPECT_EQ(DGObject::GetBuildReport().renumbered, 1);
}

// Either bit alone forces a new ID even though 7777 is free. Both rounds share the page and
// IdsMap, so the second build must overwrite the entry for 7777 left by the first.
TEST_F(ObjectXmlTest, FreshIDFlagNeverTakesTheWrittenID) {
  for (unsigned bit : {XmlFlags::kFreshIDs, XmlFlags::kPasteIDs}) {
    DGLayer& layer = BuildLayer(R"(<Layer><Shape Type="Shape" ID="7777"/></Layer>)", kCurrentVersion | bit);
    EXPECT_NE(layer.GetFirstChild()->GetID(), 7777u);
    EXPECT_EQ(page->GetObjectByID(7777), nullptr);
    EXPECT_EQ(IdsMap.at(7777), layer.GetFirstChild()->GetID());
  }
}

// A missing Type is treated like an unknown one, hence a count of 2. The shape after them is still
// built and keeps its ID.
TEST_F(ObjectXmlTest, UnknownClassIsSkippedAndItsSiblingsBuilt) {
  DGLayer& layer =
      BuildLayer(R"(<Layer><Shape Type="NoSuchKind" ID="1"/><Shape ID="2"/><Shape Type="Shape" ID="3"/></Layer>)");
  ASSERT_EQ(layer.GetChildrenCount(), 1);
  EXPECT_EQ(layer.GetFirstChild()->GetID(), 3u);
  EXPECT_EQ(DGObject::GetBuildReport().unknownClass, 2);
}

// The class name is read up to the first NUL: the first value reads as Shape and is built, the
// second reads as Sha and counts as unknown.
TEST_F(ObjectXmlTest, ClassNameEndsWhereACharacterReferencePutsANul) {
  DGLayer& layer =
      BuildLayer(R"(<Layer><Shape Type="Shape&#0;Extra" ID="4"/><Shape Type="Sha&#0;pe" ID="5"/></Layer>)");
  ASSERT_EQ(layer.GetChildrenCount(), 1);
  EXPECT_EQ(layer.GetFirstChild()->GetObjectType(), eObjShape);
  EXPECT_EQ(layer.GetFirstChild()->GetID(), 4u);
  EXPECT_EQ(DGObject::GetBuildReport().unknownClass, 1);
}

// Version 0.3.0 selects the old layout with its lower-case names. An id that is not a number is
// turned into one through the page's IDOfName, while 12 is kept as written.
TEST_F(ObjectXmlTest, OldLayoutTakesClassFromElementNameAndNamedIDs) {
  DGLayer& layer =
      BuildLayer(R"(<layer><rect id="start"/><shape type="rect" id="12"/></layer>)", XmlFlags::WithVersion(0, 3, 0));
  ASSERT_EQ(layer.GetChildrenCount(), 2);
  EXPECT_EQ(layer.GetFirstChild()->GetID(), page->IDOfName("start"));
  EXPECT_EQ(layer.GetLastChild()->GetID(), 12u);
}

// A rapidxml node allocates its attributes and children from the document it belongs to. This one
// has no document, so SaveTo has to return before adding anything.
TEST_F(ObjectXmlTest, SaveOutsideADocumentWritesNothing) {
  DGLayer& layer = BuildLayer(R"(<Layer><Shape Type="Shape" ID="42"/></Layer>)");
  rapidxml::xml_node<> loose(rapidxml::node_element);
  layer.SaveTo(&loose, kCurrentVersion);
  EXPECT_EQ(loose.first_attribute(), nullptr);
  EXPECT_EQ(loose.first_node(), nullptr);
}

// The bound counts the layer as the first level, so one shape fewer than kMaxBuildDepth is left.
// The cut is counted once, at the place where building stops, not once for each of the thousands
// of shapes dropped below it.
TEST_F(ObjectXmlTest, NestingDeeperThanTheBoundIsDroppedAndCounted) {
  constexpr int kDepth = 10000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<Shape Type=\"Shape\">";
  for (int i = 0; i < kDepth; ++i) text += "</Shape>";
  DGLayer& layer = BuildLayer("<Layer>" + text + "</Layer>");
  int depth = 0;
  // Each level has a single child, so following first children measures the whole depth without
  // recursion.
  for (DGObject* node = layer.GetFirstChild(); node; node = node->GetFirstChild()) ++depth;
  EXPECT_EQ(depth, DGObject::kMaxBuildDepth - 1);
  EXPECT_EQ(DGObject::GetBuildReport().tooDeep, 1);
}

}  // namespace
