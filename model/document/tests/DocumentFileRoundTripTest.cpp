// A document holding every kind of object the model has, saved in each
// file form, read back and saved again: the model reads back equal, and the
// second save writes the same XML bytes as the third (and, for a package,
// the same XML parts).
#include <gtest/gtest.h>

#include "model/document/DocumentFiles.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "model/table/tests/SampleTable.h"

namespace {

using namespace document_file_test;

// The XML entries of a package.
std::map<std::string, std::string> XmlParts(const fs::path& file) {
  std::map<std::string, std::string> parts;
  // The result is keyed by name, so two packages compare equal whatever the order of their
  // entries. Parts with other endings, such as the pictures, are left out.
  for (auto& [name, bytes] : EntryMap(file))
    if (name.ends_with(".xml")) parts[name] = bytes;
  return parts;
}

// The picture file of a picture item with its OLE data; empty for others.
std::string PictureOf(DGItem& item) {
  std::string bytes, extension;
  if (DGImage* image = item.ObjToImage()) image->GetPictureFile(bytes, extension);
  if (DGMetafile* metafile = item.ObjToMetafile()) metafile->GetPictureFile(bytes, extension);
  if (DGOleObject* object = item.ObjToOle()) {
    object->GetPictureFile(bytes, extension);
    bytes += object->GetOleData();
  }
  // The extension goes in front so that equal bytes stored as another picture type still count as
  // different.
  return extension + bytes;
}

::testing::AssertionResult SameItems(DGObject& a, DGObject& b) {
  // The whole trees are compared first; the walk below then steps through both child lists
  // together and looks at what hangs on the items. It ends with the shorter list, so a different
  // number of children is left to this first comparison.
  if (!(a == b)) return ::testing::AssertionFailure() << "object trees differ";
  for (DGObject *x = a.GetFirstChild(), *y = b.GetFirstChild(); x && y; x = x->GetNext(), y = y->GetNext()) {
    DGItem* p = x->ObjToItem();
    DGItem* q = y->ObjToItem();
    if (!p || !q) continue;
    if (p->GetID() != q->GetID()) return ::testing::AssertionFailure() << "IDs differ: " << p->GetID();
    // The first test catches a note on one side only. Past it both sides have one or neither has,
    // which is why checking p alone is enough before q's note is read.
    if ((p->GetComment() != nullptr) != (q->GetComment() != nullptr) ||
        (p->GetComment() && (p->GetComment()->GetText() != q->GetComment()->GetText() ||
                             p->GetComment()->GetWidth() != q->GetComment()->GetWidth())))
      return ::testing::AssertionFailure() << "notes differ on " << p->GetID();
    // Only names are compared, since the paths differ: a document read from a package points at
    // copies of its own, which go when it goes.
    if ((p->GetAttachment() != nullptr) != (q->GetAttachment() != nullptr) ||
        (p->GetAttachment() && p->GetAttachment()->Name != q->GetAttachment()->Name))
      return ::testing::AssertionFailure() << "attachments differ on " << p->GetID();
    if ((p->GetFormat().m_fill.GetTextureBitmap() != nullptr) != (q->GetFormat().m_fill.GetTextureBitmap() != nullptr))
      return ::testing::AssertionFailure() << "fill pictures differ on " << p->GetID();
    if (PictureOf(*p) != PictureOf(*q)) return ::testing::AssertionFailure() << "pictures differ on " << p->GetID();
    if (p->ObjToTable() && q->ObjToTable())
      if (::testing::AssertionResult tables = table_test::SameTables(*p->ObjToTable(), *q->ObjToTable()); !tables)
        return tables << " on " << p->GetID();
    if (::testing::AssertionResult inner = SameItems(*x, *y); !inner) return inner;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameDocuments(DGDocument& a, DGDocument& b) {
  // The page loop at the end indexes both documents with one counter and dereferences the pages
  // unchecked, so the counts must be known to be equal before it.
  if (a.GetPagesCount() != b.GetPagesCount()) return ::testing::AssertionFailure() << "page counts differ";
  if (a.GetDocGuid() != b.GetDocGuid() || a.GetPageNumberStyle() != b.GetPageNumberStyle() ||
      a.GetPageNumberPos() != b.GetPageNumberPos() || a.GetStencils() != b.GetStencils() ||
      a.GetDocConfig().ShowGrid != b.GetDocConfig().ShowGrid ||
      a.GetPrintInfo().m_paperIndex != b.GetPrintInfo().m_paperIndex)
    return ::testing::AssertionFailure() << "document parts differ";
  // Fill pictures never compare equal as formats; their presence does.
  const Theme& s = a.GetTheme();
  const Theme& t = b.GetTheme();
  if (s.GetName() != t.GetName() || !(s.GetThemeColor() == t.GetThemeColor()) ||
      !(s.GetThemeText() == t.GetThemeText()) ||
      (s.GetThemeEffect().RowAt(0).m_fill.GetTextureBitmap() != nullptr) !=
          (t.GetThemeEffect().RowAt(0).m_fill.GetTextureBitmap() != nullptr))
    return ::testing::AssertionFailure() << "themes differ";
  const DGWatermark& v = a.GetWatermark();
  const DGWatermark& w = b.GetWatermark();
  if (v.GetType() != w.GetType() || v.IsGray() != w.IsGray() || v.GetZoom() != w.GetZoom() ||
      (v.GetImage() != nullptr) != (w.GetImage() != nullptr))
    return ::testing::AssertionFailure() << "watermarks differ";
  for (int i = 0; i < a.GetPagesCount(); ++i) {
    DGPage& p = *a.GetPageByIndex(i);
    DGPage& q = *b.GetPageByIndex(i);
    if (p.GetName() != q.GetName() || p.GetConnects() != q.GetConnects())
      return ::testing::AssertionFailure() << "page " << i << " differs";
    if (::testing::AssertionResult items = SameItems(p, q); !items) return items << " on page " << i;
  }
  return ::testing::AssertionSuccess();
}

class DocumentFileRoundTrip : public ::testing::TestWithParam<const char*> {};

// Three documents form a chain: the built one is saved as first, what is read from that is saved
// as second, and what is read from that as third. Neighbours are compared as models. Bytes are
// compared only between second and third, both written by documents that were themselves read from
// a file.
TEST_P(DocumentFileRoundTrip, ReadsBackEqualAndSavesTheSameXml) {
  TestFolder folder;
  const std::string extension = GetParam();
  // A single file holds fill pictures as JPEG, which changes a little with
  // every encoding; only a package keeps their bytes.
  ModifiedDocument original;
  FillDocument(original, folder.Path() / "attached", extension == ".dgdx");
  // Not const, because Save takes the path by reference and can change it, as it does for Visio
  // names.
  std::wstring first = (folder.Path() / ("first" + extension)).wstring();
  ASSERT_TRUE(DocumentFiles::Save(original, first));

  ModifiedDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(DocumentFiles::Open(loaded, first, flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(flags, 0x790u);
  EXPECT_TRUE(SameDocuments(original, loaded));
  // Beside each save, the single file without its preview, which a
  // renderer may draw differently.
  std::wstring second = (folder.Path() / ("second" + extension)).wstring();
  // The side file's name adds a second extension, for instance second.dgxz.dgx or second.dgx.dgx,
  // so it never falls on the file that Save writes next.
  ASSERT_TRUE(loaded.SaveTo(second + L".dgx", true));
  ASSERT_TRUE(DocumentFiles::Save(loaded, second));

  ModifiedDocument reloaded;
  ASSERT_EQ(DocumentFiles::Open(reloaded, second, flags), DocumentLoadResult::kLoaded);
  EXPECT_TRUE(SameDocuments(loaded, reloaded));
  std::wstring third = (folder.Path() / ("third" + extension)).wstring();
  ASSERT_TRUE(reloaded.SaveTo(third + L".dgx", true));
  ASSERT_TRUE(DocumentFiles::Save(reloaded, third));
  if (extension == ".dgdx") {
    EXPECT_EQ(XmlParts(third), XmlParts(second));
  } else {
    EXPECT_EQ(TestFolder::Read(third + L".dgx"), TestFolder::Read(second + L".dgx"));
  }
}

// Each extension becomes a test of its own, numbered in this order from 0, so the index 1 in a
// failing test's name means .dgx.
INSTANTIATE_TEST_SUITE_P(EveryForm, DocumentFileRoundTrip, ::testing::Values(".dgdx", ".dgx", ".dgxz"));

// The attachments, the fill picture and the picture items come back with
// their content, from files that go with the document.
TEST(DocumentFileRoundTripContent, PackageMediaComeBackWithTheirBytes) {
  TestFolder folder;
  DGDocument original;
  FillDocument(original, folder.Path() / "attached");
  const fs::path file = folder.Path() / "media.dgdx";
  ASSERT_TRUE(original.SaveToZEV(file.wstring(), true));
  std::vector<std::wstring> copies;
  {
    // The block's end destroys the loaded document; only then can the last loop see whether its
    // attachment copies are gone.
    DGDocument loaded;
    unsigned flags = 0;
    ASSERT_EQ(loaded.LoadPackage(file.wstring(), flags), DocumentLoadResult::kLoaded);
    DGLayer& first = UserLayer(*loaded.GetPageByIndex(0));
    DGLayer& second = UserLayer(*loaded.GetPageByIndex(1));
    // FillDocument adds the attached rectangle to the first page's layer last, and starts the
    // second page's layer with the shape and the ellipse; these lookups depend on that order.
    DGItem* attached = first.GetLastChild()->ObjToItem();
    DGItem* again = second.GetFirstChild()->ObjToItem();
    DGItem* lookalike = second.GetFirstChild()->GetNext()->ObjToItem();
    ASSERT_TRUE(attached->GetAttachment() && again->GetAttachment() && lookalike->GetAttachment());
    EXPECT_EQ(attached->GetAttachment()->Name, L"notes.txt");
    EXPECT_EQ(TestFolder::Read(attached->GetAttachment()->Path), "first attachment");
    EXPECT_EQ(TestFolder::Read(again->GetAttachment()->Path), "second attachment");
    // This attachment is named image1.png like a picture's media file, and must come back as the
    // text written to it.
    EXPECT_EQ(TestFolder::Read(lookalike->GetAttachment()->Path), "not a picture");
    Gdiplus::Bitmap* picture = attached->GetFormat().m_fill.GetTextureBitmap();
    ASSERT_NE(picture, nullptr);
    Gdiplus::Color pixel;
    picture->GetPixel(0, 0, &pixel);
    // Picture gives columns 0 and 1 the tint, so pixel (0, 0) shows it: here the default,
    // 0xFF3366CC. The watermark and the theme use tints of their own, so a mix-up between the
    // three pictures would show.
    EXPECT_EQ(pixel.GetValue(), 0xFF3366CCu);
    EXPECT_NE(again->GetFormat().m_fill.GetTextureBitmap(), nullptr);
    ASSERT_NE(loaded.GetWatermark().GetImage(), nullptr);
    loaded.GetWatermark().GetImage()->GetPixel(0, 0, &pixel);
    EXPECT_EQ(pixel.GetValue(), 0xFF102030u);
    Gdiplus::Bitmap* themePicture = loaded.GetTheme().GetThemeEffect().RowAt(0).m_fill.GetTextureBitmap();
    ASSERT_NE(themePicture, nullptr) << "the theme's fill picture";
    themePicture->GetPixel(0, 0, &pixel);
    EXPECT_EQ(pixel.GetValue(), 0xFF884422u);
    std::vector<std::string> pictures;
    // AddPictureItems appends its four items after the lookalike: two images of one PNG, a
    // metafile and the embedded object, in the order of the expected list.
    for (DGObject* item = lookalike->GetNext(); item; item = item->GetNext())
      pictures.push_back(PictureOf(*item->ObjToItem()));
    const std::string png = PictureTest::PictureFile("image/png");
    // The length 15 is passed because the data begins with a zero byte, at which a plain C string
    // would end: 1 zero byte, 13 characters of text and 1 byte 0xFF.
    EXPECT_EQ(pictures, (std::vector<std::string>{"png" + png, "png" + png, "emf" + PictureTest::EmfFile(),
                                                  "bmp" + PictureTest::PictureFile("image/bmp", 3, 2, 0xFF20A040) +
                                                      std::string("\x00stored object\xFF", 15)}));
    for (DGItem* item : {attached, again, lookalike}) copies.push_back(item->GetAttachment()->Path);
  }
  for (const std::wstring& copy : copies) EXPECT_FALSE(fs::exists(copy)) << "deleted with the document";
}

}  // namespace
