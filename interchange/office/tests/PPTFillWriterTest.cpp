// The fill writer: each fill kind with its stops and shape, hatch names,
// and textures as media files.
#include <filesystem>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/office/tests/PPTWriterFixture.h"
#include "model/render/format/Paint.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using ppt_test::Argb;
using ppt_test::WriterTest;

// Checks the markup a paint turns into, from no fill through solid colours, gradients and hatches
// to textures. Solid and GradientOf build the paints, and FillOf writes one under an emptied root
// and returns the text. The writer itself lives through the whole test, so its relationship and
// image numbers run on from one fill to the next. Textures also leave files in the media folder,
// which has to be set before they are written.
Paint Solid(Gdiplus::ARGB value) {
  Paint paint;
  paint.SetSolidColorForce(Argb(value));
  return paint;
}

// A gradient of red, green, blue ... stops at the offsets.
Paint GradientOf(Paint::GradientType type, std::initializer_list<float> offsets, float angle, int centre) {
  // Stop n takes colour n of this list, so a caller may give at most four offsets. The fourth
  // colour is half transparent, which brings an opacity element into its stop.
  const DGColor colors[] = {Argb(0xFFFF0000), Argb(0xFF00FF00), Argb(0xFF0000FF), Argb(0x80FFFFFF)};
  Paint paint;
  paint.SetType(Paint::ePaintGradient);
  paint.SetGradient(type, colors, offsets.begin(), static_cast<int>(offsets.size()), angle, centre, false);
  return paint;
}

// The text of an opaque stop only; a stop with opacity has a child element and is spelled out
// where it is needed. Positions are in thousandths of a percent, so an offset of 0.5 is 50000.
std::string Stop(int position, const char* color) {
  return "<a:gs pos=\"" + std::to_string(position) + "\"><a:srgbClr val=\"" + color + "\"/></a:gs>";
}

class FillWriter : public WriterTest {
 protected:
  // The root is emptied first, so the text returned is that of this paint alone. To see two fills
  // side by side a test calls ExportPaint directly.
  std::string FillOf(const Paint& paint, const float* fillRects = nullptr) {
    root->remove_all_nodes();
    writer.ExportPaint(&paint, root, fillRects);
    return Written();
  }
};

TEST_F(FillWriter, NoneAndSolidFillsWithTheirOpacity) {
  EXPECT_EQ(FillOf(Paint()), "<a:noFill/>");
  EXPECT_EQ(FillOf(Solid(0xFFFF8000)), "<a:solidFill><a:srgbClr val=\"FF8000\"/></a:solidFill>");
  // Opacity is rounded to whole percents: 0x80 is 128 of 255, or 50.2 percent, and gives 50000.
  // 0xFE is 99.6 percent and gives 100000, yet the element is still written because the colour is
  // not fully opaque; only 0xFF leaves it out, as in the check above.
  const std::pair<Gdiplus::ARGB, const char*> opacities[] = {
      {0x80102030, "50000"}, {0x00102030, "0"}, {0xFE102030, "100000"}, {0x66102030, "40000"}};
  for (const auto& [color, opacity] : opacities)
    EXPECT_EQ(FillOf(Solid(color)), std::string("<a:solidFill><a:srgbClr val=\"102030\"><a:alpha val=\"") + opacity +
                                        "\"/></a:srgbClr></a:solidFill>");
}

TEST_F(FillWriter, GradientStopsAreMovedApartAndInvertedOutsideLinearGradients) {
  // The third offset equals the second, so it is moved one percent on, from 50000 to 51000. The
  // angle is in 60000ths of a degree, which makes 90 degrees 5400000.
  EXPECT_EQ(FillOf(GradientOf(Paint::eGradientLinear, {0, 0.5f, 0.5f, 1}, 90, 0)),
            "<a:gradFill><a:gsLst>" + Stop(0, "FF0000") + Stop(50000, "00FF00") + Stop(51000, "0000FF") +
                "<a:gs pos=\"100000\"><a:srgbClr val=\"FFFFFF\"><a:alpha val=\"50000\"/></a:srgbClr></a:gs>"
                "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>");
  // The step after an equal offset stops at the end.
  EXPECT_EQ(FillOf(GradientOf(Paint::eGradientLinear, {0, 1, 1}, 0, 0)),
            "<a:gradFill><a:gsLst>" + Stop(0, "FF0000") + Stop(100000, "00FF00") + Stop(100000, "0000FF") +
                "</a:gsLst><a:lin ang=\"0\" scaled=\"0\"/></a:gradFill>");
  // Outside linear gradients a position is counted from the other end: 0.2 becomes 80000 and 0.8
  // becomes 20000. The stops keep their order in the list, so the positions now fall instead of
  // rising.
  EXPECT_EQ(FillOf(GradientOf(Paint::eGradientRadial, {0.2f, 0.8f}, 0, 0)),
            "<a:gradFill><a:gsLst>" + Stop(80000, "FF0000") + Stop(20000, "00FF00") +
                "</a:gsLst><a:path path=\"circle\"><a:fillToRect l=\"100000\" t=\"100000\"/></a:path>"
                "<a:tileRect r=\"-100000\" b=\"-100000\"/></a:gradFill>");
}

struct CentreCase {
  Paint::GradientType type;
  int centre;
  std::string shape;
};

TEST_F(FillWriter, RadialGradientsTakeTheirCentre) {
  // The offsets 0 and 1 come out inverted as 100000 and 0. They are the same for each case below,
  // so only the shape after them varies.
  const std::string stops = "<a:gradFill><a:gsLst>" + Stop(100000, "FF0000") + Stop(0, "00FF00") + "</a:gsLst>";
  // Centres 1, 3 and 4 are corners: the rectangle is pushed to one corner and a tile rectangle
  // reaches out the opposite way. Centre 2 is the middle, with half on each side and no tile. An
  // unknown centre such as 7 leaves the rectangle without sides, and a path gradient is written
  // with the middle although its centre is 0.
  const CentreCase cases[] = {
      {Paint::eGradientRadial, 1,
       "<a:path path=\"circle\"><a:fillToRect t=\"100000\" r=\"100000\"/></a:path>"
       "<a:tileRect l=\"-100000\" b=\"-100000\"/>"},
      {Paint::eGradientRadial, 2,
       "<a:path path=\"circle\"><a:fillToRect l=\"50000\" t=\"50000\" r=\"50000\" b=\"50000\"/></a:path>"},
      {Paint::eGradientRectangular, 3,
       "<a:path path=\"rect\"><a:fillToRect l=\"100000\" b=\"100000\"/></a:path>"
       "<a:tileRect t=\"-100000\" r=\"-100000\"/>"},
      {Paint::eGradientRectangular, 4,
       "<a:path path=\"rect\"><a:fillToRect r=\"100000\" b=\"100000\"/></a:path>"
       "<a:tileRect l=\"-100000\" t=\"-100000\"/>"},
      {Paint::eGradientRadial, 7, "<a:path path=\"circle\"><a:fillToRect/></a:path>"},
      {Paint::eGradientPath, 0,
       "<a:path path=\"shape\"><a:fillToRect l=\"50000\" t=\"50000\" r=\"50000\" b=\"50000\"/></a:path>"},
  };
  for (const CentreCase& c : cases)
    EXPECT_EQ(FillOf(GradientOf(c.type, {0, 1}, 0, c.centre)), stops + c.shape + "</a:gradFill>") << c.centre;
  // The first four numbers are the left, top, right and bottom of the fill rectangle, the last
  // four those of the tile rectangle. They replace what centre 2 would give, 50000 on each side
  // and no tile. Values are not clamped: -0.1 becomes -10000 and 1.5 becomes 150000.
  const float fillRects[8] = {0.25f, 0.125f, 0.5f, 0.75f, -0.1f, -0.2f, 0.3f, 1.5f};
  EXPECT_EQ(FillOf(GradientOf(Paint::eGradientRadial, {0, 1}, 0, 2), fillRects),
            stops +
                "<a:path path=\"circle\"><a:fillToRect l=\"25000\" t=\"12500\" r=\"50000\" b=\"75000\"/></a:path>"
                "<a:tileRect l=\"-10000\" t=\"-20000\" r=\"30000\" b=\"150000\"/></a:gradFill>");
}

TEST_F(FillWriter, HatchesAreNamedPatternsOfTwoColours) {
  Paint hatch;
  hatch.SetType(Paint::ePaintHatch);
  hatch.SetHatch(18, Argb(0xFF112233), Argb(0xFFFFFFFF));
  const std::string colours =
      "<a:fgClr><a:srgbClr val=\"112233\"/></a:fgClr><a:bgClr><a:srgbClr val=\"FFFFFF\"/></a:bgClr></a:pattFill>";
  EXPECT_EQ(FillOf(hatch), "<a:pattFill prst=\"ltDnDiag\">" + colours);
  // Different styles may share a name, as 2 and 18 do, or 0 and 25. Style 52 is the last one here
  // that has a name.
  const std::pair<int, const char*> names[] = {{2, "ltDnDiag"}, {0, "ltHorz"},    {25, "ltHorz"},
                                               {36, "zigZag"},  {51, "openDmnd"}, {52, "solidDmnd"}};
  for (const auto& [style, name] : names) {
    // Changes the style only; the two colours set above stay, so the same ending fits each
    // pattern.
    hatch.SetHatchIdx(style);
    EXPECT_EQ(FillOf(hatch), std::string("<a:pattFill prst=\"") + name + "\">" + colours) << style;
  }
  // One past the last named style, the writer gives no element at all instead of a pattern without
  // a name.
  hatch.SetHatchIdx(53);
  EXPECT_EQ(FillOf(hatch), "");
}

TEST_F(FillWriter, UnwritableFillsGiveNothingOrTheirOneColour) {
  Paint preset = Solid(0xFF000000);
  preset.SetType(Paint::ePaintPresetGradient);
  EXPECT_EQ(FillOf(preset), "");
  // One stop is too few for a gradient, so its colour is written as a solid fill. With a count of
  // 0 there is no colour left to write.
  Paint single = GradientOf(Paint::eGradientLinear, {0.5f}, 0, 0);
  EXPECT_EQ(FillOf(single), "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>");
  single.SetColorCount(0);
  EXPECT_EQ(FillOf(single), "");
  // No more stops than the paint holds.
  single.SetColorCount(1000);
  const std::string stops = FillOf(single);
  EXPECT_EQ(ppt_test::Occurrences(stops, "<a:gs "), static_cast<size_t>(Paint::kMaxStops)) << stops;
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  EXPECT_EQ(FillOf(texture), "");
  // A texture without a picture must use up neither a relationship ID nor an image number. The
  // first texture that is written takes exactly these, rId2 and image1.
  EXPECT_EQ(writer.m_nRelId, 2);
  EXPECT_EQ(writer.m_nImageIndex, 1);
  const Paint solid = Solid(0xFF000000);
  // None of these calls may fail or write into the loose node: the first has no parent, the second
  // a parent that is not the root, the third no paint.
  writer.ExportPaint(&solid, nullptr, nullptr);
  writer.ExportPaint(&solid, &loose, nullptr);
  writer.ExportPaint(nullptr, root, nullptr);
  EXPECT_EQ(loose.first_node(), nullptr);
}

TEST_F(FillWriter, TexturesAreTiledPicturesStoredAsNumberedMediaFiles) {
  rapidxml::xml_document<> rels;
  // The writer adds one relationship here for each picture. The node is owned by the local
  // document, which therefore has to outlive the exports below.
  writer.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
  rels.append_node(writer.m_pSlideRels);
  writer.m_strMediaDir = UTF8ToWCS(folder.Path().string() + "/");
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  const Gdiplus::Bitmap picture(4, 4);
  texture.SetTextureBitmap(&picture);
  const std::string blip =
      "\" cstate=\"print\"><a:extLst><a:ext uri=\"{28A0092B-C50C-407E-A947-70E740481C1C}\"><a14:useLocalDpi "
      "xmlns:a14=\"http://schemas.microsoft.com/office/drawing/2010/main\" val=\"0\"/></a:ext></a:extLst></a:blip>"
      "<a:srcRect/><a:tile tx=\"0\" ty=\"0\" sx=\"100000\" sy=\"100000\" flip=\"none\" algn=\"tl\"/></a:blipFill>";
  EXPECT_EQ(FillOf(texture), "<a:blipFill dpi=\"0\" rotWithShape=\"1\"><a:blip r:embed=\"rId2" + blip);
  // Called directly so that the first fill stays under the root. The same paint written again gets
  // a new ID and a new file; pictures are not shared between fills.
  writer.ExportPaint(&texture, root, nullptr);
  EXPECT_EQ(Written(), "<a:blipFill dpi=\"0\" rotWithShape=\"1\"><a:blip r:embed=\"rId2" + blip +
                           "<a:blipFill dpi=\"0\" rotWithShape=\"1\"><a:blip r:embed=\"rId3" + blip);
  std::string relationships;
  PrintXmlNode(relationships, *writer.m_pSlideRels, true);
  const std::string type = "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\"";
  // A picture in memory is stored as a bitmap file.
  EXPECT_EQ(relationships, "<Relationships><Relationship Id=\"rId2" + type +
                               " Target=\"../media/image1.bmp\"/><Relationship Id=\"rId3" + type +
                               " Target=\"../media/image2.bmp\"/></Relationships>");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "image1.bmp"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "image2.bmp"));
  // The index is the number the next picture will take, so it stands at 3 after two files.
  EXPECT_EQ(writer.m_nImageIndex, 3);
}

TEST_F(FillWriter, ATexturePictureKeepsTheFileFormatItWasReadFrom) {
  writer.m_strMediaDir = UTF8ToWCS(folder.Path().string() + "/");
  Gdiplus::Bitmap picture(4, 4);
  const std::pair<const Gdiplus::GUID*, const char*> formats[] = {
      {&Gdiplus::ImageFormatPNG, "png"}, {&Gdiplus::ImageFormatJPEG, "jpeg"}, {&Gdiplus::ImageFormatGIF, "gif"}};
  for (const auto& [format, extension] : formats) {
    std::wstring written;
    // The save hands back the extension it chose, which completes the name "source." when the
    // texture is loaded below. Loading from that file is what gives the texture a format to keep.
    ASSERT_TRUE(ImageUtil::SaveImageToFile(&picture, UTF8ToWCS((folder.Path() / "source").string()), written, *format));
    Paint texture;
    texture.SetType(Paint::ePaintTexture);
    texture.SetTexture(UTF8ToWCS((folder.Path() / "source.").string()) + written, 255, 0);
    // Read before the export, which moves the index on to the next picture.
    const int number = writer.m_nImageIndex;
    FillOf(texture);
    const std::string name = "image" + std::to_string(number) + "." + extension;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / name)) << name;
  }
}

}  // namespace
