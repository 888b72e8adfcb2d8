// The metafile item: the metafile it keeps (bytes exactly as read), its
// copies, the undo exchange and the file it writes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "model/picture/DGMetafile.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/testing/TestFolder.h"

using Gdiplus::Metafile;
using PictureTest::EmfFile;
using PictureTest::WmfFile;

namespace {

class MetafileTest : public PictureTest::PictureTestPage {
 protected:
  DGMetafile& AddMetafile() { return AddPlaced<DGMetafile>("MetaFile", 100, 50); }
};

// The result of GetPictureFile is left aside, since bytes may be kept without a readable picture.
// The strings start empty, so an item that holds nothing gives an empty string.
std::string StoredBytes(const DGMetafile& item) {
  std::string bytes, extension;
  item.GetPictureFile(bytes, extension);
  return bytes;
}

// Starts from the undefined format, so a missing metafile matches neither EMF nor WMF in a
// comparison instead of crashing the test.
Gdiplus::GUID RawFormat(const Metafile* metafile) {
  Gdiplus::GUID format = Gdiplus::ImageFormatUndefined;
  if (metafile) metafile->GetRawFormat(&format);
  return format;
}

TEST_F(MetafileTest, FilesAreKeptExactlyAsRead) {
  const struct {
    std::string bytes;
    const Gdiplus::GUID* format;
    const char* extension;
  } cases[] = {{EmfFile(), &Gdiplus::ImageFormatEMF, "emf"}, {WmfFile(), &Gdiplus::ImageFormatWMF, "wmf"}};
  for (const auto& c : cases) {
    DGMetafile& item = AddMetafile();
    ASSERT_TRUE(item.SetPictureFile(c.bytes)) << c.extension;
    // A WMF read from a file stays a WMF. Only one handed over as an object through SetMetafile is
    // converted, as a later test shows.
    EXPECT_EQ(RawFormat(item.GetMetafile()), *c.format) << c.extension;
    std::string bytes, extension;
    ASSERT_TRUE(item.GetPictureFile(bytes, extension));
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(extension, c.extension);
  }
}

TEST_F(MetafileTest, BytesThatAreNoMetafileAreKeptWithoutPicture) {
  DGMetafile& item = AddMetafile();
  const std::string damaged = "not a metafile at all";
  // False only says that nothing can be shown. The bytes are kept all the same, so saving the
  // document again does not lose them.
  EXPECT_FALSE(item.SetPictureFile(damaged));
  EXPECT_EQ(item.GetMetafile(), nullptr);
  EXPECT_EQ(StoredBytes(item), damaged);
  // Empty bytes replace the damaged ones, so a failed call can still change what the item stores.
  EXPECT_FALSE(item.SetPictureFile(""));
  EXPECT_EQ(StoredBytes(item), "");
}

TEST_F(MetafileTest, SetMetafileTakesOverReadableMetafilesOnly) {
  DGMetafile& item = AddMetafile();
  const std::string emf = EmfFile();
  auto* metafile = new Metafile(reinterpret_cast<const Gdiplus::BYTE*>(emf.data()), emf.size());
  item.SetMetafile(metafile);
  EXPECT_EQ(item.GetMetafile(), metafile);
  // Neither null nor the metafile already held changes anything; the second must not release the
  // object it is about to keep.
  item.SetMetafile(nullptr);
  item.SetMetafile(metafile);
  EXPECT_EQ(item.GetMetafile(), metafile);
  const std::string garbage = "garbage";
  // An unreadable metafile is not ignored like null: it takes the place of the good one, and the
  // item ends up with no metafile.
  item.SetMetafile(new Metafile(reinterpret_cast<const Gdiplus::BYTE*>(garbage.data()), garbage.size()));
  EXPECT_EQ(item.GetMetafile(), nullptr);
}

TEST_F(MetafileTest, AssignCopiesSharesOrLeavesTheMetafileByTheFlags) {
  DGMetafile& source = AddMetafile();
  source.SetPictureFile(EmfFile());
  const struct {
    int flags;
    bool shared;
    bool has;
  } cases[] = {{0, true, true}, {DGMetafile::kCopyPicture, false, true}, {DGMetafile::kCopyNoPicture, false, false}};
  for (const auto& c : cases) {
    std::unique_ptr<DGObject> copy(source.Clone(c.flags));
    const DGMetafile* item = copy->ObjToMetafile();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetMetafile() == source.GetMetafile(), c.shared) << c.flags;
    // The file bytes go with the picture: shared and deep copies both give the EMF file, and a
    // copy made without the picture gives no bytes.
    EXPECT_EQ(StoredBytes(*item), c.has ? EmfFile() : "") << c.flags;
  }
  DGMetafile& empty = AddMetafile();
  DGMetafile& target = AddMetafile();
  target.SetPictureFile(EmfFile());
  // A deep copy from an empty metafile item clears the target, whereas an image keeps its picture
  // in the same situation.
  target.Assign(empty, DGMetafile::kCopyPicture);
  EXPECT_EQ(target.GetMetafile(), nullptr) << "a deep copy of nothing leaves nothing";
  target.SetPictureFile(EmfFile());
  target.Assign(Add<DGShape>("Shape"), DGMetafile::kCopyPicture);
  EXPECT_NE(target.GetMetafile(), nullptr) << "another kind changes nothing";
}

TEST_F(MetafileTest, UndoExchangeMovesTheMetafile) {
  DGMetafile& item = AddMetafile();
  item.SetPictureFile(WmfFile());
  Metafile* metafile = item.GetMetafile();
  // The backup is made without the metafile, so the pointer it holds after GetUndoImage can only
  // have been moved over from the item, which is left with null.
  std::unique_ptr<DGObject> backup(item.Clone(DGMetafile::kCopyNoPicture));
  auto* saved = backup->ObjToMetafile();
  saved->GetUndoImage(&item);
  EXPECT_EQ(saved->GetMetafile(), metafile);
  EXPECT_EQ(item.GetMetafile(), nullptr);
}

TEST_F(MetafileTest, SaveToFileWritesTheMetafilesOwnBytes) {
  TestFolder folder;
  const std::wstring path = (folder.Path() / "drawing").wstring();
  DGMetafile& item = AddMetafile();
  std::wstring extension = L"unchanged";
  EXPECT_FALSE(item.SaveToFile(path, extension));
  EXPECT_EQ(extension, L"unchanged");
  // A default constructed metafile was not read from a file, so there are no original bytes to
  // write back and it is saved in EMF form.
  item.SetMetafile(new Metafile);
  ASSERT_TRUE(item.SaveToFile(path, extension)) << "a recording is written as EMF";
  EXPECT_EQ(extension, L"emf");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "drawing.emf"));

  // Now the item has file bytes of its own, and both the extension and the content have to follow
  // them instead of the EMF saved before.
  item.SetPictureFile(WmfFile());
  ASSERT_TRUE(item.SaveToFile(path, extension));
  EXPECT_EQ(extension, L"wmf");
  std::ifstream file(folder.Path() / "drawing.wmf", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), WmfFile());
}

Gdiplus::ARGB PixelAt(Gdiplus::Bitmap& bitmap, int x, int y) {
  Gdiplus::Color color;
  bitmap.GetPixel(x, y, &color);
  return color.GetValue();
}

// The five numbers are the left, top, right and bottom of the placeable header and its units per
// inch: 1000 / 1000 is 1 inch and 500 / 1000 half an inch, which at 96 dots per inch gives the
// size checked below.
TEST_F(MetafileTest, WindowsMetafilesHandedOverBecomeEnhancedOnes) {
  // 1 by 0.5 inch: 96 by 48 pixels.
  const std::vector<Gdiplus::BYTE> wmf =
      MetafileBytes::RedLeftHalfWmf().Bytes(std::array<int16_t, 5>{0, 0, 1000, 500, 1000});
  DGMetafile& item = AddMetafile();
  item.SetMetafile(new Metafile(wmf.data(), wmf.size()));
  Metafile* converted = item.GetMetafile();
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(RawFormat(converted), Gdiplus::ImageFormatEMF);
  EXPECT_EQ(converted->GetWidth(), 96u);
  EXPECT_EQ(converted->GetHeight(), 48u);

  // Draws the converted metafile at its own size on white. The red half ends at x = 48, so 20 and
  // 44 have to be red and 52 still white; a wrong scale or origin in the conversion would move
  // that edge.
  Gdiplus::Bitmap canvas(96, 48, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&canvas);
  g.Clear(Gdiplus::Color(0xFFFFFFFF));
  ASSERT_EQ(g.DrawImage(converted, Gdiplus::RectF(0, 0, 96, 48)), Gdiplus::Ok);
  EXPECT_EQ(PixelAt(canvas, 20, 24), 0xFFFF0000);
  EXPECT_EQ(PixelAt(canvas, 44, 24), 0xFFFF0000);
  EXPECT_EQ(PixelAt(canvas, 52, 24), 0xFFFFFFFF);

  TestFolder folder;
  std::wstring extension;
  ASSERT_TRUE(item.SaveToFile((folder.Path() / "pasted").wstring(), extension));
  EXPECT_EQ(extension, L"emf") << "the item keeps the converted form";
}

TEST_F(MetafileTest, SectionsDecideHitsLikeImages) {
  DGMetafile& item = AddMetafile();
  // Without sections the whole box is hit. The same point (90, 40) misses at the end, once the
  // triangle with x + y below 50 has taken over.
  EXPECT_TRUE(item.IsPtOnObj(Gdiplus::PointF(90, 40), false));
  auto* section = new DGPathSegList(&item);
  item.AddPathSegList(section);
  section->MoveTo(Gdiplus::PointF(0, 0), true);
  section->LineTo(Gdiplus::PointF(50, 0), true);
  section->LineTo(Gdiplus::PointF(0, 50), true);
  section->SetMaster(&item);
  EXPECT_TRUE(item.IsPtOnObj(Gdiplus::PointF(10, 10), false));
  EXPECT_FALSE(item.IsPtOnObj(Gdiplus::PointF(90, 40), false));
}

}  // namespace
