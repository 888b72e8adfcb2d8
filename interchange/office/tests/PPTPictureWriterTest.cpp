// The picture writer: media files in the formats the package declares,
// their numbers and relationships, and pictures that cannot be written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/PPTWriterTestSupport.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace ppt_test {
namespace {

namespace fs = std::filesystem;

// Follows a picture from a document item to three places: a media file in the package, a
// relationship of the slide and a p:pic element in the slide tree. ExportImage ties them together
// through two counters of the writer, m_nImageIndex for the file name and m_nRelId for the
// relationship that r:embed must name. They start at 1 and 2 and move on when a picture is
// written, so the order of calls decides the numbers. Pictures that are left out must leave no
// trace in the three places.
class PPTPictureWriter : public ::testing::Test, public SlideWriting {
 protected:
  // Joining id and target lets one vector comparison check numbering, order and count together.
  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (Node* relationship : Children(writer.m_pSlideRels, "Relationship"))
      targets.push_back(Attr(relationship, "Id") + " " + Attr(relationship, "Target"));
    return targets;
  }

  // The bytes of a 4 × 3 picture encoded in the format.
  std::string Encoded(const Gdiplus::GUID& format) {
    Gdiplus::Bitmap bitmap(4, 3);
    std::wstring extension;
    const std::wstring base = (folder.Path() / "source").wstring();
    // EXPECT is used because ASSERT needs a function that returns void. The call fills in
    // extension, without the dot, so the file name can be built only afterwards.
    EXPECT_TRUE(ImageUtil::SaveImageToFile(&bitmap, base, extension, format));
    std::ifstream file(fs::path(base + L"." + extension), std::ios::binary);
    // This iterator takes the raw bytes, where the formatted istream_iterator would skip
    // whitespace.
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // A one-pixel icon in the icon file format: directory, entry, then the
  // bitmap of twice the height with its colour rows and its mask row.
  static std::string IconFile() {
    const unsigned char bytes[] = {0,  0, 1, 0, 1, 0,                                               // directory
                                   1,  1, 0, 0, 1, 0, 32, 0, 48,   0,    0,    0,    22, 0, 0,  0,  // entry
                                   40, 0, 0, 0, 1, 0, 0,  0, 2,    0,    0,    0,    1,  0, 32, 0,  // header
                                   0,  0, 0, 0, 0, 0, 0,  0, 0,    0,    0,    0,    0,  0, 0,  0,
                                   0,  0, 0, 0, 0, 0, 0,  0, 0x20, 0x40, 0xE0, 0xFF,  // the pixel
                                   0,  0, 0, 0};                                      // the mask
    // Both ends are given because the table holds zero bytes, at which a string built from a plain
    // pointer would stop.
    return std::string(std::begin(bytes), std::end(bytes));
  }
};

TEST_F(PPTPictureWriter, PicturesBecomeMediaFilesNumberedOverThePackageWithTheirRelationships) {
  DGImage memory, jpeg, icon;
  memory.SetBitmap(new Gdiplus::Bitmap(4, 3));
  memory.SetName8("Photo");
  ASSERT_TRUE(jpeg.SetPictureFile(Encoded(Gdiplus::ImageFormatJPEG)));
  ASSERT_TRUE(icon.SetPictureFile(IconFile()));
  // Guards the premise of the third picture: if loading had already turned the icon into a PNG,
  // the .png expected below would say nothing about the conversion.
  Gdiplus::GUID iconFormat;
  icon.GetBitmap()->GetRawFormat(&iconFormat);
  ASSERT_TRUE(iconFormat == Gdiplus::ImageFormatIcon) << "the icon must keep a format the package does not declare";
  for (DGImage* image : {&memory, &jpeg, &icon}) writer.ExportImage(image, tree, {}, false);

  // The bitmap made in memory becomes .bmp, the JPEG stays .jpeg and the icon is converted to
  // .png. Relationship numbers run one ahead of image numbers, as they start at 2.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"rId2 ../media/image1.bmp", "rId3 ../media/image2.jpeg",
                                                 "rId4 ../media/image3.png"}));
  for (const char* name : {"image1.bmp", "image2.jpeg", "image3.png"})
    EXPECT_TRUE(fs::is_regular_file(MediaDir() / name)) << name;
  EXPECT_FALSE(fs::exists(MediaDir() / "image3.icon")) << "no file of an undeclared type is left behind";
  // Both counters hold the next free number, and the converted icon has used up just one of each.
  EXPECT_EQ(writer.m_nImageIndex, 4);
  EXPECT_EQ(writer.m_nRelId, 5);

  Node* pic = tree->first_node("p:pic");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(Printed(*At(pic, "p:nvPicPr")),
            "<p:nvPicPr><p:cNvPr id=\"" + std::to_string(memory.GetID()) +
                "\" name=\"Photo\"/><p:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr>");
  EXPECT_EQ(Attr(At(pic, "p:blipFill/a:blip"), "r:embed"), "rId2");
  EXPECT_EQ(ChildNames(At(pic, "p:blipFill")), "a:blip a:stretch");
  EXPECT_EQ(Printed(*At(pic, "p:spPr/a:prstGeom")), "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>");
  EXPECT_EQ(ChildNames(At(pic, "p:spPr")), "a:xfrm a:prstGeom") << "no fill, no outline, no shadow";
}

TEST_F(PPTPictureWriter, MetafilesKeepTheirBytesAsEnhancedMetafiles) {
  Gdiplus::Metafile recording(Gdiplus::RectF(0, 0, 20, 10), Gdiplus::MetafileFrameUnitPixel);
  {
    // The Graphics has to be destroyed before GetBytes is called, because that is what ends the
    // recording.
    Gdiplus::Graphics g(&recording);
    Gdiplus::SolidBrush red(Gdiplus::Color(0xFFFF0000));
    g.FillRectangle(&red, 0, 0, 20, 10);
  }
  std::vector<Gdiplus::BYTE> bytes;
  ASSERT_EQ(recording.GetBytes(&bytes), Gdiplus::Ok);
  DGMetafile metafile;
  ASSERT_TRUE(metafile.SetPictureFile(std::string(bytes.begin(), bytes.end())));
  writer.ExportImage(&metafile, tree, {}, false);
  EXPECT_EQ(Targets(), (std::vector<std::string>{"rId2 ../media/image1.emf"}));
  EXPECT_EQ(fs::file_size(MediaDir() / "image1.emf"), bytes.size());
}

TEST_F(PPTPictureWriter, PicturesThatDoNotDecodeOrAreHiddenAreLeftOutAndTakeNoNumber) {
  DGImage broken, hidden, empty;
  broken.SetPictureFile("not a picture at all");
  hidden.SetBitmap(new Gdiplus::Bitmap(4, 3));
  // This picture has a good bitmap, so HideShape is the one reason to leave it out.
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  DGMetafile noMetafile;
  noMetafile.SetPictureFile("neither");
  // The list type is spelled out because the pointers differ in type and one is null, so it could
  // not be deduced.
  for (DGItem* item : std::initializer_list<DGItem*>{&broken, &hidden, &empty, &noMetafile, nullptr})
    writer.ExportImage(item, tree, {}, false);
  EXPECT_EQ(tree->first_node(), nullptr);
  EXPECT_TRUE(Targets().empty());
  // With the start values unchanged, the next good picture would be image1 with rId2, and the
  // numbering has no gaps.
  EXPECT_EQ(writer.m_nImageIndex, 1);
  EXPECT_EQ(writer.m_nRelId, 2);
  EXPECT_TRUE(fs::is_empty(MediaDir()));
}

TEST_F(PPTPictureWriter, WithoutARelationshipPartTheMediaFileIsStillWrittenAndCounted) {
  DGImage image;
  image.SetBitmap(new Gdiplus::Bitmap(4, 3));
  // Targets cannot be used in this test, as it reads m_pSlideRels. The r:embed id, the media file
  // and the image counter are checked instead.
  writer.m_pSlideRels = nullptr;
  writer.ExportImage(&image, tree, {}, true);
  EXPECT_EQ(Attr(At(tree, "p:pic/p:blipFill/a:blip"), "r:embed"), "rId2");
  EXPECT_TRUE(fs::is_regular_file(MediaDir() / "image1.bmp"));
  EXPECT_EQ(writer.m_nImageIndex, 2);
}

}  // namespace
}  // namespace ppt_test
