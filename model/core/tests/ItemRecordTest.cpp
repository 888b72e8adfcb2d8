// The item record and the item text form: order of what is written, round
// trips, the older layout and the version fix-ups.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/geometry/DGShape.h"
#include "model/testing/ParsedXml.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGMulSel.h"

namespace {

using Gdiplus::Color;

// The version that Read assumes unless told otherwise; at 7.9 the layout codes are kept as they
// stand in the text.
constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);

// A page with one real layer; released with the fixture.
struct RecordPage {
  // The page is held by one reference, which the destructor gives back. The layer is only a plain
  // pointer into the page's tree, so it must not be used after that.
  RecordPage() : page(new DGPage(nullptr)), layer(new DGLayer) {
    page->AddRef();
    page->SetMaster();
    layer->SetPage(page);
    page->AppendChild(layer, true);
  }
  ~RecordPage() { page->Release(); }
  // The type must name a kind derived from DGShape, since the cast is not checked. The shape is
  // put on the layer before SetMaster is called.
  DGShape& AddShape(const char* type = "Shape") {
    auto* shape = static_cast<DGShape*>(page->CreateObject(type, false));
    layer->AppendChild(shape, true);
    shape->SetMaster();
    return *shape;
  }
  DGPage* page;
  DGLayer* layer;
};

// The item read from the text onto the page's layer.
DGItem& Read(RecordPage& target, const std::string& text, unsigned flags = kCurrent) {
  // The parsed text ends with this call, so the item must not depend on it afterwards.
  ParsedXml xml(text);
  target.layer->OnBuildChild(xml.Root(), flags, 0);
  // The result is whatever is last on the layer. Repeated reads onto one page therefore each
  // return their own item, but text that builds nothing would return an earlier item, or fail on
  // an empty layer. Pass only text that gives an item.
  return *target.layer->GetLastChild()->ObjToItem();
}

// Keeps document order, which the order checks depend on.
std::vector<std::string> ChildNames(const rapidxml::xml_node<>& element) {
  std::vector<std::string> names;
  for (auto* child = element.first_node(); child; child = child->next_sibling()) names.emplace_back(child->name());
  return names;
}

class ItemRecordTest : public ::testing::Test {
 protected:
  // The build report and the ID map are shared by the whole program. Without the reset, counts and
  // IDs from an earlier test would show up in this one.
  ItemRecordTest() {
    DGObject::GetBuildReport() = {};
    ClearIdsMap();
  }
  // Items are written from one page and read onto the other, so a read can keep an ID that is
  // still in use on the source.
  RecordPage source;
  RecordPage target;
};

// The order is part of the format, so whole name lists are compared, not just their contents. For
// a connector the end points come before the transform.
TEST_F(ItemRecordTest, WritesAttributesAndChildrenInRecordOrder) {
  DGShape& connector = source.AddShape("ConnectLine");
  connector.SetName8("Link");
  connector.SetNameU8("LinkU");
  ParsedXml xml(SavedXml(connector));
  const auto& root = *xml.Root();
  std::vector<std::string> attributes;
  for (auto* a = root.first_attribute(); a; a = a->next_attribute()) attributes.emplace_back(a->name());
  EXPECT_EQ(attributes, (std::vector<std::string>{"Type", "NameU", "Name", "ID"}));
  EXPECT_STREQ(root.first_attribute("Type")->value(), "ConnectLine");
  const auto names = ChildNames(root);
  // Stops the test here if there are too few children, since the next lines index the list.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "ConPoints");
  EXPECT_EQ(names[1], "Transform");
  EXPECT_EQ(
      ChildNames(*root.first_node("Transform")),
      (std::vector<std::string>{"Width", "Height", "Angle", "GPinX", "GPinY", "LocPinX", "LocPinY", "FlipX", "FlipY"}));
  EXPECT_EQ(ChildNames(*root.first_node("ConPoints")), (std::vector<std::string>{"BeginX", "BeginY", "EndX", "EndY"}));
}

// Writing, reading and writing again must give the same bytes, which covers fields that are not
// compared one by one below. The values are chosen away from plain ones, such as colours with
// partial alpha and a fractional width.
TEST_F(ItemRecordTest, RoundTripGivesIdenticalBytesAndEqualModel) {
  DGShape& shape = source.AddShape("Rectangle");
  shape.SetName8("Box");
  shape.GetDGWidth().SetResultFloat(120.5f);
  shape.GetDGHeight().SetResultFloat(40);
  shape.GetMiscSheet().SetShapeType(16);
  shape.GetMiscSheet().Layout = 3;
  ShapeFormat& format = shape.GetFormat();
  format.m_fill.SetSolidColor(DGColor(Color(0xC0112233)));
  format.m_line.m_weight = 2.5f;
  format.m_line.m_endMarker.Set(4, 9);
  format.m_effect.SetPreShadow(3);
  format.m_effect.SetColor(DGColor(Color(0x80102030)));
  format.SetQuickMaskForce(0x1234);
  DGShape& child = source.AddShape();
  // AddShape puts the child on the layer first; the move nests it, so that its record lies within
  // the parent's.
  source.layer->MoveChildTo(&child, &shape);
  const std::string first = SavedXml(shape);
  DGItem& read = Read(target, first);
  EXPECT_EQ(SavedXml(read), first);
  EXPECT_EQ(read.GetObjectType(), eObjRect);
  EXPECT_EQ(read.GetName8(), "Box");
  EXPECT_EQ(read.GetNameU8(), shape.GetNameU8());
  EXPECT_FLOAT_EQ(read.GetWidth(), 120.5f);
  EXPECT_EQ(read.GetMiscSheet().Layout, 3);
  EXPECT_EQ(read.GetFormat(), format);
  EXPECT_EQ(read.GetChildrenCount(), 1);
  // The ID survives because the read goes to a page of its own, where no item has it yet.
  EXPECT_EQ(read.GetID(), shape.GetID());
}

// The address and the label contain letters outside ASCII, so the comparison of bytes also covers
// their conversion to the file's encoding and back.
TEST_F(ItemRecordTest, HyperlinksAndShapeDataTravelWithTheItem) {
  DGShape& shape = source.AddShape("Rectangle");
  DGHyperLink* link = shape.GetHyperLinkSheet().AutoAddHyperLink();
  ASSERT_NE(link, nullptr);
  link->Address = L"https://example.org/\u00e9";
  auto property = std::make_unique<DGProperty>();
  property->Name = "Cost";
  property->Label = L"Co\u00fbt";
  shape.GetPropertySheet().AppendProperty(std::move(property));
  const std::string first = SavedXml(shape);
  DGItem& read = Read(target, first);
  EXPECT_EQ(SavedXml(read), first);
  ASSERT_EQ(read.GetHyperLinkSheet().GetCount(), 1);
  ASSERT_EQ(read.GetPropertySheet().GetCount(), 1);
  // Equal texts alone would also pass if both writes had dropped a section, so its presence is
  // checked as well.
  for (const std::string section : {"<HyperLinks>", "<Properties>"})
    EXPECT_NE(first.find(section), std::string::npos) << section;
}

// With style number 5 and kStandAlone, the record keeps the number and nothing else: the green
// fill set on the shape is not written, and a reader has to take the look from the style.
TEST_F(ItemRecordTest, StandAloneItemFollowingAQuickStyleNamesOnlyTheStyle) {
  DGShape& shape = source.AddShape("Rectangle");
  shape.GetFormat().m_fill.SetSolidColor(DGColor(Color(0xFF00FF00)));
  shape.GetFormat().SetQuickMaskForce(5);
  ParsedXml quick(SavedXml(shape, XmlFlags::kStandAlone));
  const auto* format = quick.Root()->first_node("ShapeFormat");
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->first_node(), nullptr);
  ASSERT_NE(format->first_attribute("QuickMask"), nullptr);
  EXPECT_STREQ(format->first_attribute("QuickMask")->value(), "5");
  EXPECT_EQ(format->first_attribute()->next_attribute(), nullptr);

  // Outside a stand-alone write, or past the theme's styles, the whole format is kept.
  shape.GetFormat().SetQuickMaskForce(250);
  for (unsigned flags : {0u, unsigned{XmlFlags::kStandAlone}}) {
    ParsedXml full(SavedXml(shape, flags));
    EXPECT_NE(full.Root()->first_node("ShapeFormat")->first_node("FillFormat"), nullptr) << flags;
  }
}

// A name missing from the text is filled from the other one; when both are given, neither
// overwrites the other.
TEST_F(ItemRecordTest, NameAndUniversalNameFillEachOther) {
  EXPECT_EQ(Read(target, R"(<Shape Type="Shape" Name="A"/>)").GetNameU8(), "A");
  EXPECT_EQ(Read(target, R"(<Shape Type="Shape" NameU="B"/>)").GetName8(), "B");
  DGItem& both = Read(target, R"(<Shape Type="Shape" NameU="U" Name="N"/>)");
  EXPECT_EQ(both.GetName8(), "N");
  EXPECT_EQ(both.GetNameU8(), "U");
}

TEST_F(ItemRecordTest, OlderVersionsRenumberLayoutCodes) {
  struct Case {
    int objectType, layout, major, minor, expected;
  };
  const Case cases[] = {
      {16, 3, 6, 5, 11}, {16, 3, 7, 9, 3}, {16, 12, 6, 7, 12}, {20, 2, 6, 2, 10}, {20, 2, 6, 5, 2}, {20, 9, 6, 3, 1},
  };
  for (const Case& c : cases) {
    const std::string text = "<Shape Type=\"Shape\"><Misc><ObjectType>" + std::to_string(c.objectType) +
                             "</ObjectType><Layout>" + std::to_string(c.layout) + "</Layout></Misc></Shape>";
    DGItem& item = Read(target, text, XmlFlags::WithVersion(0, c.major, c.minor));
    EXPECT_EQ(item.GetMiscSheet().Layout, c.expected) << c.objectType << " " << c.major << "." << c.minor;
  }
}

// In the older layout the cells are attributes in lower case. A formula that converts its angle to
// degrees loses the factor 180/3.1415926 and comes back wrapped in GUARD.
TEST_F(ItemRecordTest, OldLayoutAttributesSetCellsAndGlue) {
  target.page->GetConnects().clear();
  DGItem& item = Read(target,
                      R"(<shape type="connectline" id="300" width="50" angle="=(1+2)*180/3.1415926" )"
                      R"(flipx="true" con-beginid="77" con-beginanchor="2"/>)",
                      XmlFlags::WithVersion(0, 3, 0));
  EXPECT_FLOAT_EQ(item.GetWidth(), 50);
  EXPECT_EQ(item.GetDGAngle().GetFormulaU8().find("180"), std::string::npos);
  EXPECT_EQ(item.GetDGAngle().GetFormulaU8().rfind("GUARD(", 0), 0u);
  EXPECT_TRUE(item.GetDGFlipX().ResultBool());
  // The glue given as attributes becomes a record on the page. The begin end is part 9, and anchor
  // 2 becomes part 100 + 2 = 102. The text builds no item 77; the number is kept as read.
  ASSERT_EQ(target.page->GetConnects().size(), 1u);
  const DGConnect& record = target.page->GetConnects()[0];
  EXPECT_EQ(record.FromShape, item.GetID());
  EXPECT_EQ(record.FromPart, 9);
  EXPECT_EQ(record.ToShape, 77u);
  EXPECT_EQ(record.ToPart, 102);
}

TEST_F(ItemRecordTest, OldTextElementsBecomeTextBlocks) {
  DGItem& item = Read(target,
                      R"(<shape type="rect" id="301" width="80" height="20">)"
                      R"(<text rtf="{\rtf1 first}"/><text rtf="{\rtf1 second}" width="30"/></shape>)",
                      XmlFlags::WithVersion(0, 3, 0));
  // The sheet may hold more than the two blocks read here, so they are looked up from its end.
  DGTextSheet& texts = item.GetTextSheet();
  ASSERT_GE(texts.GetCount(), 2);
  DGText* last = texts.GetAt(texts.GetCount() - 1);
  EXPECT_EQ(last->GetPlainText(), L"second");
  // Text IDs start at 1, so the last block's ID equals the count.
  EXPECT_EQ(last->GetTextID(), texts.GetCount()) << "numbered by its place";
  // The width belongs to the block, not to the shape, whose own width is 80.
  EXPECT_FLOAT_EQ(last->GetDGWidth().ResultFloat(), 30);
  EXPECT_EQ(texts.GetAt(texts.GetCount() - 2)->GetPlainText(), L"first");
}

// The words nan and inf are accepted by the usual number parsers, so a reader has to refuse them
// itself; otherwise they would spread through later geometry.
TEST_F(ItemRecordTest, UnreadableValuesKeepDefaults) {
  DGItem& item = Read(target, R"(<Shape Type="Shape"><Transform><Width>nan</Width><Height>inf</Height>)"
                              R"(<Angle>abc</Angle></Transform><Bogus><Deep/></Bogus></Shape>)");
  EXPECT_TRUE(std::isfinite(item.GetWidth()));
  EXPECT_TRUE(std::isfinite(item.GetHeight()));
  // Only Bogus is counted. The unknown element is skipped whole, so Deep inside it adds nothing.
  EXPECT_EQ(DGObject::GetBuildReport().unknownClass, 1);
}

// The text form carries the glue between the items it holds. On reading, the items get new IDs and
// the glue has to follow them, or it would point at the originals.
TEST_F(ItemRecordTest, TextFormRenumbersItemsAndTheirGlue) {
  // A layer stands in for a container: it holds two glued shapes.
  auto* holder = static_cast<DGLayer*>(source.page->CreateObject("Layer", true));
  source.page->AppendChild(holder, true);
  auto* a = static_cast<DGShape*>(source.page->CreateObject("Shape", false));
  auto* b = static_cast<DGShape*>(source.page->CreateObject("ConnectLine", false));
  holder->AppendChild(a, true);
  holder->AppendChild(b, true);
  source.page->AddConnect({b->GetID(), a->GetID(), "", "", 9, 101});
  source.page->AddConnect({b->GetID(), 999999, "", "", 12, 101});  // leaves the container: not written
  const std::string text = holder->ToString();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  ParsedXml written(text);
  ASSERT_NE(written.Root()->first_node(), nullptr);
  // The glue is written ahead of the items, so it is the first child of the root.
  EXPECT_STREQ(written.Root()->first_node()->name(), "Connects");
  EXPECT_EQ(ChildNames(*written.Root()->first_node()), std::vector<std::string>{"Connect"});

  target.page->GetConnects().clear();
  DGItem* copy = DGItem::FromString(target.page, text, 0, "Pasted");
  ASSERT_NE(copy, nullptr);
  // The item from FromString is on no layer, so the test holds it by its own reference and gives
  // it back at the end.
  copy->AddRef();
  EXPECT_EQ(copy->GetName8(), "Pasted");
  ASSERT_EQ(copy->GetChildrenCount(), 2);
  const ShapeID newA = copy->GetFirstChild()->GetID();
  const ShapeID newB = copy->GetLastChild()->GetID();
  // The map leads from an ID in the text to the ID given to the new item.
  EXPECT_EQ(IdsMap.at(a->GetID()), newA);
  ASSERT_EQ(target.page->GetConnects().size(), 1u);
  // Both ends were renumbered, while the parts 9 and 101 stay.
  EXPECT_EQ(target.page->GetConnects()[0], (DGConnect{newB, newA, "", "", 9, 101}));

  target.page->GetConnects().clear();
  // With these flags the glue goes to the static list instead of the page, and it keeps the IDs
  // from the text: FromShape is still the connector's ID on the source page.
  DGItem* kept = DGItem::FromString(target.page, text, XmlFlags::kConnectsToStaticList | XmlFlags::kKeepConnectIDs, "");
  ASSERT_NE(kept, nullptr);
  kept->AddRef();
  EXPECT_TRUE(target.page->GetConnects().empty());
  // The list is static and the fixture does not clear it, so what a read leaves there can outlive
  // the test.
  ASSERT_EQ(DGPage::s_vecConnects.size(), 1u);
  EXPECT_EQ(DGPage::s_vecConnects[0].FromShape, b->GetID());
  kept->Release();
  copy->Release();
}

// Covers an unknown kind, broken XML, empty text, a missing type and a missing page; each gives
// null.
TEST_F(ItemRecordTest, TextThatGivesNoItemLeavesNothingBehind) {
  const int before = DGObject::GetNumInstances();
  for (const char* text : {"<Shape Type=\"NoSuchKind\"/>", "<Shape", "", "<Shape/>"})
    EXPECT_EQ(DGItem::FromString(target.page, text, 0, ""), nullptr) << text;
  EXPECT_EQ(DGItem::FromString(nullptr, "<Shape Type=\"Shape\"/>", 0, ""), nullptr);
  // Groups nested far deeper than any drawing: refused whole, not built
  // until the stack runs out.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<Group Type=\"Group\">";
  for (int i = 0; i < 100000; ++i) deep += "</Group>";
  EXPECT_EQ(DGItem::FromString(target.page, deep, 0, ""), nullptr);
  // Taken after all the failed reads, the count shows that no half-built object was left alive by
  // one of them.
  EXPECT_EQ(DGObject::GetNumInstances(), before);
  EXPECT_TRUE(DGPage::s_vecConnects.empty());
}

// A saved selection reads back as a container that holds its items itself, without a layer.
TEST_F(ItemRecordTest, SelectionRecordsReadBackAsContainersOfTheirItems) {
  DGMulSel selection(source.page, true);
  for (int i = 0; i < 3; ++i) selection.AddSubObj(&source.AddShape());
  const std::string text = selection.ToString();
  // Counted while the selection and its shapes exist, so only what the reads create can change the
  // number.
  const int before = DGObject::GetNumInstances();
  DGItem* read = DGItem::FromString(target.page, text, 0, "");
  ASSERT_NE(read, nullptr);
  read->AddRef();
  EXPECT_NE(read->ObjToMultiSel(), nullptr);
  ASSERT_EQ(read->GetChildrenCount(), 3);
  for (DGObject* child = read->GetFirstChild(); child; child = child->GetNext()) {
    EXPECT_EQ(child->GetObjectType(), eObjShape);
    // The children can be found by ID on the target page, although they are not on its layer.
    EXPECT_EQ(target.page->GetObjectByID(child->GetID()), child);
  }
  // The page's own selection ID is never taken by a selection read.
  EXPECT_NE(target.page->GetObjectByID(DGMulSel::kSelectionID), read);
  // Giving up this one reference frees the container and its three children, as the count on the
  // next line shows.
  read->Release();
  EXPECT_EQ(DGObject::GetNumInstances(), before);

  // The older layout's selection, read into a layer, goes with the layer.
  DGItem& old =
      Read(target, R"(<mulsel><shape type="shape"/><shape type="rect"/></mulsel>)", XmlFlags::WithVersion(0, 3, 0));
  EXPECT_NE(old.ObjToMultiSel(), nullptr);
  EXPECT_EQ(old.GetChildrenCount(), 2);
  EXPECT_NE(target.page->GetObjectByID(DGMulSel::kSelectionID), &old);
  // Removal from the layer drops the last reference, so old must not be used after this line.
  target.layer->RemoveChild(&old);
  EXPECT_EQ(DGObject::GetNumInstances(), before);
}

// Each text element becomes a block with its attributes moved to the block's cells:
// text-extendmode 2 becomes the mode, misc 16 the flag 0x10, and font-height 12 the font's height.
// The infinite gpiny must not get through to the pin.
TEST_F(ItemRecordTest, OldTextChildrenBecomeTheItemsTextBlocks) {
  DGItem& item = Read(target,
                      R"(<shape type="shape" width="100" height="50">)"
                      R"(<text rtf="{\rtf1 Hello}" text-extendmode="2" misc="16" gpiny="inf">)"
                      R"(<text-style><font-height>12</font-height></text-style></text>)"
                      R"(<text rtf="{\rtf1 Two}" lpinx="=width*0.5" lpiny="7" gpinx="=parent.x"/></shape>)",
                      XmlFlags::WithVersion(0, 3, 0));
  DGTextSheet& texts = item.GetTextSheet();
  // Exactly two, so this kind of shape brings no block of its own and the indexes 0 and 1 are the
  // two elements in order.
  ASSERT_EQ(texts.GetCount(), 2);
  DGText& first = *texts.GetAt(0);
  EXPECT_EQ(first.GetTextID(), 1);
  // The name is T and the block's number, counted from 1. The same number goes into cell names
  // such as TxtWidth2 in the second block's pin.
  EXPECT_EQ(first.GetTextName(), "T1");
  EXPECT_EQ(first.GetPlainText(), L"Hello");
  EXPECT_EQ(first.GetTextMode(), 2u);
  EXPECT_TRUE(first.IsTextFlag(0x10));
  EXPECT_EQ(first.GetTextFormat().m_font.lfHeight, 12);
  EXPECT_TRUE(std::isfinite(first.GetDGParentPin().Y.ResultFloat()));
  DGText& second = *texts.GetAt(1);
  EXPECT_EQ(second.GetTextName(), "T2");
  EXPECT_EQ(second.GetPlainText(), L"Two");
  // The owner's width in a local pin is the width of this block.
  EXPECT_EQ(second.GetDGLocalPin().X.GetFormulaU8(), "GUARD(TxtWidth2*0.5)");
  EXPECT_FLOAT_EQ(second.GetDGLocalPin().Y.ResultFloat(), 7);
  // The parent prefix of the older layout must not be left in the formula.
  EXPECT_EQ(second.GetDGParentPin().X.GetFormulaU8().find("parent."), std::string::npos);

  ParsedXml other(R"(<Text Rtf="x"/>)");
  DGText block(&item);
  // Parse3 returns false for this element, whose names are capitalised, unlike text and rtf in the
  // older layout.
  EXPECT_FALSE(block.Parse3(other.Root(), 1, &item));
}

}  // namespace
