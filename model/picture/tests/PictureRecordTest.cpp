// The records of images, metafiles and embedded objects: picture files
// kept byte for byte through a write and a read, the older layout's
// attributes, and damaged or missing content.
#include <gtest/gtest.h>

#include <string>

#include "base/Base64Util.h"
#include "base/QuarkManager.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/picture/PictureXml.h"
#include "model/picture/tests/PictureTestSupport.h"

using PictureTest::EmfFile;
using PictureTest::PictureFile;
using PictureTest::WmfFile;
using Node = rapidxml::xml_node<>;

namespace {

// The length is passed along because picture files hold zero bytes, at which a plain C string
// would end.
std::string Base64(const std::string& bytes) { return Base64Util::Encode(bytes.data(), int(bytes.size())); }

// The text of a content element of a written record.
std::string ContentOf(const std::string& record, const char* name) {
  // The parsed values live only as long as this object, so the content is copied into a string
  // before returning. A missing root, element or content gives an empty string, which differs from
  // the Base64 text of any file that has bytes.
  ParsedXml xml(record);
  const Node* element = xml.Root() ? xml.Root()->first_node(name) : nullptr;
  const Node* content = element ? element->first_node() : nullptr;
  return content ? std::string(content->value(), content->value_size()) : std::string();
}

// Serves all three item types, since each has a GetPictureFile of this form. The extension it also
// reports is dropped.
template <class Item>
std::string StoredFile(const Item& item) {
  std::string bytes, extension;
  item.GetPictureFile(bytes, extension);
  return bytes;
}

class PictureRecordTest : public PictureTest::PictureTestPage {};

TEST(PictureNames, NumbersAreTheVocabularys) {
  const struct {
    const char* name;
    int number;
  } current[] = {{"Data", PictureName::kData},
                 {"Emf", PictureName::kEmf},
                 {"X", PictureName::kX},
                 {"Y", PictureName::kY},
                 {"ImageFormat", PictureName::kImageFormat}};
  // The code compares names by number, so each constant has to equal what the name table gives for
  // its text. Current names go through QuarkFromString4 and the older ones through FindQuark.
  // "Data" and "data" are two different names here.
  for (const auto& n : current) EXPECT_EQ(QuarkManager::QuarkFromString4(n.name), n.number) << n.name;
  const struct {
    const char* name;
    int number;
  } old[] = {{"data", PictureName::kOldData},
             {"extent-x", PictureName::kOldExtentX},
             {"extent-y", PictureName::kOldExtentY},
             {"emf", PictureName::kOldEmf}};
  for (const auto& n : old) EXPECT_EQ(QuarkManager::FindQuark(n.name), n.number) << n.name;
}

TEST_F(PictureRecordTest, ImageFilesSurviveAWriteAndAReadByteForByte) {
  for (const char* mimeType : {"image/png", "image/jpeg", "image/gif", "image/bmp", "image/tiff"}) {
    // Comparing whole files catches an item that encodes its bitmap anew when it is written: the
    // picture would look alike, but the bytes would differ, above all for JPEG.
    const std::string file = PictureFile(mimeType);
    ASSERT_FALSE(file.empty()) << mimeType;
    DGImage& image = Add<DGImage>("Image");
    ASSERT_TRUE(image.SetPictureFile(file)) << mimeType;
    image.SetImageFormat(ImageFormat(), nullptr, DGImage::kFormatReset);
    // Set after the reset, so that the record carries a value other than the neutral one and the
    // copy has something to prove.
    image.GetImageFormat()->m_contrast = 40;
    const std::string record = Write(image);
    EXPECT_EQ(ContentOf(record, "Data"), Base64(file)) << mimeType;
    // The original leaves the layer before the record is read and is not touched again. Whatever
    // the copy knows comes from the record alone.
    Layer().RemoveChild(&image);
    DGObject* read = Read(record);
    ASSERT_NE(read, nullptr) << mimeType;
    DGImage* copy = read->ObjToImage();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetBitmap(), nullptr);
    EXPECT_EQ(StoredFile(*copy), file) << mimeType;
    EXPECT_EQ(copy->GetImageFormat()->m_contrast, 40);
    // Writing the copy must give the same text again, which also covers attributes that are not
    // compared one by one above.
    EXPECT_EQ(Write(*copy), record) << mimeType;
  }
}

TEST_F(PictureRecordTest, PicturesMadeInTheProgramAreStoredAsPngUnlessJpegGifOrTiff) {
  DGImage& drawn = Add<DGImage>("Image");
  // A bitmap made in memory has no file behind it, so the writer has to choose a format and encode
  // it.
  drawn.SetBitmap(new Gdiplus::Bitmap(3, 3));
  const std::string png = Base64Util::Decode(ContentOf(Write(drawn), "Data").c_str(), 1 << 20);
  // A PNG file starts with the byte 0x89 and then the letters, hence the offset of 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");

  const std::string jpegFile = PictureFile("image/jpeg");
  std::unique_ptr<Gdiplus::Bitmap> decoded(
      Gdiplus::Bitmap::FromMemory(reinterpret_cast<const Gdiplus::BYTE*>(jpegFile.data()), jpegFile.size()));
  DGImage& fromJpeg = Add<DGImage>("Image");
  // The bitmap is passed with get() and stays owned by the test. The item learns from it that it
  // was decoded from a JPEG, and not from the file's bytes, which it never sees.
  fromJpeg.SetBitmap2(decoded.get());
  const std::string jpeg = Base64Util::Decode(ContentOf(Write(fromJpeg), "Data").c_str(), 1 << 20);
  // FF D8 are the two bytes that open every JPEG file.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
}

TEST_F(PictureRecordTest, AnImageWithoutPictureIsWrittenAndReadWithoutOne) {
  DGImage& image = Add<DGImage>("Image");
  // A value other than the default shows that the image format is stored even when there is no
  // picture to go with it.
  image.GetImageFormat()->m_brightness = 12;
  const std::string record = Write(image);
  EXPECT_NE(record.find("Type=\"Image\""), std::string::npos);
  // The element is left out altogether, not written empty.
  EXPECT_EQ(record.find("<Data"), std::string::npos);
  Layer().RemoveChild(&image);
  DGObject* read = Read(record);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read->ObjToImage(), nullptr);
  EXPECT_EQ(read->ObjToImage()->GetBitmap(), nullptr);
  EXPECT_EQ(read->ObjToImage()->GetImageFormat()->m_brightness, 12);
  EXPECT_EQ(Write(*read), record);
  // An element without a type is still no item.
  EXPECT_EQ(Read("<Shape/>"), nullptr);
}

TEST_F(PictureRecordTest, DamagedImageBytesLoadTheItemAndAreWrittenBack) {
  // The first four bytes are those of the PNG signature and the rest is text, so the content looks
  // like a picture at its start but cannot be decoded.
  const std::string damaged = "\x89PNG but then nothing";
  DGObject* read = Read("<Shape Type=\"Image\" ID=\"40\"><Data><![CDATA[" + Base64(damaged) + "]]></Data></Shape>");
  ASSERT_NE(read, nullptr);
  DGImage* image = read->ObjToImage();
  EXPECT_EQ(image->GetBitmap(), nullptr);
  // The item keeps the bytes it could not decode. Opening and saving a document therefore does not
  // destroy content that another program may still be able to read.
  EXPECT_EQ(ContentOf(Write(*image), "Data"), Base64(damaged));
}

// A picture the package does not hold cannot be kept, and is reported.
TEST_F(PictureRecordTest, ContentThatIsMissingOrInAPackageLeavesNoPicture) {
  // Only the reference by Res counts as missing media. An empty element, empty character data and
  // no element at all are simply images without a picture, and are not reported.
  const struct {
    const char* data;
    int missingMedia;
  } cases[] = {{"<Data/>", 0}, {"<Data Res=\"rId3\"/>", 1}, {"<Data><![CDATA[]]></Data>", 0}, {"", 0}};
  for (const auto& [data, missingMedia] : cases) {
    // The report is shared by all objects, so it is cleared before each case. Otherwise the 1 from
    // the "rId3" case would show up in the cases after it.
    DGObject::GetBuildReport() = {};
    DGObject* read = Read(std::string("<Shape Type=\"Image\" ID=\"50\">") + data + "</Shape>");
    EXPECT_EQ(DGObject::GetBuildReport().missingMedia, missingMedia) << data;
    ASSERT_NE(read, nullptr) << data;
    EXPECT_EQ(read->ObjToImage()->GetBitmap(), nullptr) << data;
    const std::string record = Write(*read);
    EXPECT_EQ(record.find("<Data"), std::string::npos) << data;
    // What was written without a picture must itself be a readable record of an image.
    const DGObject* again = Read(record);
    ASSERT_NE(again, nullptr) << record;
    EXPECT_NE(again->ObjToImage(), nullptr) << record;
  }
}

TEST_F(PictureRecordTest, BoxesOfNoSizeOrNoNumberStillLoadThePicture) {
  const std::string file = PictureFile("image/png");
  // "-1e40" is both negative and beyond the range of a float, which ends near 3.4e38. The other
  // texts give a box of zero size or one that is no finite number.
  for (const char* size : {"0", "NaN", "inf", "-1e40"}) {
    const std::string record = std::string("<Shape Type=\"Image\" ID=\"60\"><Transform><Width V=\"") + size +
                               "\"/><Height V=\"" + size + "\"/></Transform><Data><![CDATA[" + Base64(file) +
                               "]]></Data></Shape>";
    DGObject* read = Read(record);
    ASSERT_NE(read, nullptr) << size;
    DGImage* image = read->ObjToImage();
    EXPECT_NE(image->GetBitmap(), nullptr) << size;
    // Both calls run on the unusable box. They have to return and leave the stored file as it was.
    image->UpdateOutline(false);
    image->SetImageFormat(ImageFormat(), nullptr, DGImage::kFormatScaleToBox);
    EXPECT_EQ(StoredFile(*image), file) << size;
  }
}

TEST_F(PictureRecordTest, OlderLayoutCarriesTheImageInAnAttribute) {
  const std::string file = PictureFile("image/png");
  ParsedXml image("<image id=\"5\" data=\"" + Base64(file) + "\"/>");
  // The layer is called directly, with the flags of the older layout. These decide that the
  // lower-case element name and the data attribute are understood.
  Layer().OnBuildChild(image.Root(), PictureTest::kOldLayout, 0);
  ASSERT_NE(Layer().GetLastChild()->ObjToImage(), nullptr);
  EXPECT_EQ(StoredFile(*Layer().GetLastChild()->ObjToImage()), file);
}

TEST_F(PictureRecordTest, MetafilesSurviveAWriteAndAReadByteForByte) {
  // The bytes differ in kind but the item type is the same, so the item has to tell the two
  // formats apart from the content.
  for (const std::string& file : {EmfFile(), WmfFile()}) {
    DGMetafile& item = Add<DGMetafile>("MetaFile");
    ASSERT_TRUE(item.SetPictureFile(file));
    const std::string record = Write(item);
    EXPECT_EQ(ContentOf(record, "Data"), Base64(file));
    // The first item stays on the layer here. Read still finds the new one, because it compares
    // the layer's last child before and after the build.
    DGObject* read = Read(record);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->ObjToMetafile()->GetMetafile(), nullptr);
    EXPECT_EQ(StoredFile(*read->ObjToMetafile()), file);
  }
}

TEST_F(PictureRecordTest, DamagedMetafileBytesLoadTheItemAndAreWrittenBack) {
  const std::string damaged = "no metafile";
  DGObject* read = Read("<Shape Type=\"MetaFile\" ID=\"41\"><Data><![CDATA[" + Base64(damaged) + "]]></Data></Shape>");
  ASSERT_NE(read, nullptr);
  // The item exists without a playable metafile, yet it still holds the bytes, as the next check
  // shows.
  EXPECT_EQ(read->ObjToMetafile()->GetMetafile(), nullptr);
  EXPECT_EQ(ContentOf(Write(*read), "Data"), Base64(damaged));
}

TEST_F(PictureRecordTest, OlderLayoutCarriesTheMetafileInAnAttribute) {
  // The older layout had two element names that both become a metafile item. Items pile up on the
  // layer, so the last child is the one just built.
  for (const char* name : {"metafile", "symbol"}) {
    ParsedXml metafile(std::string("<") + name + " id=\"6\" data=\"" + Base64(WmfFile()) + "\"/>");
    Layer().OnBuildChild(metafile.Root(), PictureTest::kOldLayout, 0);
    DGMetafile* item = Layer().GetLastChild()->ObjToMetafile();
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(StoredFile(*item), WmfFile()) << name;
  }
}

TEST_F(PictureRecordTest, MetafileWithoutBytesWritesItsShapeOnly) {
  DGMetafile& item = Add<DGMetafile>("MetaFile");
  // The item was never given a file. Its record must still be complete enough to build the item
  // again.
  const std::string record = Write(item);
  EXPECT_NE(record.find("Type=\"MetaFile\""), std::string::npos);
  EXPECT_EQ(record.find("<Data"), std::string::npos);
  DGObject* read = Read(record);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ObjToMetafile()->GetMetafile(), nullptr);
}

TEST_F(PictureRecordTest, OleObjectsKeepDataExtentAndPictureExactly) {
  // The length is needed because the data starts with a zero byte: without it the string would be
  // empty. The 12 bytes are 00, 01, a space, the seven letters, a space and FF.
  const std::string data("\x00\x01 archive \xFF", 12);
  const std::string picture = PictureFile("image/bmp");
  DGOleObject& object = Add<DGOleObject>("OLE");
  object.SetOleData(data);
  ASSERT_TRUE(object.SetPictureFile(picture));
  // The extent is set as attribute text, the way a reader would do it, and comes back as the pixel
  // width and height.
  object.SetAttribute("X", "640", PictureTest::kCurrent);
  object.SetAttribute("Y", "480", PictureTest::kCurrent);
  const std::string record = Write(object);
  EXPECT_NE(record.find("Type=\"OLE\""), std::string::npos);
  EXPECT_NE(record.find("X=\"640\""), std::string::npos);
  EXPECT_EQ(ContentOf(record, "Data"), Base64(data));
  // The picture goes into "Emf" whatever its format is, here a BMP file, while "Data" holds the
  // embedded object itself.
  EXPECT_EQ(ContentOf(record, "Emf"), Base64(picture));
  Layer().RemoveChild(&object);
  DGObject* read = Read(record);
  ASSERT_NE(read, nullptr);
  const DGOleObject* copy = read->ObjToOle();
  EXPECT_EQ(copy->GetOleData(), data);
  EXPECT_EQ(copy->GetPixelHeight(), 480);
  EXPECT_EQ(StoredFile(*copy), picture);
  EXPECT_EQ(Write(*read), record);
}

TEST_F(PictureRecordTest, OlderLayoutCarriesTheObjectInAttributes) {
  const std::string file = PictureFile("image/png");
  // extent-x and extent-y are the older names for X and Y. Object and picture are both Base64 text
  // in attributes, not in child elements.
  ParsedXml ole("<ole-item id=\"7\" extent-x=\"320\" extent-y=\"240\" data=\"" + Base64("object") + "\" emf=\"" +
                Base64(file) + "\"/>");
  Layer().OnBuildChild(ole.Root(), PictureTest::kOldLayout, 0);
  DGOleObject* object = Layer().GetLastChild()->ObjToOle();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetPixelWidth(), 320);
  EXPECT_EQ(object->GetPixelHeight(), 240);
  EXPECT_EQ(object->GetOleData(), "object");
  EXPECT_EQ(StoredFile(*object), file);
}

TEST_F(PictureRecordTest, OleObjectsWithoutPictureOrDataKeepWhatTheyHave) {
  DGOleObject& noPicture = Add<DGOleObject>("OLE");
  noPicture.SetOleData("object");
  DGOleObject& noData = Add<DGOleObject>("OLE");
  noData.SetPictureFile(PictureFile("image/png"));
  DGOleObject& neither = Add<DGOleObject>("OLE");
  neither.SetAttribute("X", "20", PictureTest::kCurrent);
  // The three objects have data only, a picture only, and neither. The last has just a width of
  // 20, which must survive without any content element.
  for (DGOleObject* object : {&noPicture, &noData, &neither}) {
    const std::string record = Write(*object);
    // The expected values are taken before RemoveChild below, so that nothing is asked of the
    // object once it has left the layer.
    const std::string data = object->GetOleData(), file = StoredFile(*object);
    const int width = object->GetPixelWidth();
    EXPECT_NE(record.find("Type=\"OLE\""), std::string::npos) << record;
    // The element has to be there exactly when there are bytes for it: an empty one fails this
    // just as a missing one does.
    EXPECT_EQ(record.find("<Data") != std::string::npos, !data.empty()) << record;
    EXPECT_EQ(record.find("<Emf") != std::string::npos, !file.empty()) << record;
    Layer().RemoveChild(object);
    DGObject* read = Read(record);
    ASSERT_NE(read, nullptr) << record;
    const DGOleObject* copy = read->ObjToOle();
    ASSERT_NE(copy, nullptr) << record;
    EXPECT_EQ(copy->GetOleData(), data);
    EXPECT_EQ(StoredFile(*copy), file);
    EXPECT_EQ(copy->GetPixelWidth(), width);
    EXPECT_EQ(Write(*read), record);
  }
}

}  // namespace
