// The slide writer: the slide frame and background, the drawing centred on
// the slide, the slide group, background layers, and the dispatch of each
// item kind to its writer.
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"

namespace {

using namespace ppt_test;

// Exports whole pages through ExportPage and single items through ExportItem, and checks what
// lands on the slide and where. For a page, the shown items are measured together, the scale is
// lowered if the drawing would not fit, and the result is centred on a slide of 9144000 by 6858000
// EMU. Two or more shown items are wrapped in a slide group unless the options turn that off. For
// an item, its kind, its text and its flips decide which element it becomes.
class PPTSlideWriter : public PPTExportTest {
 protected:
  // Uses a new XML document for each call, so a test can export the same page again after changing
  // the page or the options.
  std::string Slide() {
    rapidxml::xml_document<> slide;
    EXPECT_TRUE(exporter.ExportPage(page, &slide));
    return PrintXml(slide, true);
  }

  // A box without line, so that its outline is its box.
  DGRect& Bare(DGPage* target, float x, float y, float w, float h) {
    DGRect& box = Box(target, x, y, w, h);
    box.GetFormat().m_line.m_paint.SetType(Paint::ePaintNone);
    box.GetFormat().m_line.m_weight = 0;
    return box;
  }

  // Expects the exporter to accept the item, which is not the same as writing something: an
  // accepted item may still give an empty string.
  std::string Item(DGItem& item) {
    return Markup([&](auto* root) { EXPECT_TRUE(exporter.ExportItem(&item, root, {0, 0}, false)); });
  }

  OpenPPTExport exporter{&document};
};

TEST_F(PPTSlideWriter, AnEmptyWhitePageIsTheSlideFrameWithItsEmptyShapeTree) {
  EXPECT_EQ(Slide(),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>"
            "<p:sld xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
            "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><p:cSld><p:spTree>"
            "<p:nvGrpSpPr><p:cNvPr name=\"One\" id=\"" +
                std::to_string(page->GetID()) +
                "\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
                "<a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/></a:xfrm>"
                "</p:grpSpPr></p:spTree></p:cSld></p:sld>");
}

TEST_F(PPTSlideWriter, OnlyAPageColourOtherThanWhiteIsTheSlidesBackground) {
  // White is judged without its alpha, so 0x00FFFFFF gives no background either. Alpha is likewise
  // left out of the colour written: 0x80102030 becomes 102030.
  const std::pair<unsigned, const char*> cases[] = {
      {0xFFFFFFFF, ""},
      {0x00FFFFFF, ""},
      {0xFFF0F0F0,
       "<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"F0F0F0\"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>"},
      {0x80102030,
       "<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"102030\"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>"},
  };
  for (const auto& [colour, background] : cases) {
    page->SetPageBackColor(colour);
    EXPECT_EQ(FirstElement(Slide(), "p:bg"), background) << std::hex << colour;
  }
}

TEST_F(PPTSlideWriter, TwoShownItemsGoIntoASlideGroupCentringTheDrawing) {
  Bare(page, 100, 50, 300, 200);
  Bare(page, 600, 450, 300, 200);
  // The expected numbers below rest on this outline, so the test stops here if it differs. It runs
  // from (100, 50) to (900, 650). At 7600 EMU it is 6080000 by 4560000, and centring gives
  // (9144000 - 6080000) / 2 = 1532000 and (6858000 - 4560000) / 2 = 1149000.
  const Gdiplus::RectF outline = page->GetOutline2(0x53);
  ASSERT_EQ(outline.X, 100);
  ASSERT_EQ(outline.Y, 50);
  ASSERT_EQ(outline.Width, 800);
  ASSERT_EQ(outline.Height, 600);
  // The slide group takes one number from the exporter's counter. The boxes do not move it, as
  // shapes are written with their own item ids.
  const int id = exporter.m_nShapeId + 1;
  const std::string slide = Slide();
  EXPECT_EQ(exporter.m_nShapeId, id);
  const std::string group = FirstElement(slide, "p:grpSp");
  EXPECT_NE(
      group.find("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"Group" + std::to_string(id) +
                 "\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x=\"1532000\" "
                 "y=\"1149000\"/><a:ext cx=\"6080000\" cy=\"4560000\"/><a:chOff x=\"1532000\" y=\"1149000\"/>"
                 "<a:chExt cx=\"6080000\" cy=\"4560000\"/></a:xfrm></p:grpSpPr><p:sp>"),
      std::string::npos)
      << slide;
  EXPECT_EQ(Occurrences(group, "<p:sp>"), 2u);
  // The first box stands at the group's corner, the second 500 and 400 further.
  EXPECT_NE(group.find("<a:off x=\"1532000\" y=\"1149000\"/><a:ext cx=\"2280000\" cy=\"1520000\"/>"),
            std::string::npos);
  // 1532000 + 500 * 7600 = 5332000 and 1149000 + 400 * 7600 = 4189000.
  EXPECT_NE(group.find("<a:off x=\"5332000\" y=\"4189000\"/><a:ext cx=\"2280000\" cy=\"1520000\"/>"),
            std::string::npos);
}

TEST_F(PPTSlideWriter, OneShownItemAmongHiddenOnesOrGroupingOffWritesNoSlideGroup) {
  Bare(page, 100, 50, 300, 200);
  // The hidden box still belongs to the page but does not count towards the two items a group
  // needs.
  Bare(page, 600, 450, 300, 200).GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_EQ(FirstElement(Slide(), "p:grpSp"), "");
  // This makes two shown items, which would be grouped by default, so the missing group below is
  // due to the option alone.
  Bare(page, 10, 10, 30, 20);
  exporter.SetOptions(0.76f, false, true, false);
  const std::string slide = Slide();
  EXPECT_EQ(FirstElement(slide, "p:grpSp"), "");
  EXPECT_EQ(Occurrences(slide, "<p:sp>"), 2u);
}

// A drawing larger than the slide at the exporter's scale is shrunk to fit
// it whole, keeping its aspect ratio, and centred: a wide one fills the
// slide's width, a portrait one its height. The next page has the
// exporter's own scale again.
TEST_F(PPTSlideWriter, ADrawingLargerThanTheSlideIsShrunkToFitIt) {
  const struct {
    float width, height;
    const char* placed;
  } cases[] = {
      // 9144000 / 2000 = 4572 EMU a pixel.
      {2000, 100, "<a:off x=\"0\" y=\"3200400\"/><a:ext cx=\"9144000\" cy=\"457200\"/>"},
      // 6858000 / 1200 = 5715 EMU a pixel.
      {400, 1200, "<a:off x=\"3429000\" y=\"0\"/><a:ext cx=\"2286000\" cy=\"6858000\"/>"},
      // Fits at 7600 EMU a pixel.
      {100, 100, "<a:off x=\"4192000\" y=\"3049000\"/><a:ext cx=\"760000\" cy=\"760000\"/>"},
  };
  for (const auto& c : cases) {
    // The smaller of the two fitting scales decides. For 400 by 1200 the width would allow 22860
    // EMU a pixel but the height only 5715, so 5715 is used and the width becomes 400 * 5715 =
    // 2286000. The third case shows that a small drawing is not enlarged.
    DGRect& box = Bare(page, 0, 0, c.width, c.height);
    const std::string slide = Slide();
    EXPECT_NE(slide.find(c.placed), std::string::npos) << c.width << " x " << c.height << ": " << slide;
    // The box has to go before the next case, or both would be measured as one drawing.
    page->GetActiveLayer()->RemoveChild(&box, true);
  }
}

TEST_F(PPTSlideWriter, WithoutBackgroundLayersTheirItemsAreNeitherWrittenNorMeasured) {
  DGLayer* background = page->GetBkLayer();
  ASSERT_NE(background, nullptr);
  // The two layers must differ, or the box meant for the background would count as an ordinary
  // item.
  ASSERT_NE(background, page->GetActiveLayer());
  auto& behind = *static_cast<DGRect*>(page->CreateObject("Rectangle", true));
  background->AppendChild(&behind, true);
  // This box lies up and to the left of the other one. If it were measured, the outline would grow
  // that way and the shown box would end up off the slide's centre.
  behind.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(100, 100));
  Bare(page, 400, 300, 100, 100);
  exporter.SetOptions(0.76f, true, false, false);
  std::string slide = Slide();
  EXPECT_EQ(Occurrences(slide, "<p:sp>"), 1u);
  EXPECT_EQ(slide.find("id=\"" + std::to_string(behind.GetID()) + "\""), std::string::npos);
  // Centred alone: (9144000 - 760000) / 2 and (6858000 - 760000) / 2.
  EXPECT_NE(slide.find("<a:off x=\"4192000\" y=\"3049000\"/>"), std::string::npos) << slide;

  // With background layers on again, the background item is written and also counts towards the
  // two that make a slide group.
  exporter.SetOptions(0.76f, true, true, false);
  slide = Slide();
  EXPECT_EQ(Occurrences(slide, "<p:sp>"), 2u);
  EXPECT_NE(FirstElement(slide, "p:grpSp"), "");
}

TEST_F(PPTSlideWriter, GuideLinesAreRefusedAndTextBlockItemsWithoutTextGiveNothing) {
  auto* guide = static_cast<DGItem*>(page->CreateObject("GuideLine", true));
  page->GetActiveLayer()->AppendChild(guide, true);
  // A refusal is a false result with nothing written, and a null item is refused in the same way.
  EXPECT_EQ(Markup([&](auto* root) { EXPECT_FALSE(exporter.ExportItem(guide, root, {0, 0}, false)); }), "");
  EXPECT_FALSE(exporter.ExportItem(nullptr, nullptr, {0, 0}, false));
  auto* block = static_cast<DGItem*>(page->CreateObject("TextBlock", true));
  page->GetActiveLayer()->AppendChild(block, true);
  // Unlike the guide line, the block without text is accepted: Item expects true, and yet the
  // markup is empty.
  block->GetTextSheet().Clear();
  EXPECT_EQ(Item(*block), "");
}

// One combination of text angle and flips, with the element the shape is expected to start with.
struct DispatchCase {
  const char* what;
  float textAngle;
  bool flipShape, groupFlipped;
  const char* element;
};

TEST_F(PPTSlideWriter, ATurnedOrUpsideDownTextMakesItsShapeATextGroup) {
  // A plain shape is enough while its text ends up upright. The last case is the telling one: the
  // shape's flip and the group's flip cancel out, so no text group is needed.
  const DispatchCase cases[] = {
      {"an upright text", 0, false, false, "<p:sp>"},
      {"a text turned against its shape", 90, false, false, "<p:grpSp>"},
      {"a shape upside down", 0, true, false, "<p:grpSp>"},
      {"a shape upside down in a group upside down", 0, true, true, "<p:sp>"},
  };
  for (const DispatchCase& c : cases) {
    DGRect& box = Box(page, 10, 10, 100, 50);
    DGText* text = box.GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(L"Words");
    text->GetDGAngle().SetResultFloat(c.textAngle);
    box.SetFlipY(c.flipShape);
    DGItem* item = &box;
    // The box becomes the only member of a group, and the group is exported in its place.
    if (c.groupFlipped) {
      auto* group = new DGGroup;
      page->GetActiveLayer()->AppendChild(group, true);
      std::vector<DGItem*> members{&box};
      group->InitGroupObject(members);
      group->SetFlipY(true);
      item = group;
    }
    const std::string markup = Item(*item);
    // The outer group also starts with p:grpSp, so its head has to be skipped before the member
    // can be judged. The 12 is the length of the closing tag searched for.
    const std::string inner = c.groupFlipped ? markup.substr(markup.find("</p:grpSpPr>") + 12) : markup;
    // Searching backwards from position 0 can match just at the start, so this tests the first
    // element and not one deeper in.
    EXPECT_EQ(inner.rfind(c.element, 0), 0u) << c.what << ": " << markup;
  }
}

TEST_F(PPTSlideWriter, StraightLinesAreConnectorsOrWithTextTextGroups) {
  DGLine& line = Line(10, 10, 200, 10);
  EXPECT_EQ(Item(line).rfind("<p:cxnSp>", 0), 0u);
  // The same line changes from a connector to a group as soon as it has a text.
  line.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Label");
  EXPECT_EQ(Item(line).rfind("<p:grpSp>", 0), 0u);
  DGRect& shape = Box(page, 10, 10, 50, 50);
  EXPECT_EQ(Item(shape).rfind("<p:sp>", 0), 0u);
}

}  // namespace
