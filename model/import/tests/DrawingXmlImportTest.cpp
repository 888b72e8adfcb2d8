// Importing another program's XML drawings: pages with their layers,
// shapes with their geometry, text, shape data and glue, masters and
// background pages; files that cannot be read failing; hostile files read
// as far as they go without harm.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/StringConversions.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/import/DrawingXmlImport.h"
#include "model/picture/DGImage.h"
#include "model/render/DrawFlags.h"
#include "model/testing/ParsedXml.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/Image.h"
#include "platform/testing/TestFolder.h"

namespace {

std::wstring Fixture(const char* name) { return UTF8ToWCS(std::string(QUILLO_TEST_DATA_DIR) + "/" + name); }

std::vector<DGItem*> ItemsOf(const DGLayer* layer) {
  std::vector<DGItem*> items;
  for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) items.push_back(item);
  return items;
}

DGItem* ItemNamed(const DGPage& page, const std::string& nameU) {
  for (DGItem* item : ItemsOf(page.GetLayerByIndex(1)))
    if (item->GetNameU8() == nameU) return item;
  return nullptr;
}

::testing::AssertionResult PointNear(Gdiplus::PointF actual, Gdiplus::PointF expected) {
  if (std::fabs(actual.X - expected.X) < 0.01f && std::fabs(actual.Y - expected.Y) < 0.01f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ") is not (" << expected.X << ", "
                                       << expected.Y << ")";
}

// The page drawn onto white at its own size, its top left at pixel (0, 0).
std::unique_ptr<Gdiplus::Bitmap> Drawn(DGPage& page) {
  return std::unique_ptr<Gdiplus::Bitmap>(page.ToBitmap(Gdiplus::Color(0xFFFFFFFF), 1, 1, DrawFlags::kNoZoom));
}

Gdiplus::Color PixelAt(Gdiplus::Bitmap& bitmap, int x, int y) {
  Gdiplus::Color color;
  bitmap.GetPixel(x, y, &color);
  return color;
}

// The bounds of the pixels in the area that are not white; empty when all
// are.
Gdiplus::Rect InkIn(Gdiplus::Bitmap& bitmap, Gdiplus::Rect area) {
  int left = area.GetRight(), top = area.GetBottom(), right = area.X, bottom = area.Y;
  for (int y = area.Y; y < area.GetBottom(); ++y)
    for (int x = area.X; x < area.GetRight(); ++x)
      if (PixelAt(bitmap, x, y).GetValue() != 0xFFFFFFFF) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
  return right > left ? Gdiplus::Rect(left, top, right - left, bottom - top) : Gdiplus::Rect();
}

// A drawing of one page, inches wide and high, holding the shapes.
std::string PageOf(float width, float height, const std::string& shapes) {
  return "<VisioDocument><Pages><Page><PageSheet><PageProps><PageWidth>" + std::to_string(width) +
         "</PageWidth><PageHeight>" + std::to_string(height) + "</PageHeight></PageProps></PageSheet><Shapes>" +
         shapes + "</Shapes></Page></Pages></VisioDocument>";
}

class DrawingXmlImportTest : public ::testing::Test {
 protected:
  DGDocument document;
  DrawingXmlImport reader;
  TestFolder folder;

  bool ImportText(const std::string& text) {
    return reader.BuildFromFile(UTF8ToWCS(folder.Write("drawing.xml", text).string()), &document);
  }
};

TEST_F(DrawingXmlImportTest, PagesGetTheirNamesLayersAndSizes) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("three-pages.xml"), &document));
  // The background page is no page of the document.
  ASSERT_EQ(document.GetPagesCount(), 2);
  DGPage* first = document.GetPageByIndex(0);
  EXPECT_EQ(first->GetName8(), "First");
  EXPECT_EQ(document.GetPageByIndex(1)->GetName8(), "Page-2");
  EXPECT_FLOAT_EQ(first->GetZoomFactor(), 0.5f);
  EXPECT_NEAR(first->GetWidth(), 8.5f * 96, 0.5f);
  EXPECT_NEAR(first->GetHeight(), 11.0f * 96, 0.5f);
  for (const DGPage* page : document.GetPages()) {
    ASSERT_EQ(page->GetLayerNums(), 2);
    EXPECT_EQ(page->GetLayerByIndex(0)->GetName8(), "Background");
    EXPECT_TRUE(page->GetLayerByIndex(0)->IsBackground());
    EXPECT_EQ(page->GetLayerByIndex(1)->GetName8(), "Layer-1");
    EXPECT_EQ(page->GetActiveLayer(), page->GetLayerByIndex(1));
  }
  EXPECT_EQ(ItemsOf(first->GetLayerByIndex(1)).size(), 6u);
}

TEST_F(DrawingXmlImportTest, ShapesBecomeItemsWithGeometryTextAndData) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("three-pages.xml"), &document));
  DGPage& page = *document.GetPageByIndex(0);
  DGItem* rectangle = ItemNamed(page, "Rectangle");
  ASSERT_NE(rectangle, nullptr);
  EXPECT_FLOAT_EQ(rectangle->GetWidth(), 192);
  EXPECT_FLOAT_EQ(rectangle->GetHeight(), 96);
  // The pin is measured from the page's top edge.
  EXPECT_TRUE(PointNear(rectangle->GetDGParentPin().ResultPointF(), {192, 11 * 96 - 9 * 96}));
  DGPathSegList* section = rectangle->ObjToShape()->GetPathSegListAt(0);
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetCount(), 5);
  const Gdiplus::PointF corners[] = {{0, 96}, {192, 96}, {192, 0}, {0, 0}, {0, 96}};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(PointNear(section->GetAt(i)->GetDGEndPt().ResultPointF(), corners[i])) << i;
  EXPECT_TRUE(section->IsGeometryClosed());
  // A section that says nothing of its flags is filled and stroked.
  EXPECT_FALSE(section->IsGeometryNoFill());
  EXPECT_FALSE(section->IsGeometryNoLine());
  ASSERT_EQ(rectangle->GetTextSheet().GetCount(), 1);
  EXPECT_EQ(rectangle->GetTextSheet().GetAt(0)->GetPlainText(), L"Hello world");
  // The text takes the characters of its style sheet.
  const TextFormat& characters = rectangle->GetTextSheet().GetAt(0)->GetTextFormat();
  EXPECT_EQ(characters.GetFaceName(), L"DejaVu Sans");
  EXPECT_EQ(characters.m_color.ToColor().GetValue(), 0xFFFF0000u);
  EXPECT_EQ(characters.m_font.lfHeight, 12);
  ASSERT_EQ(rectangle->GetPropertySheet().GetCount(), 1);
  EXPECT_EQ(rectangle->GetPropertySheet().GetAt(0)->Value.ResultStringU8(), "Ann");
  // The style sheet's line: 0.01 inch in the third colour of the table.
  EXPECT_NEAR(rectangle->GetLineFormat().m_weight, 0.96f, 0.001f);
  EXPECT_EQ(rectangle->GetLineFormat().m_paint.GetColorAt(0).ToColor().GetValue(), 0xFFFF0000u);

  DGItem* ellipse = ItemNamed(page, "Ellipse");
  ASSERT_NE(ellipse, nullptr);
  ASSERT_EQ(ellipse->ObjToShape()->GetGeomCount(), 1);
  EXPECT_EQ(ellipse->ObjToShape()->GetPathSegListAt(0)->GetAt(0)->GetType(), ePathSegEllipse);
  EXPECT_EQ(ellipse->GetLineFormat().m_paint.GetColorAlpha(0), 127);

  DGItem* group = ItemNamed(page, "Pair");
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->ObjToGroup(), nullptr);
  EXPECT_EQ(group->GetChildrenCount(), 2);
}

TEST_F(DrawingXmlImportTest, MasterInstancesCopyTheMasterAndKeepTheirOwnValues) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("three-pages.xml"), &document));
  DGItem* box = ItemNamed(*document.GetPageByIndex(0), "Box.3");
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->GetWidth(), 96);
  EXPECT_FLOAT_EQ(box->GetHeight(), 48);
  ASSERT_EQ(box->ObjToShape()->GetGeomCount(), 1);
  EXPECT_EQ(box->ObjToShape()->GetPathSegListAt(0)->GetCount(), 5);
  ASSERT_EQ(box->GetPropertySheet().GetCount(), 1);
  EXPECT_DOUBLE_EQ(box->GetPropertySheet().GetAt(0)->Value.ResultDouble(), 7);
  ASSERT_EQ(box->GetUserSheet().GetCount(), 1);
  EXPECT_EQ(box->GetUserSheet().GetAt(0)->Value.ResultStringU8(), "box");
}

TEST_F(DrawingXmlImportTest, ConnectorsAreGluedAndBackgroundShapesCopied) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("three-pages.xml"), &document));
  DGPage& page = *document.GetPageByIndex(0);
  DGItem* connector = ItemNamed(page, "Dynamic connector");
  ASSERT_NE(connector, nullptr);
  ASSERT_NE(connector->ObjToConnectLine(), nullptr);
  // Both ends glued; the record to a shape that is not there is dropped.
  EXPECT_EQ(page.GetConnects().size(), 2u);
  EXPECT_TRUE(page.IsConnected(connector->GetID(), 9));
  EXPECT_TRUE(page.IsConnected(connector->GetID(), 12));
  // Whole-shape glue became glue to a connection point added at the end.
  EXPECT_EQ(ItemNamed(page, "Rectangle")->GetCPointsSheet().GetCount(), 1);
  const std::vector<DGItem*> background = ItemsOf(page.GetLayerByIndex(0));
  ASSERT_EQ(background.size(), 1u);
  EXPECT_EQ(background[0]->GetNameU8(), "Frame");
  EXPECT_EQ(background[0]->GetPage(), &page);
  EXPECT_TRUE(ItemsOf(document.GetPageByIndex(1)->GetLayerByIndex(0)).empty());
}

TEST_F(DrawingXmlImportTest, UntranslatedFormulasKeepTheirValuesAndAreLogged) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("three-pages.xml"), &document));
  DGItem* odd = ItemNamed(*document.GetPageByIndex(0), "Odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_FLOAT_EQ(odd->GetWidth(), 192);
  EXPECT_TRUE(odd->GetDGWidth().IsNoFormula());
  EXPECT_EQ(reader.GetFailCount(), 1);
  ASSERT_FALSE(reader.GetParseLog().empty());
  EXPECT_EQ(reader.GetParseLog().front(), "Shape Odd : PinX*2");
}

TEST_F(DrawingXmlImportTest, FilesThatCannotBeReadFail) {
  EXPECT_FALSE(reader.BuildFromFile(Fixture("three-pages.xml"), nullptr));
  EXPECT_FALSE(DrawingXmlImport().BuildFromFile(Fixture("missing.xml"), &document));
  for (const char* text : {"", "<VisioDocument><Pages>", "<Document/>", "not xml at all"})
    EXPECT_FALSE(DrawingXmlImport().BuildFromFile(UTF8ToWCS(folder.Write("bad.xml", text).string()), &document))
        << text;
  EXPECT_EQ(document.GetPagesCount(), 0);
}

TEST_F(DrawingXmlImportTest, RowsWithoutASegmentOfTheirOwnAreExpanded) {
  // A polyline of two points relative to the box, and a cubic curve of
  // four control points; a curve list without its keyword draws a line.
  const std::string text =
      "<VisioDocument><Pages><Page><Shapes><Shape ID=\"1\" Type=\"Shape\">"
      "<XForm><Width>2</Width><Height>1</Height></XForm>"
      "<Geom><MoveTo><X>0</X><Y>0</Y></MoveTo>"
      "<PolylineTo><X>2</X><Y>1</Y><A>POLYLINE(0, 0, 0.5, 1, 1, 0)</A></PolylineTo></Geom>"
      "<Geom><MoveTo><X>0</X><Y>0</Y></MoveTo>"
      "<NURBSTo><X>2</X><Y>0</Y><A>0</A><B>1</B><C>0</C><D>1</D>"
      "<E>NURBS(1, 3, 0, 0, 0.25, 1, 0, 1, 0.75, 1, 0, 1)</E></NURBSTo>"
      "<NURBSTo><X>1</X><Y>1</Y><E>no list</E></NURBSTo></Geom>"
      "</Shape></Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  DGShape* shape = ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1)).at(0)->ObjToShape();
  ASSERT_EQ(shape->GetGeomCount(), 2);
  const DGPathSegList& polyline = *shape->GetPathSegListAt(0);
  ASSERT_EQ(polyline.GetCount(), 4);
  EXPECT_TRUE(PointNear(polyline.GetAt(1)->GetDGEndPt().ResultPointF(), {96, 0}));
  EXPECT_TRUE(PointNear(polyline.GetAt(2)->GetDGEndPt().ResultPointF(), {192, 96}));
  EXPECT_TRUE(PointNear(polyline.GetAt(3)->GetDGEndPt().ResultPointF(), {192, 0}));
  const DGPathSegList& curve = *shape->GetPathSegListAt(1);
  ASSERT_EQ(curve.GetCount(), 3);
  EXPECT_EQ(curve.GetAt(1)->GetType(), ePathSegCurveTo);
  EXPECT_TRUE(PointNear(curve.GetAt(1)->GetDGEndPt().ResultPointF(), {192, 96}));
  EXPECT_EQ(curve.GetAt(2)->GetType(), ePathSegLineTo);
}

TEST_F(DrawingXmlImportTest, TextFieldsShowTheirValues) {
  // A text that is only a field, a field amid text, and a field written
  // without its shown value, which its row of the Field section gives.
  const std::string text =
      "<VisioDocument><Pages><Page><Shapes>"
      "<Shape ID=\"1\" Type=\"Shape\"><Text><cp IX=\"0\"/><fld IX=\"0\">begin:.end</fld></Text></Shape>"
      "<Shape ID=\"2\" Type=\"Shape\"><Text><cp IX=\"0\"/>Page <fld IX=\"0\">3</fld> of <fld IX=\"1\">7</fld>"
      "</Text></Shape>"
      "<Shape ID=\"3\" Type=\"Shape\"><Field IX=\"0\"><Value Unit=\"STR\">unused</Value></Field>"
      "<Field IX=\"1\"><Value Unit=\"STR\" F=\"Prop.Row_1\">from the row</Value></Field>"
      "<Text>Value: <fld IX=\"1\"/></Text></Shape>"
      "</Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  const std::vector<DGItem*> items = ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1));
  ASSERT_EQ(items.size(), 3u);
  const wchar_t* expected[] = {L"begin:.end", L"Page 3 of 7", L"Value: from the row"};
  for (size_t i = 0; i < items.size(); ++i) {
    ASSERT_EQ(items[i]->GetTextSheet().GetCount(), 1) << i;
    EXPECT_EQ(items[i]->GetTextSheet().GetAt(0)->GetPlainText(), expected[i]);
  }
}

TEST_F(DrawingXmlImportTest, LineBreaksAndSpacesBetweenRunsAreKept) {
  // A paragraph's line feed ends the run before the next character run
  // (once, also after a text whose references shrank when decoded) or is a
  // run of its own, and a space may be one too; only the last paragraph's
  // line feed goes.
  const std::string text =
      "<VisioDocument><Pages><Page><Shapes><Shape ID=\"1\" Type=\"Shape\"><Text>\n"
      "<cp IX=\"0\"/><pp IX=\"0\"/>Medium<cp IX=\"1\"/>\n<cp IX=\"2\"/>serif &amp; co\n"
      "<cp IX=\"3\"/>italic<cp IX=\"4\"/> <fld IX=\"0\">type</fld> <cp IX=\"5\"/>sans\n"
      "</Text></Shape></Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  DGItem* item = ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1)).at(0);
  ASSERT_EQ(item->GetTextSheet().GetCount(), 1);
  EXPECT_EQ(item->GetTextSheet().GetAt(0)->GetPlainText(), L"Medium\r\nserif & co\r\nitalic type sans");
}

// The first and last points of a shape's first geometry section on the
// page.
std::pair<Gdiplus::PointF, Gdiplus::PointF> EndsOnPage(DGItem& item) {
  const DGPathSegList& section = *item.ObjToShape()->GetPathSegListAt(0);
  Gdiplus::PointF ends[] = {section.GetAt(0)->GetDGEndPt().ResultPointF(),
                            section.GetTail()->GetDGEndPt().ResultPointF()};
  item.ToWorld(ends, 2);
  return {ends[0], ends[1]};
}

TEST_F(DrawingXmlImportTest, OneDimensionalShapesWithoutFrameCellsRunBetweenTheirEnds) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("line1d.vdx"), &document));
  DGPage& page = *document.GetPageByIndex(0);
  DGItem* line = ItemNamed(page, "Line.1");
  ASSERT_NE(line, nullptr);
  // (1, 3) and (1, 1) inches on a page 4 inches high.
  const auto [first, last] = EndsOnPage(*line);
  EXPECT_TRUE(PointNear(first, {96, 96}));
  EXPECT_TRUE(PointNear(last, {96, 288}));
  EXPECT_TRUE(PointNear(line->GetDGBeginPt().ResultPointF(), first));
  EXPECT_TRUE(PointNear(line->GetDGEndPt().ResultPointF(), last));
  const std::unique_ptr<Gdiplus::Bitmap> drawn = Drawn(page);
  ASSERT_NE(drawn, nullptr);
  // The band around x = 96 holds the line and nothing else of the page.
  const Gdiplus::Rect ink = InkIn(*drawn, {80, 0, 32, 384});
  EXPECT_NEAR(ink.Y, 96, 2);
  EXPECT_NEAR(ink.GetBottom(), 288, 2);
  EXPECT_NEAR(ink.X + ink.Width / 2.0, 96, 1);
}

TEST_F(DrawingXmlImportTest, ShapesWithoutFrameCellsTakeTheDrawingsDefaults) {
  // A page 4 inches high; the writers of such shapes put the pin at the
  // geometry's origin and leave out what is 0.
  struct Case {
    const char* name;
    const char* shape;
    Gdiplus::PointF first, last;
    float width, height;
  } cases[] = {
      {"a line with neither width nor height",
       "<XForm><PinX>1</PinX><PinY>1</PinY></XForm>"
       "<XForm1D><BeginX>1</BeginX><BeginY>1</BeginY><EndX>3</EndX><EndY>2</EndY></XForm1D>"
       "<Geom><MoveTo><X>0</X><Y>0</Y></MoveTo><LineTo><X>2</X><Y>1</Y></LineTo></Geom>",
       {96, 288},
       {288, 192},
       192,
       96},
      {"a box without local pin",
       "<XForm><PinX>1</PinX><PinY>1</PinY><Width>1</Width><Height>0.5</Height></XForm>"
       "<Geom><MoveTo><X>0</X><Y>0</Y></MoveTo><LineTo><X>1</X><Y>0.5</Y></LineTo></Geom>",
       {96, 288},
       {192, 240},
       96,
       48},
  };
  std::string shapes;
  for (const Case& c : cases) shapes += std::string("<Shape Type=\"Shape\">") + c.shape + "</Shape>";
  ASSERT_TRUE(ImportText(PageOf(4, 4, shapes)));
  const std::vector<DGItem*> items = ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1));
  ASSERT_EQ(items.size(), std::size(cases));
  for (size_t i = 0; i < items.size(); ++i) {
    const Case& c = cases[i];
    const auto [first, last] = EndsOnPage(*items[i]);
    EXPECT_TRUE(PointNear(first, c.first)) << c.name;
    EXPECT_TRUE(PointNear(last, c.last)) << c.name;
    EXPECT_FLOAT_EQ(items[i]->GetWidth(), c.width) << c.name;
    EXPECT_FLOAT_EQ(items[i]->GetHeight(), c.height) << c.name;
  }
}

TEST_F(DrawingXmlImportTest, FormatsTakeTheDrawingsColoursAndPatterns) {
  ASSERT_TRUE(
      ImportText("<VisioDocument><Colors><C RGB=\"#FF0000\"/><C RGB=\"#0000FF\"/><C RGB=\"#FFFFFF\"/>"
                 "</Colors></VisioDocument>"));
  ShapeFormat format;
  reader.BuildFillFormat(
      ParsedXml("<Fill><FillForegnd>0</FillForegnd><FillBkgnd>1</FillBkgnd>"
                "<FillPattern>26</FillPattern><FillForegndTrans>0.5</FillForegndTrans>"
                "<ShdwForegnd>#00FF00</ShdwForegnd><ShdwPattern>1</ShdwPattern>"
                "<ShapeShdwOffsetX>0.0625</ShapeShdwOffsetX><ShapeShdwOffsetY>-0.0625</ShapeShdwOffsetY>"
                "</Fill>")
          .Root(),
      format);
  const Paint& fill = format.m_fill;
  ASSERT_EQ(fill.GetColorCount(), 3);
  EXPECT_EQ(fill.GetColorAt(0).ToColor().GetValue(), 0xFF0000FFu);
  EXPECT_EQ(fill.GetColorAt(1).ToColor().GetValue(), 0x7FFF0000u);
  EXPECT_EQ(fill.GetColorAt(2).ToColor().GetValue(), 0xFF0000FFu);
  EXPECT_EQ(format.m_effect.Mode, Shadow::kOuter);
  EXPECT_FLOAT_EQ(format.m_effect.OffsetX, 6);
  EXPECT_FLOAT_EQ(format.m_effect.OffsetY, 6);
  EXPECT_EQ(format.m_effect.Color.ToColor().GetValue(), 0xFF00FF00u);

  reader.BuildFillFormat(ParsedXml("<Fill><FillPattern>40</FillPattern></Fill>").Root(), format);
  EXPECT_EQ(fill.GetGradientType(), Paint::eGradientRadial);
  EXPECT_EQ(fill.GetRadialIdx(), 2);

  TextFormat text;
  reader.BuildChar(ParsedXml("<Char><Style>5</Style><Size>0.1666667</Size><Color>7</Color></Char>").Root(), text);
  EXPECT_EQ(text.m_font.lfWeight, 700);
  EXPECT_EQ(text.m_font.lfUnderline, 1);
  EXPECT_EQ(text.m_font.lfItalic, 0);
  EXPECT_EQ(text.m_font.lfHeight, 12);
  // A colour index outside the table is no colour of the drawing.
  EXPECT_EQ(text.m_color.ToColor().GetValue(), 0xFF000000u);
  reader.BuildTextBlock(ParsedXml("<TextBlock><TextBkgnd>3</TextBkgnd><TextBkgndTrans>30</TextBkgndTrans>"
                                  "<VerticalAlign>0</VerticalAlign></TextBlock>")
                            .Root(),
                        text);
  EXPECT_EQ(text.m_backColor, 0xB2FFFEFFu);
  EXPECT_EQ(text.m_vAlign, 3);
}

TEST_F(DrawingXmlImportTest, CentredGradientPatternsGrowFromTheirCorners) {
  // Top left, top right, bottom left, bottom right, middle: rectangles for
  // 31 to 35, circles for 36 to 40.
  const int centres[] = {4, 3, 1, 0, 2};
  for (int pattern = 31; pattern <= 40; ++pattern) {
    ShapeFormat format;
    reader.BuildFillFormat(ParsedXml("<Fill><FillForegnd>#0000FF</FillForegnd><FillBkgnd>#FFFFFF</FillBkgnd>"
                                     "<FillPattern>" +
                                     std::to_string(pattern) + "</FillPattern></Fill>")
                               .Root(),
                           format);
    const Paint& fill = format.m_fill;
    EXPECT_EQ(fill.GetGradientType(), pattern <= 35 ? Paint::eGradientRectangular : Paint::eGradientRadial) << pattern;
    EXPECT_EQ(fill.GetRadialIdx(), centres[(pattern - 31) % 5]) << pattern;
    // The background at the edge, the foreground at the centre.
    ASSERT_EQ(fill.GetColorCount(), 2) << pattern;
    EXPECT_EQ(fill.GetColorAt(0).ToColor().GetValue(), 0xFFFFFFFFu) << pattern;
    EXPECT_EQ(fill.GetColorAt(1).ToColor().GetValue(), 0xFF0000FFu) << pattern;
  }
}

TEST_F(DrawingXmlImportTest, RectangularGradientsDrawARampFromTheirCentre) {
  // Patterns 31 to 35 side by side, blue fading to white, each box an inch
  // wide from x = 1.25 i inches.
  std::string shapes;
  for (int i = 0; i < 5; ++i)
    shapes += "<Shape ID=\"" + std::to_string(i + 1) + "\" Type=\"Shape\"><XForm><PinX>" +
              std::to_string(0.5 + 1.25 * i) +
              "</PinX><PinY>0.5</PinY><Width>1</Width><Height>1</Height><LocPinX>0.5</LocPinX><LocPinY>0.5</LocPinY>"
              "</XForm><Fill><FillForegnd>#0000FF</FillForegnd><FillBkgnd>#FFFFFF</FillBkgnd><FillPattern>" +
              std::to_string(31 + i) +
              "</FillPattern></Fill><Geom><MoveTo><X>0</X><Y>0</Y></MoveTo><LineTo><X>1</X><Y>0</Y></LineTo>"
              "<LineTo><X>1</X><Y>1</Y></LineTo><LineTo><X>0</X><Y>1</Y></LineTo><LineTo><X>0</X><Y>0</Y></LineTo>"
              "</Geom></Shape>";
  ASSERT_TRUE(ImportText(PageOf(6.25f, 1, shapes)));
  const std::unique_ptr<Gdiplus::Bitmap> drawn = Drawn(*document.GetPageByIndex(0));
  ASSERT_NE(drawn, nullptr);
  // Where each pattern's colour grows from, and the point across from it,
  // inside the box (x and y from its top left corner).
  struct Case {
    int pattern;
    Gdiplus::Point centre, across;
  } cases[] = {{31, {8, 8}, {88, 88}},
               {32, {88, 8}, {8, 88}},
               {33, {8, 88}, {88, 8}},
               {34, {88, 88}, {8, 8}},
               {35, {48, 48}, {8, 8}}};
  for (const Case& c : cases) {
    const int left = static_cast<int>((c.pattern - 31) * 1.25 * 96);
    const auto red = [&](Gdiplus::Point p) { return PixelAt(*drawn, left + p.X, p.Y).GetR(); };
    const Gdiplus::Point between((c.centre.X + c.across.X) / 2 + 4, (c.centre.Y + c.across.Y) / 2 + 4);
    // Blue at the centre, white at the far side, a blend between.
    EXPECT_EQ(PixelAt(*drawn, left + c.centre.X, c.centre.Y).GetB(), 255) << c.pattern;
    EXPECT_LT(red(c.centre), 64) << c.pattern;
    EXPECT_GT(red(between), red(c.centre) + 32) << c.pattern;
    EXPECT_GT(red(c.across), red(between) + 32) << c.pattern;
  }
}

// A line's rounding is the radius of its corners (boxes written by Dia):
// a filled square of an inch with a quarter inch of rounding leaves its
// corners white and keeps the middle of its sides; a polyline turns in an
// arc; a rounding wider than half a side is cut back to it.
TEST_F(DrawingXmlImportTest, RoundedLinesTurnTheirCornersInArcs) {
  const auto shape = [](int id, double pinX, const char* rounding, const std::string& geometry) {
    return "<Shape ID=\"" + std::to_string(id) + "\" Type=\"Shape\"><XForm><PinX>" + std::to_string(pinX) +
           "</PinX><PinY>0.5</PinY><Width>1</Width><Height>1</Height><LocPinX>0.5</LocPinX><LocPinY>0.5</LocPinY>"
           "</XForm><Fill><FillForegnd>#0000FF</FillForegnd><FillPattern>1</FillPattern></Fill><Line>"
           "<LineColor>#0000FF</LineColor><LineWeight>0.01</LineWeight><Rounding>" +
           rounding + "</Rounding></Line><Geom>" + geometry + "</Geom></Shape>";
  };
  const std::string square =
      "<MoveTo><X>0</X><Y>0</Y></MoveTo><LineTo><X>1</X><Y>0</Y></LineTo><LineTo><X>1</X><Y>1</Y></LineTo>"
      "<LineTo><X>0</X><Y>1</Y></LineTo><LineTo><X>0</X><Y>0</Y></LineTo>";
  // An open corner: down the left side and along the bottom.
  const std::string openCorner =
      "<NoFill>1</NoFill><MoveTo><X>0</X><Y>1</Y></MoveTo><LineTo><X>0</X><Y>0</Y></LineTo>"
      "<LineTo><X>1</X><Y>0</Y></LineTo>";
  ASSERT_TRUE(ImportText(PageOf(6, 1,
                                shape(1, 0.5, "0.25", square) + shape(2, 2, "0", square) + shape(3, 3.5, "2", square) +
                                    shape(4, 5, "0.25", openCorner))));
  const std::unique_ptr<Gdiplus::Bitmap> drawn = Drawn(*document.GetPageByIndex(0));
  ASSERT_NE(drawn, nullptr);
  const auto blue = [&](int x, int y) { return PixelAt(*drawn, x, y).GetValue() == 0xFF0000FFu; };
  const auto white = [&](int x, int y) { return PixelAt(*drawn, x, y).GetValue() == 0xFFFFFFFFu; };
  // Rounded: white a few pixels in from each corner, blue at the sides'
  // middles and at the start of the arcs (24 pixels from the corners).
  for (const Gdiplus::Point corner :
       {Gdiplus::Point(3, 3), Gdiplus::Point(92, 3), Gdiplus::Point(3, 92), Gdiplus::Point(92, 92)})
    EXPECT_TRUE(white(corner.X, corner.Y)) << corner.X << "," << corner.Y;
  for (const Gdiplus::Point side : {Gdiplus::Point(48, 2), Gdiplus::Point(2, 48), Gdiplus::Point(93, 48),
                                    Gdiplus::Point(48, 93), Gdiplus::Point(26, 2)})
    EXPECT_TRUE(blue(side.X, side.Y)) << side.X << "," << side.Y;
  // Not rounded: the corner stays.
  EXPECT_TRUE(blue(144 + 3, 3));
  // Cut back to half a side: a circle, white inside the corner's diagonal.
  EXPECT_TRUE(white(288 + 12, 12));
  EXPECT_TRUE(blue(288 + 48, 2));
  EXPECT_TRUE(blue(288 + 20, 20));
  // The open corner bends through the middle of its arc, 7 pixels in from
  // the corner along the diagonal, and keeps its straight side (its bottom
  // runs along the page's edge).
  const auto inked = [&](int x, int y) { return !white(x, y) || !white(x + 1, y) || !white(x, y - 1); };
  EXPECT_TRUE(white(432 + 1, 94));
  EXPECT_TRUE(inked(432 + 7, 95 - 7));
  EXPECT_TRUE(inked(432, 30));
}

// Hyperlink rows as a real drawing writes them: a web address with the
// private-use character that marks an empty cell, and a link to a page.
TEST_F(DrawingXmlImportTest, HyperlinkRowsBecomeTheShapesLinks) {
  ASSERT_TRUE(ImportText(
      PageOf(8.5f, 11,
             "<Shape ID=\"1\" NameU=\"Linked\" Type=\"Shape\"><XForm><PinX>1</PinX><PinY>1</PinY><Width>1</Width>"
             "<Height>1</Height></XForm>"
             "<Hyperlink NameU=\"Row_21\" ID=\"1\"><Description>Home Page</Description>"
             "<Address>http://home.example/</Address><SubAddress>&#xe000;</SubAddress><ExtraInfo>&#xe000;</ExtraInfo>"
             "<Frame F=\"No Formula\"/><NewWindow>0</NewWindow><Default>1</Default></Hyperlink>"
             "<Hyperlink ID=\"2\"><Address>&#xe000;</Address><SubAddress>Page-2</SubAddress><Invisible>1</Invisible>"
             "</Hyperlink></Shape>")));
  DGItem* item = ItemNamed(*document.GetPageByIndex(0), "Linked");
  ASSERT_NE(item, nullptr);
  const DGHyperLinkSheet& links = item->GetHyperLinkSheet();
  ASSERT_EQ(links.GetCount(), 2);
  const DGHyperLink& web = *links.GetAt(0);
  EXPECT_EQ(web.Name, "Row_21");
  EXPECT_EQ(web.Description, L"Home Page");
  EXPECT_EQ(web.Address, L"http://home.example/");
  EXPECT_EQ(web.SubAddress, L"");
  EXPECT_EQ(web.ExtraInfo, L"");
  EXPECT_TRUE(web.Default);
  EXPECT_FALSE(web.Invisible);
  EXPECT_EQ(web.Type, DGHyperLink::kWeb);
  const DGHyperLink& inside = *links.GetAt(1);
  EXPECT_EQ(inside.Address, L"");
  EXPECT_EQ(inside.SubAddress, L"Page-2");
  EXPECT_TRUE(inside.Invisible);
  EXPECT_EQ(inside.Type, DGHyperLink::kInDocument);
}

TEST_F(DrawingXmlImportTest, ParagraphAlignmentsBecomeTheModels) {
  const struct {
    const char* code;
    int align;
  } cases[] = {{"0", DGText_Align_Left},    {"1", DGText_Align_Center}, {"2", DGText_Align_Right},
               {"3", DGText_Align_Justify}, {"4", DGText_Align_Center}, {"", DGText_Align_Center}};
  for (const auto& c : cases) {
    TextFormat format;
    format.m_hAlign = DGText_Align_Right;
    DrawingXmlImport::BuildPara(ParsedXml(std::string("<Para><HorzAlign>") + c.code + "</HorzAlign></Para>").Root(),
                                format);
    EXPECT_EQ(format.m_hAlign, c.align) << c.code;
  }
}

TEST_F(DrawingXmlImportTest, TextSitsWhereItsParagraphAndBlockAlignItInItsBox) {
  ASSERT_TRUE(reader.BuildFromFile(Fixture("align.vdx"), &document));
  DGPage& page = *document.GetPageByIndex(0);
  const std::vector<DGItem*> items = ItemsOf(page.GetLayerByIndex(1));
  ASSERT_EQ(items.size(), 2u);
  const std::unique_ptr<Gdiplus::Bitmap> drawn = Drawn(page);
  ASSERT_NE(drawn, nullptr);
  // Boxes two inches wide and high, their tops 48 pixels down the page.
  const struct {
    int hAlign, vAlign;
    int boxLeft;
  } cases[] = {{DGText_Align_Right, DGText_Align_Top, 48}, {DGText_Align_Left, DGText_Align_Bottom, 336}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& c = cases[i];
    ASSERT_EQ(items[i]->GetTextSheet().GetCount(), 1) << i;
    const TextFormat& format = items[i]->GetTextSheet().GetAt(0)->GetTextFormat();
    EXPECT_EQ(format.m_hAlign, c.hAlign) << i;
    EXPECT_EQ(format.m_vAlign, c.vAlign) << i;
    // The text inside the box's outline, in the quarter of the box it names.
    const Gdiplus::Rect inside(c.boxLeft + 3, 51, 186, 186);
    const Gdiplus::Rect ink = InkIn(*drawn, inside);
    ASSERT_GT(ink.Width, 0) << i;
    const bool right = c.hAlign == DGText_Align_Right;
    const bool top = c.vAlign == DGText_Align_Top;
    EXPECT_EQ(right, ink.X > inside.X + inside.Width / 2) << i;
    EXPECT_EQ(!right, ink.GetRight() < inside.X + inside.Width / 2) << i;
    EXPECT_EQ(top, ink.Y < inside.Y + 16) << i;
    EXPECT_EQ(!top, ink.GetBottom() > inside.GetBottom() - 16) << i;
    // Nothing spills above the box.
    EXPECT_EQ(InkIn(*drawn, {c.boxLeft + 3, 0, 186, 46}).Width, 0) << i;
  }
}

TEST_F(DrawingXmlImportTest, TextBlockCellsReadBeforeTheTextStayWithIt) {
  // The order the drawing's own program writes: the block's placement,
  // its cells, the paragraph rows, then the text.
  ASSERT_TRUE(ImportText(PageOf(4, 4,
                                "<Shape ID=\"1\" Type=\"Shape\"><XForm><Width>2</Width><Height>1</Height></XForm>"
                                "<TextXForm><TxtPinX>1</TxtPinX><TxtPinY>0.5</TxtPinY><TxtWidth>2</TxtWidth>"
                                "<TxtHeight>1</TxtHeight></TextXForm>"
                                "<TextBlock><VerticalAlign>2</VerticalAlign><TextBkgnd>#00FF00</TextBkgnd></TextBlock>"
                                "<Para IX=\"0\"><HorzAlign>2</HorzAlign></Para><Text>words</Text></Shape>")));
  DGItem& item = *ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1)).at(0);
  const TextFormat& format = item.GetTextSheet().GetAt(0)->GetTextFormat();
  EXPECT_EQ(format.m_vAlign, DGText_Align_Bottom);
  EXPECT_EQ(format.m_hAlign, DGText_Align_Right);
  EXPECT_EQ(format.m_backColor, 0xFF00FF00u);
}

// A label is measured once at its import, in its own face, size and
// alignment: the text area it keeps is the one measuring it again gives.
TEST_F(DrawingXmlImportTest, ALabelKeepsTheTextAreaOfItsOwnFormat) {
  std::string drawing = PageOf(4, 4,
                               "<Shape ID=\"1\" Type=\"Shape\"><XForm><PinX>2</PinX><PinY>2</PinY>"
                               "<Width>2</Width><Height>2</Height></XForm>"
                               "<TextBlock><VerticalAlign>0</VerticalAlign></TextBlock>"
                               "<Char IX=\"0\"><Font>3</Font><Size>0.5</Size></Char>"
                               "<Text>large words over lines</Text></Shape>");
  drawing.insert(std::string_view("<VisioDocument>").size(),
                 "<FaceNames><FaceName ID=\"3\" Name=\"Courier New\"/></FaceNames>");
  ASSERT_TRUE(ImportText(drawing));
  DGText& label = *ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1)).at(0)->GetTextSheet().GetAt(0);
  EXPECT_EQ(label.GetTextFormat().m_font.lfHeight, 36);
  EXPECT_EQ(label.GetTextFormat().m_vAlign, DGText_Align_Top);
  // Across, the block is placed once its page is read; down, the text's
  // height and alignment place it.
  const CRect kept = label.GetEditRect();
  const CRect measured = label.GetCacheRichEditRect();
  EXPECT_EQ(kept.top, measured.top);
  EXPECT_EQ(kept.bottom, measured.bottom);
}

TEST_F(DrawingXmlImportTest, AnglesAreDegreesTurnedAgainstTheYAxis) {
  const std::string text =
      "<VisioDocument><Pages><Page><Shapes>"
      "<Shape ID=\"1\" Type=\"Shape\"><XForm><Angle>1.5707963</Angle></XForm>"
      "<TextXForm><TxtAngle>0.5235988</TxtAngle></TextXForm></Shape>"
      "<Shape ID=\"2\" Type=\"Shape\"><XForm><Angle Unit=\"DEG\">1.5707963</Angle></XForm></Shape>"
      "</Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  const std::vector<DGItem*> items = ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NEAR(items[0]->GetDGAngle().ResultFloat(), -90, 0.001);
  ASSERT_EQ(items[0]->GetTextSheet().GetCount(), 1);
  EXPECT_NEAR(items[0]->GetTextSheet().GetAt(0)->GetDGAngle().ResultFloat(), -30, 0.001);
  EXPECT_NEAR(items[1]->GetDGAngle().ResultFloat(), -1.5707963, 0.0001);
}

// Formulas over angles give the values the drawing stores for them: an
// angle cell built from PI(), a width from the cosine of a third of a half
// turn and a height from the angle cell's sine.
TEST_F(DrawingXmlImportTest, FormulasOverAnglesGiveTheDrawingsValues) {
  const std::string text =
      "<VisioDocument><Pages><Page><Shapes>"
      "<Shape ID=\"1\" Type=\"Shape\"><XForm><Width F=\"2 in*COS(PI()/3)\">1</Width>"
      "<Height F=\"2 in*SIN(Angle)\">1.4142136</Height><Angle F=\"PI()/4\">0.7853982</Angle></XForm></Shape>"
      "</Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  DGItem& item = *ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1)).at(0);
  for (FFloat* cell : {&item.GetDGAngle(), &item.GetDGWidth(), &item.GetDGHeight()}) {
    SCOPED_TRACE(cell->GetFormulaU8());
    const float stored = cell->ResultFloat();
    ASSERT_FALSE(cell->GetFormulaU8().empty());
    cell->Evaluate();
    EXPECT_NEAR(cell->ResultFloat(), stored, 0.01);
  }
  EXPECT_NEAR(item.GetDGAngle().ResultFloat(), -45, 0.001);
  EXPECT_NEAR(item.GetDGWidth().ResultFloat(), 96, 0.01);
}

TEST_F(DrawingXmlImportTest, ForeignPicturesBecomeImages) {
  // A one-pixel PNG as base64, broken into lines as the drawing writes it.
  const std::string text =
      "<VisioDocument><Pages><Page><Shapes>"
      "<Shape ID=\"1\" Type=\"Foreign\"><XForm><Width>1</Width><Height>1</Height></XForm>"
      "<ForeignData ForeignType=\"Bitmap\">iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQ\n"
      "DwAEhQGAhKmMIQAAAABJRU5ErkJggg==</ForeignData></Shape>"
      "<Shape ID=\"2\" Type=\"Foreign\"><ForeignData ForeignType=\"Bitmap\">not a picture</ForeignData></Shape>"
      "<Shape ID=\"3\" Type=\"Foreign\"><ForeignData ForeignType=\"Object\"/></Shape>"
      "</Shapes></Page></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  const std::vector<DGItem*> items = ItemsOf(document.GetPageByIndex(0)->GetLayerByIndex(1));
  // The embedded object is skipped; undecodable data leaves an image
  // without a picture.
  ASSERT_EQ(items.size(), 2u);
  ASSERT_NE(items[0]->ObjToImage(), nullptr);
  ASSERT_NE(items[0]->ObjToImage()->GetBitmap(), nullptr);
  EXPECT_EQ(items[0]->ObjToImage()->GetBitmap()->GetWidth(), 1u);
  EXPECT_EQ(items[1]->ObjToImage()->GetBitmap(), nullptr);
}

TEST_F(DrawingXmlImportTest, ConversionWritesASingleFileDocumentEvenForAFailedImport) {
  const std::filesystem::path converted = folder.Path() / "converted.dgx";
  ASSERT_TRUE(DrawingXmlImport::ConvertDrawingXmlToDgxFile(Fixture("three-pages.xml"), converted.wstring()));
  unsigned flags = 0;
  ASSERT_EQ(document.LoadXmlFile(converted.wstring(), flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(document.GetPagesCount(), 2);
  const std::filesystem::path empty = folder.Path() / "empty.dgx";
  EXPECT_FALSE(DrawingXmlImport::ConvertDrawingXmlToDgxFile(Fixture("missing.xml"), empty.wstring()));
  DGDocument reread;
  ASSERT_EQ(reread.LoadXmlFile(empty.wstring(), flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(reread.GetPagesCount(), 0);
}

TEST_F(DrawingXmlImportTest, HostileDrawingsLoadWhatTheyCan) {
  std::string nested;
  for (int i = 0; i < 300; ++i) nested += "<Shape ID=\"" + std::to_string(i + 10) + "\" Type=\"Group\"><Shapes>";
  for (int i = 0; i < 300; ++i) nested += "</Shapes></Shape>";
  const std::string text =
      "<VisioDocument><Colors><ColorEntry/><ColorEntry RGB=\"#zzzzzz\"/></Colors>"
      "<StyleSheets><StyleSheet LineStyle=\"0\"><Char IX=\"x\"/></StyleSheet></StyleSheets>"
      "<Masters><Master/><Master ID=\"1\"><Shapes><Shape Type=\"Weird\"/></Shapes></Master><NotAMaster/></Masters>"
      "<Pages><Page ID=\"1\" BackPage=\"1\" ViewScale=\"nan\">"
      "<PageSheet><PageProps><PageWidth>1e300</PageWidth><PageHeight>-4</PageHeight></PageProps></PageSheet>"
      "<Shapes>"
      "<Shape ID=\"1\" Type=\"Shape\" Master=\"77\" LineStyle=\"99999999999\">"
      "<XForm><PinX>nan</PinX><PinY>inf</PinY><Width>1e308</Width><Height>-1e999</Height><Angle "
      "Unit=\"X\">1e40</Angle></XForm>"
      "<Char IX=\"2147483647\"><Size>1e9</Size><Font>-5</Font><Color>999</Color></Char>"
      "<Scratch IX=\"2147483647\"><X>1</X><C>2</C></Scratch><Scratch IX=\"-3\"><D>1</D></Scratch>"
      "<Prop ID=\"-1\"><Type>1e30</Type></Prop><User ID=\"2\" Del=\"1\"/><Connection Del=\"TRUE\"/>"
      "<Geom><MoveTo><X F=\"Sheet.1!Nope\">1</X></MoveTo><PolylineTo><A>POLYLINE(0,0,0.5</A></PolylineTo>"
      "<NURBSTo><E>NURBS(1,3,0,0,</E></NURBSTo><EllipticalArcTo/><Mystery/></Geom>"
      "<Text>\x0E\x0E</Text></Shape>"
      "<Shape ID=\"1\" Type=\"Shape\" NameU=\"Twin\"/>"
      "<Shape Type=\"Foreign\"><ForeignData ForeignType=\"Object\"/></Shape>"
      "<Shape Type=\"Foreign\" MasterShape=\"4\"/>" +
      nested +
      "</Shapes><Connects><Connect FromSheet=\"1\" ToSheet=\"1\" ToPart=\"2147483647\"/><Connect/>"
      "<Connect FromSheet=\"1\" FromPart=\"1\" ToSheet=\"10\" ToPart=\"4\"/></Connects></Page>"
      "<Page Background=\"TRUE\" ID=\"1\"/></Pages></VisioDocument>";
  ASSERT_TRUE(ImportText(text));
  ASSERT_EQ(document.GetPagesCount(), 1);
  DGPage& page = *document.GetPageByIndex(0);
  for (DGItem* item : ItemsOf(page.GetLayerByIndex(1))) {
    EXPECT_TRUE(std::isfinite(item->GetWidth()));
    EXPECT_TRUE(std::isfinite(item->GetHeight()));
    EXPECT_TRUE(std::isfinite(item->GetDGAngle().ResultFloat()));
  }
  EXPECT_TRUE(std::isfinite(page.GetWidth()));
  EXPECT_GT(page.GetWidth(), 0);
  EXPECT_EQ(page.GetZoomFactor(), 1);
}

}  // namespace
