// The page file, the layer record and the connection records: round trips
// of pages built here, the older layouts and damaged input.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"
#include "model/picture/DGOleObject.h"
#include "model/testing/ParsedXml.h"

namespace {

// The version that Write saves with and Read assumes by default. Tests of older layouts pass their
// own, since the version decides how the same text is read.
constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);

// Holds one reference to a heap page for the length of a scope, so a failed ASSERT that returns
// early still releases it.
struct OwnedPage {
  OwnedPage() : page(new DGPage(nullptr)) { page->AddRef(); }
  ~OwnedPage() { page->Release(); }
  DGPage* operator->() const { return page; }
  DGPage* page;
};

// The nodes live in the document's memory pool, so the text is printed before the document goes
// out of scope and is returned as a string of its own.
std::string Write(DGPage& page) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Page");
  document.append_node(root);
  page.SaveTo(root, kCurrent);
  return PrintXml(document, true);
}

// Builds into the page it is given, so callers pass a fresh one. The parsed text only has to last
// until Build returns.
void Read(DGPage& page, const std::string& text, unsigned flags = kCurrent) {
  ParsedXml xml(text);
  page.Build(xml.Root(), flags);
}

// The layer is made by the page's own CreateObject and then attached. Both names are set alike,
// because the file carries Name and NameU as separate attributes.
DGLayer& AddLayer(DGPage& page, const char* name) {
  auto* layer = static_cast<DGLayer*>(page.CreateObject("Layer", false));
  page.AppendChild(layer, true);
  layer->SetName8(name);
  layer->SetNameU8(name);
  return *layer;
}

// The parent must already be on a page, since the page is asked to create the shape. Build a tree
// from the top down: layer, then group, then members.
DGShape& AddShape(DGObject& parent, const char* type) {
  auto* shape = static_cast<DGShape*>(parent.GetPage()->CreateObject(type, false));
  parent.AppendChild(shape, true);
  shape->SetMaster();
  return *shape;
}

// A page holding every kind of object the model has: layers (one of them
// the background), shapes, rectangles, text blocks, connectors, groups,
// nesting, notes, attachments and glue records.
void FillPage(DGPage& page) {
  page.SetIDNoBind(7);
  page.SetName8("Sheet 1");
  page.SetNameU8("Sheet 1");
  page.SetZoom(1.5f);
  page.SetPreDefinedPaper(9);
  page.SetHpPrecision("0.00");
  page.SetNumbLevel(2);
  // The background comes first and the filled layer last; the tests below rely on this and reach
  // them as the first and last child of the page.
  DGLayer& background = AddLayer(page, "Background");
  background.SetBackground(true);
  DGLayer& layer = AddLayer(page, "Layer 1");
  // The filled layer's children are, in order, box, text, group and link. The tests walk them by
  // position with GetNext, so a new shape belongs at the end, and the expected child count must
  // follow.
  DGShape& box = AddShape(layer, "Rectangle");
  box.GetDGWidth().SetResultFloat(100);
  box.GetDGHeight().SetResultFloat(50);
  DGShape& text = AddShape(layer, "TextBlock");
  AddShape(box, "Shape");
  box.SetComment(std::make_unique<DGComment>());
  // The accented letter tests the conversion to the file's encoding, and the angle brackets and
  // ampersand test the escaping inside an attribute.
  box.GetComment()->SetText(L"Check \u00e9 <this> & that");
  box.GetComment()->SetSize(120, 80);
  text.SetAttachment(std::make_unique<DGAttachment>(DGAttachment{L"/tmp/plan \u00e9.pdf", L"plan \u00e9.pdf", 0}));
  auto& group = static_cast<DGGroup&>(AddShape(layer, "Group"));
  group.GetGroupSheet().SelectMode = DGGroup::kSelectMembersFirst;
  group.GetGroupSheet().GroupShadow = true;
  AddShape(group, "Ellipse");
  AddShape(group, "Shape");
  DGShape& link = AddShape(layer, "ConnectLine");
  // The glue needs both ends' IDs, so it is added after the shapes. Field order is from item, to
  // item, the two names, then the from and to parts: here part 9 of link to part 101 of box.
  page.AddConnect({link.GetID(), box.GetID(), "", "", 9, 101});
  page.AddConnect({link.GetID(), text.GetID(), "", "", 12, 102});
}

// Equal bytes alone prove little: a value that is never written is missing from both texts. The
// model comparison and the single values checked after it cover that gap.
TEST(PageFile, RoundTripGivesIdenticalBytesAndEqualModel) {
  OwnedPage original;
  FillPage(*original.page);
  const std::string first = Write(*original.page);
  OwnedPage copy;
  Read(*copy.page, first);
  EXPECT_EQ(Write(*copy.page), first);
  EXPECT_TRUE(*copy.page == *original.page);
  EXPECT_EQ(copy->GetName8(), "Sheet 1");
  EXPECT_FLOAT_EQ(copy->GetZoomFactor(), 1.5f);
  EXPECT_EQ(copy->GetPreDefinedPaper(), 9);
  EXPECT_EQ(copy->GetHpPrecision(), "0.00");
  EXPECT_EQ(copy->GetConnects(), original->GetConnects());
  ASSERT_NE(copy->GetFirstChild(), nullptr);
  EXPECT_TRUE(copy->GetFirstChild()->ObjToLayer()->IsBackground());
  EXPECT_FALSE(copy->GetLastChild()->ObjToLayer()->IsBackground());
  // Positions follow FillPage: the first child is the box with the note, the next the text block
  // with the attachment, the one after it the group with two members.
  const DGObject* box = copy->GetLastChild()->GetFirstChild();
  const DGComment* note = box->ObjToItem()->GetComment();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetText(), L"Check \u00e9 <this> & that");
  EXPECT_EQ(note->GetWidth(), 120);
  EXPECT_EQ(note->GetHeight(), 80);
  const DGAttachment* attachment = box->GetNext()->ObjToItem()->GetAttachment();
  ASSERT_NE(attachment, nullptr);
  EXPECT_EQ(attachment->Path, L"/tmp/plan \u00e9.pdf");
  EXPECT_EQ(attachment->Name, L"plan \u00e9.pdf");
  const DGGroup* group = box->GetNext()->GetNext()->ObjToGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetGroupSheet().SelectMode, DGGroup::kSelectMembersFirst);
  EXPECT_TRUE(group->GetGroupSheet().GroupShadow);
  EXPECT_EQ(group->GetChildrenCount(), 2);
}

// Shapes read from one file share the records of their formula texts: an
// edit, a rename, a run or a clear of one shape's formula touches neither
// the other shapes of the page nor a page read from the same bytes.
TEST(PageFile, ChangedFormulasOfOneShapeLeaveTheShapesThatReadTheSameText) {
  OwnedPage original;
  DGLayer& layer = AddLayer(*original.page, "Layer 1");
  for (int i = 0; i < 5; ++i) {
    DGShape& shape = AddShape(layer, "Shape");
    shape.GetDGHeight().SetResultFloat(10);
    // All five widths carry the same text and all heights are 10, so any difference seen later
    // comes from the edits made below.
    shape.GetDGWidth().SetFormula("Height*2");
  }
  const std::string bytes = Write(*original.page);
  OwnedPage changed;
  Read(*changed.page, bytes);
  OwnedPage kept;
  Read(*kept.page, bytes);
  // Saved before the first edit, so that the comparison at the end shows whether an edit of the
  // other page reached this one.
  const std::string keptBytes = Write(*kept.page);

  // These point at the width cells inside the shapes and are good only as long as the changed page
  // and its shapes live.
  std::vector<FFloat*> widths;
  for (DGObject* shape = changed->GetFirstChild()->GetFirstChild(); shape; shape = shape->GetNext())
    widths.push_back(&shape->ObjToItem()->GetDGWidth());
  ASSERT_EQ(widths.size(), 5u);
  // Each shape gets a different change: replaced, renamed, evaluated, cleared, and the fifth left
  // alone. Replaced text reads Height*3, while the rename turns Height*2 into PinY*2. Evaluating
  // gives 10*2 = 20 and must leave the formula text as it was.
  widths[0]->SetFormulaForce("Height*3");
  widths[1]->RepFormulaStr("Height", "PinY");
  ASSERT_EQ(widths[2]->Evaluate(), FR_Done);
  widths[3]->ClearFormulaForce();

  EXPECT_EQ(widths[0]->GetFormulaU8(), "Height*3");
  EXPECT_EQ(widths[1]->GetFormulaU8(), "PinY*2");
  EXPECT_EQ(widths[2]->GetFormulaU8(), "Height*2");
  EXPECT_FLOAT_EQ(widths[2]->ResultFloat(), 20);
  EXPECT_TRUE(widths[3]->IsNoFormula());
  EXPECT_EQ(widths[4]->GetFormulaU8(), "Height*2");
  EXPECT_EQ(Write(*kept.page), keptBytes);
}

// Compares whole lists of names, so an added, dropped or moved attribute or element fails here
// even when reading would still accept it.
TEST(PageFile, WritesInRecordOrder) {
  OwnedPage page;
  FillPage(*page.page);
  ParsedXml xml(Write(*page.page));
  std::vector<std::string> attributes, children;
  for (auto* a = xml.Root()->first_attribute(); a; a = a->next_attribute()) attributes.emplace_back(a->name());
  for (auto* c = xml.Root()->first_node(); c; c = c->next_sibling()) children.emplace_back(c->name());
  EXPECT_EQ(attributes,
            (std::vector<std::string>{"Type", "NameU", "Name", "Zoom", "ZoomUI", "Unit", "PrePaper", "ID"}));
  EXPECT_EQ(children, (std::vector<std::string>{"PageProps", "Layout", "Layer", "Layer", "Connects"}));
  const auto* props = xml.Root()->first_node("PageProps");
  // The theme attribute is written only when the page has a theme; an ID of -1 stands for none.
  EXPECT_EQ(props->first_attribute("mmTheme") != nullptr, page->GetMMThemeID() != -1);
  EXPECT_EQ(props->first_attribute("mmThemeClr"), nullptr);
  std::vector<std::string> names;
  for (auto* c = props->first_node(); c; c = c->next_sibling()) names.emplace_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Width", "Height", "CustWidth", "CustHeight", "PageBreakWidth",
                                             "PageBreakHeight", "PageBreakLeft", "PageBreakTop", "PageBreakRight",
                                             "PageBreakBottom", "ScrollX", "ScrollY", "BackColor", "GridColor",
                                             "GridSpace", "GridRealSpace", "GridSubGrid", "GridStyle"}));
  // The file groups the fields by end, from item with its part and name, then the to end. That
  // differs from the order of the fields in DGConnect.
  const auto* link = xml.Root()->first_node("Connects")->first_node();
  std::vector<std::string> glue;
  for (auto* a = link->first_attribute(); a; a = a->next_attribute()) glue.emplace_back(a->name());
  EXPECT_EQ(glue, (std::vector<std::string>{"FromShape", "FromPart", "FromName", "ToShape", "ToPart", "ToName"}));
}

TEST(PageFile, ItemPartsAreWrittenInRecordOrder) {
  OwnedPage page;
  FillPage(*page.page);
  ParsedXml xml(Write(*page.page));
  const auto* layer = xml.Root()->last_node("Layer");
  const auto* box = layer->first_node("Shape");
  std::vector<std::string> children;
  for (auto* c = box->first_node(); c; c = c->next_sibling()) children.emplace_back(c->name());
  // Only the first two children are pinned. At least one more must follow them, because the box
  // also holds a nested shape.
  ASSERT_GE(children.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(children.begin(), children.begin() + 2)),
            (std::vector<std::string>{"Transform", "Note"}));
  std::vector<std::string> note;
  for (auto* a = box->first_node("Note")->first_attribute(); a; a = a->next_attribute()) note.emplace_back(a->name());
  EXPECT_EQ(note, (std::vector<std::string>{"Text", "Width", "Height"}));
  // The text block has an attachment but no note, so the attachment comes straight after the
  // transform, where the box has its note.
  const auto* attachment = box->next_sibling()->first_node("Attachment");
  ASSERT_NE(attachment, nullptr);
  EXPECT_STREQ(attachment->previous_sibling()->name(), "Transform");
  // A group lists its members before its own settings.
  const auto* group = box->next_sibling()->next_sibling();
  EXPECT_STREQ(group->first_attribute("Type")->value(), "Group");
  EXPECT_STREQ(group->last_node()->name(), "GroupProps");
  EXPECT_STREQ(group->last_node()->previous_sibling()->name(), "Shape");
}

// An element without attributes still creates its object, with empty text and zero size, so its
// presence survives. A width that is no number reads as 0, while a negative height is kept as -3.
TEST(PageFile, NotesAndAttachmentsWithoutAttributesReadEmpty) {
  OwnedPage page;
  Read(*page.page, R"(<Page><Layer Type="Layer"><Shape Type="Shape"><Note/><Attachment/></Shape>)"
                   R"(<Shape Type="Shape"><Note Text="x" Width="wide" Height="-3"/></Shape></Layer></Page>)");
  const DGItem* first = page->GetFirstChild()->GetFirstChild()->ObjToItem();
  ASSERT_NE(first->GetComment(), nullptr);
  EXPECT_EQ(first->GetComment()->GetText(), L"");
  EXPECT_EQ(first->GetComment()->GetWidth(), 0);
  ASSERT_NE(first->GetAttachment(), nullptr);
  EXPECT_EQ(first->GetAttachment()->Path, L"");
  const DGComment* second = first->GetNext()->ObjToItem()->GetComment();
  EXPECT_EQ(second->GetText(), L"x");
  EXPECT_EQ(second->GetWidth(), 0);
  EXPECT_EQ(second->GetHeight(), -3);
}

// Zero, negative, unreadable and non-finite zooms all become 1. The sizes are checked too, so that
// a bad zoom cannot turn up there as an infinite or undefined length.
TEST(PageFile, UnusableZoomOfAnOldFileReadsAsOne) {
  for (const char* zoom : {"0", "abc", "-2", "nan", "inf"}) {
    OwnedPage page;
    Read(*page.page, std::string("<page zoom=\"") + zoom + "\" width=\"800\" height=\"600\" paper-index=\"-1\"/>",
         XmlFlags::WithVersion(0, 2, 0));
    EXPECT_FLOAT_EQ(page->GetZoomFactor(), 1) << zoom;
    EXPECT_TRUE(std::isfinite(page->GetWidth()) && std::isfinite(page->GetHeight())) << zoom;
    EXPECT_TRUE(std::isfinite(page->GetCustomPageSize().Width)) << zoom;
  }
}

// Millimetres count four units each, so 210mm reads like 840. The percent sign is dropped without
// scaling: 50% reads like 50.
TEST(PageFile, OldPageSizesMayCarryUnits) {
  OwnedPage withUnits, inPixels;
  Read(*withUnits.page, R"(<page width="210mm" height="50%" paper-index="-1"/>)", XmlFlags::WithVersion(0, 2, 0));
  Read(*inPixels.page, R"(<page width="840" height="50" paper-index="-1"/>)", XmlFlags::WithVersion(0, 2, 0));
  EXPECT_FLOAT_EQ(withUnits->GetWidth(), inPixels->GetWidth());
  EXPECT_FLOAT_EQ(withUnits->GetHeight(), inPixels->GetHeight());
}

// The old layout gives only a pin in the layer, a pin within the shape and a size; the six
// alignment cells have to be worked out from these while reading.
TEST(PageFile, ShapesOfTheOldLayoutAreRebuiltWithTheirAlignment) {
  OwnedPage page;
  Read(*page.page,
       R"(<page><layer name="L"><rect id="5" gpinx="60" gpiny="40" width="40" height="20")"
       R"( lpinx="20" lpiny="10"/></layer></page>)",
       XmlFlags::WithVersion(0, 3, 0));
  DGItem* rect = page->GetFirstChild()->GetFirstChild()->ObjToItem();
  ASSERT_NE(rect, nullptr);
  DGAlignmentSheet& align = rect->GetAlignSheet();
  // Left is 60 - 20 = 40 and right is 40 + 40 = 80; top is 40 - 10 = 30 and bottom is 30 + 20 =
  // 50. Center and middle fall on the pin, 60 and 40, because the local pin is half the size.
  const float expected[] = {40, 60, 80, 30, 40, 50};
  const FFloat* cells[] = {&align.AlignLeft, &align.AlignCenter, &align.AlignRight,
                           &align.AlignTop,  &align.AlignMiddle, &align.AlignBottom};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(cells[i]->ResultFloat(), expected[i]) << i;
}

// Covers the three cases side by side: a class that names a style, a class that names another
// item's ID, and a style written inside the item itself.
TEST(PageFile, OldItemsTakeTheirFormatsFromStyles) {
  OwnedPage page;
  Read(*page.page,
       R"(<page><defs><style id="40"><stroke-width>2.5</stroke-width></style></defs>)"
       R"(<layer name="L"><rect id="5" class="40"/><rect id="6" class="5"/>)"
       R"(<rect id="7"><style><stroke-width>3</stroke-width></style></rect></layer></page>)",
       XmlFlags::WithVersion(0, 3, 0));
  DGObject* layer = page->GetLastChild();
  ASSERT_NE(layer->ObjToLayer(), nullptr);
  DGItem* byClass = layer->GetFirstChild()->ObjToItem();
  EXPECT_FLOAT_EQ(byClass->GetFormat().m_line.m_weight, 2.5f);
  // A class naming a shape rather than a style changes nothing.
  EXPECT_FLOAT_EQ(byClass->GetNext()->ObjToItem()->GetFormat().m_line.m_weight, ShapeFormat().m_line.m_weight);
  EXPECT_FLOAT_EQ(layer->GetLastChild()->ObjToItem()->GetFormat().m_line.m_weight, 3);
  // The styles served the reading only.
  EXPECT_EQ(page->GetObjectByID(40), nullptr);
}

// The first record joins two existing shapes, the second points at item 999, which the page lacks.
// Which fixes apply depends on the file's version alone, as the same text is read each time.
TEST(PageFile, OlderVersionsRenumberAndCleanGlueRecords) {
  const std::string text =
      R"(<Page Type="Page"><Layer Type="Layer"><Shape Type="Shape" ID="300"/><Shape Type="Shape" ID="301"/></Layer>)"
      R"(<Connects><Connect FromShape="300" FromPart="100" ToShape="301" ToPart="105"/>)"
      R"(<Connect FromShape="300" FromPart="99" ToShape="999" ToPart="9"/></Connects></Page>)";
  struct Case {
    unsigned major, minor;
    size_t records;
    int fromPart, toPart;
  };
  // 5.1 drops the dangling record and moves parts from 100 up by one, so 100 and 105 become 101
  // and 106. 5.2 only drops the record. 5.3 keeps both records as they stand.
  for (const Case& c : {Case{5, 1, 1, 101, 106}, Case{5, 2, 1, 100, 105}, Case{5, 3, 2, 100, 105}}) {
    OwnedPage page;
    Read(*page.page, text, XmlFlags::WithVersion(0, c.major, c.minor));
    ASSERT_EQ(page->GetConnects().size(), c.records) << c.major << "." << c.minor;
    EXPECT_EQ(page->GetConnects()[0].FromPart, c.fromPart);
    EXPECT_EQ(page->GetConnects()[0].ToPart, c.toPart);
  }
}

// The name Background switches the flag on when it is read, and a later Background attribute
// overrides it. With Background="0" first, the name has the last word and the layer ends as a
// background. Any other name leaves the flag alone.
TEST(PageFile, LayerBackgroundFollowsAttributeOrder) {
  struct Case {
    const char* attributes;
    bool background;
    const char* name;
  };
  const Case cases[] = {
      {R"(Name="Background" Background="0")", false, "Background"},
      {R"(Background="0" Name="Background")", true, "Background"},
      {R"(Background="1" Name="Top")", true, "Top"},
      {R"(Name="Top" Background="true")", true, "Top"},
  };
  for (const Case& c : cases) {
    OwnedPage page;
    Read(*page.page, std::string("<Page><Layer Type=\"Layer\" ") + c.attributes + "/></Page>");
    const DGLayer* layer = page->GetFirstChild()->ObjToLayer();
    EXPECT_EQ(layer->IsBackground(), c.background) << c.attributes;
    EXPECT_EQ(layer->GetName8(), c.name);
  }
  OwnedPage old;
  // In the old layout the name alone marks the background; the lower-case spelling is accepted and
  // stored as Background.
  Read(*old.page, R"(<page><layer name="background"/></page>)", XmlFlags::WithVersion(0, 3, 0));
  EXPECT_TRUE(old->GetFirstChild()->ObjToLayer()->IsBackground());
  EXPECT_EQ(old->GetFirstChild()->ObjToLayer()->GetName8(), "Background");
}

TEST(PageFile, GlueRecordsReadAsTheyStand) {
  ParsedXml xml(R"(<Connects><Connect FromShape="5" ToName="x"/><Other ToPart="-3"/></Connects>)");
  std::vector<DGConnect> records;
  // Records are appended to what the vector holds, so reading two children twice gives four.
  // Element names are not checked, which is why Other counts, and missing fields stay zero or
  // empty.
  DGPage::ReadConnects(records, xml.Root());
  DGPage::ReadConnects(records, xml.Root());
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (DGConnect{5, 0, "", "x", 0, 0}));
  EXPECT_EQ(records[1], (DGConnect{0, 0, "", "", 0, -3}));
}

// One input page and what its item must still be after a save and a reopen: the ID to find it by,
// its type and its width.
struct PageWithItem {
  const char* name;
  const char* file;
  unsigned long id;
  DGObject_Type type;
  float width;
};

// Picture items read without their picture or their embedded data are
// saved as they were read, so that a save and a reopen keep them.
TEST(PageFile, PictureItemsWithoutPictureOrDataSurviveSavesOfTheirPage) {
  const PageWithItem pages[] = {
      {"image without picture",
       R"(<Page Type="Page" Name="P" ID="1"><Layer Type="Layer" NameU="Layer-1" Name="Layer-1" ID="127"><Shape Type="Image" ID="130"><Transform><Width>40</Width><Height>30</Height><Angle>0</Angle><GPinX>300</GPinX><GPinY>60</GPinY><LocPinX>0</LocPinX><LocPinY>0</LocPinY><FlipX>0</FlipX><FlipY>0</FlipY></Transform><ImageFormat><Brightness>0</Brightness><Contrast>0</Contrast><Recolor>-1</Recolor><Transparency>255</Transparency></ImageFormat></Shape></Layer></Page>)",
       130, eObjImage, 40},
      {"embedded object without data",
       R"(<Page Type="Page" Name="P" ID="1"><Layer Type="Layer" NameU="Layer-1" Name="Layer-1" ID="127"><Shape Type="OLE" ID="133" X="0" Y="0"><Transform><Width>0</Width><Height>0</Height><Angle>0</Angle><GPinX>0</GPinX><GPinY>0</GPinY><LocPinX>0</LocPinX><LocPinY>0</LocPinY><FlipX>0</FlipX><FlipY>0</FlipY></Transform><Misc/><Events/><Emf><![CDATA[Qk1OAAAAAAAAADYAAAAoAAAAAwAAAAIAAAABACAAAAAAABgAAADEDgAAxA4AAAAAAAAAAAAAQKAg/0CgIP9AoCD/QKAg/0CgIP9AoCD/]]></Emf></Shape></Layer></Page>)",
       133, eObjOle, 0},
  };
  for (const PageWithItem& item : pages) {
    OwnedPage read;
    Read(*read.page, item.file);
    // The comparison is between the first and second save, not with the input, whose layout need
    // not match what the writer produces.
    const std::string first = Write(*read.page);
    OwnedPage reread;
    Read(*reread.page, first);
    EXPECT_EQ(Write(*reread.page), first) << item.name;
    const DGObject* kept = reread->GetObjectByID(item.id);
    ASSERT_NE(kept, nullptr) << item.name << ": " << first;
    EXPECT_EQ(kept->GetObjectType(), item.type) << item.name;
    EXPECT_EQ(kept->ObjToItem()->GetWidth(), item.width) << item.name;
    // Only the embedded object enters this branch. Its preview bitmap must come back after the
    // reopen although it has no embedded data.
    if (const DGOleObject* object = kept->ObjToOle()) {
      EXPECT_NE(object->GetBitmap(), nullptr) << item.name;
    }
  }
}

// Each unusable value is checked against the default it must leave in place, and the nesting goes
// far past any bound so that the reader has to stop by itself.
TEST(PageFile, BadValuesKeepDefaultsAndDeepGroupsStopAtTheBound) {
  std::string nested;
  for (int i = 0; i < 10000; ++i) nested += "<Shape Type=\"Shape\">";
  for (int i = 0; i < 10000; ++i) nested += "</Shape>";
  OwnedPage page;
  // Taken before reading, as the nan width in the file must leave exactly this value.
  const float width = page->GetWidth();
  // The report is reached without a page and is shared between reads, so it is reset here;
  // otherwise the count below could include earlier ones.
  DGObject::GetBuildReport() = {};
  Read(*page.page, R"(<Page Zoom="inf" PrePaper="7000"><PageProps><Width>nan</Width><CustWidth>inf</CustWidth>)"
                   R"(<GridSpace>x</GridSpace></PageProps><Layer Type="Layer">)" +
                       nested + "</Layer></Page>");
  EXPECT_FLOAT_EQ(page->GetZoomFactor(), 1);
  EXPECT_EQ(page->GetPreDefinedPaper(), DGPage::kCustomPaper);
  EXPECT_FLOAT_EQ(page->GetWidth(), width);
  EXPECT_TRUE(std::isfinite(page->GetCustomPageSize().Width));
  // The count is one, not thousands: the reader stops at the first shape past the bound and never
  // visits those nested inside it.
  EXPECT_EQ(DGObject::GetBuildReport().tooDeep, 1);
}

}  // namespace

namespace {

// Reads the same bytes as a full read would, but keeps only the outline: names, layers, items and
// their IDs.
TEST(PageFile, StructureReadGivesLayersAndIDsWithoutBuildingItems) {
  OwnedPage original;
  FillPage(*original.page);
  const std::string text = Write(*original.page);
  OwnedPage structure;
  ParsedXml xml(text);
  structure->BuildStructure(xml.Root(), kCurrent);
  EXPECT_EQ(structure->GetName8(), "Sheet 1");
  ASSERT_EQ(structure->GetChildrenCount(), 2);
  EXPECT_TRUE(structure->GetFirstChild()->ObjToLayer()->IsBackground());
  const DGObject* layer = structure->GetLastChild();
  // Box, text, group and link count as four; the shapes nested inside the box and the group are
  // not direct children of the layer.
  ASSERT_EQ(layer->GetChildrenCount(), 4);
  const DGObject* box = layer->GetFirstChild();
  EXPECT_EQ(box->GetID(), original->GetLastChild()->GetFirstChild()->GetID());
  // The outline items are also entered in the ID map, so a lookup by ID finds the very object in
  // the tree.
  EXPECT_EQ(structure->GetObjectByID(box->GetID()), box);
  // The original box is 100 wide, so a width of 0 shows that its transform was skipped.
  EXPECT_FLOAT_EQ(box->ObjToItem()->GetWidth(), 0);  // not built
}

}  // namespace
