// Library files written and read back: names, prompts, item texts and
// icons; the older layouts; thumbnail archives and symbol files.
#include <cstdlib>
#include <fstream>

#include "base/Base64Util.h"
#include "model/library/LibraryFile.h"
#include "model/library/SymbolFile.h"
#include "model/library/SymbolPictureIcon.h"
#include "model/library/ThumbnailArchive.h"
#include "model/library/tests/SampleLibrary.h"
#include "model/render/imaging/ImageUtil.h"

using namespace Gdiplus;

namespace {

// Returns the pixel as one number, alpha highest, so opaque blue is 0xFF0000FF. A failed read is
// recorded as a test failure but does not stop the test.
ARGB PixelAt(Bitmap& bitmap, int x, int y) {
  Color color;
  EXPECT_EQ(bitmap.GetPixel(x, y, &color), Ok);
  return color.GetValue();
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. The
// pointer can therefore still be null, and tests assert on it before using it.
std::unique_ptr<SymbolLibrary> Read(const std::wstring& path) {
  std::string error;
  std::unique_ptr<SymbolLibrary> library = ReadLibraryFile(path, "", error);
  EXPECT_NE(library, nullptr) << error;
  return library;
}

// Lowest byte first, as the archive stores its counts and lengths: 3 becomes 03 00 00 00.
std::string LittleEndian32(uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(char(value >> (8 * i) & 0xFF));
  return bytes;
}

// The temporary icon lives until the whole expression is done, so the raw pointer stays valid
// while the picture is being saved.
std::string PngBytes(int width, int height, Color color) {
  return ImageUtil::SaveImageToBytes(FilledIcon(width, height, color).get(), "image/png");
}

using LibraryFileTest = LibraryFolder;

// Symbols are compared whole, icons by one pixel each. Saving the library just read and comparing
// the two files then covers what the single pixel leaves open, and shows that reading loses
// nothing the writer stores.
TEST_F(LibraryFileTest, ALibraryReadsBackEqualAndSavesAgainByteForByte) {
  const SymbolLibrary written = SampleLibrary();
  std::string error;
  ASSERT_TRUE(WriteLibraryFile(File("first.dgt"), written, error)) << error;
  const std::unique_ptr<SymbolLibrary> read = Read(File("first.dgt"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->name, written.name);
  EXPECT_EQ(read->nameU, written.nameU);
  EXPECT_EQ(read->symbols, written.symbols);
  // Must hold before the loop, which indexes both lists with the same number.
  ASSERT_EQ(read->icons.size(), written.icons.size());
  for (size_t i = 0; i < read->icons.size(); ++i)
    EXPECT_EQ(PixelAt(*read->icons[i], 10, 10), PixelAt(*written.icons[i], 10, 10)) << i;
  ASSERT_TRUE(WriteLibraryFile(File("second.dgt"), *read, error)) << error;
  EXPECT_EQ(Bytes(File("second.dgt")), Bytes(File("first.dgt")));
}

TEST_F(LibraryFileTest, TheFileIsWellFormedXmlWithItsRootAttributesInOrder) {
  std::string error;
  ASSERT_TRUE(WriteLibraryFile(File("flow.dgt"), SampleLibrary(), error)) << error;
  const std::string text = Bytes(File("flow.dgt"));
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>", 0), 0u);
  EXPECT_NE(text.find("<Template Name=\"Fluss – Ablauf\" NameU=\"Flowchart ✓\" Version=\"7.9\">"), std::string::npos);
  // The prompt contains a double quote, so its value stands in single quotes. The line break has
  // to be written as character references, because an XML parser turns raw line breaks in
  // attribute values into spaces.
  EXPECT_NE(
      text.find("<Item Name=\"Форма Rectangle 0\" NameU=\"RectangleU\" Prompt='提示 0 &lt;&amp;\"&#x0D;&#x0A;&gt;'"),
      std::string::npos)
      << "line breaks in attributes as character references";
  // A shell reports failure for a command it cannot find. Skipping only here means the text checks
  // above have already run on machines without the tool.
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  // The path is quoted for the shell, so spaces in the folder name do not split it into several
  // arguments.
  EXPECT_EQ(std::system(("xmllint --noout '" + Platform::WideToUtf8(File("flow.dgt")) + "'").c_str()), 0);
}

TEST_F(LibraryFileTest, EveryPreviewEntryIsA64By64Png) {
  SymbolLibrary library = SampleLibrary();
  // Two icons that are neither 64 wide nor square, so that saving has to scale them.
  library.icons.push_back(FilledIcon(32, 48, Color(255, 255, 0, 0)));
  library.icons.push_back(FilledIcon(200, 100, Color(255, 0, 0, 255)));
  const std::string text = ImageUtil::SaveImageListToString(library.icons);
  size_t entries = 0;
  // Base64 text contains no semicolon, so splitting there is unambiguous. Text after the last
  // semicolon is not counted, so the count matches the icons only if the last entry is closed by
  // one as well.
  for (size_t at = 0, end; (end = text.find(';', at)) != std::string::npos; at = end + 1, ++entries) {
    const std::string png = Base64Util::Decode(text.data() + at, int(end - at));
    // The first byte of a PNG file is not a letter; the name stands in bytes 1 to 3.
    ASSERT_EQ(png.substr(1, 3), "PNG") << entries;
    const std::unique_ptr<Bitmap> icon = ImageUtil::LoadListIcon(png);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetWidth(), 64u);
    EXPECT_EQ(icon->GetHeight(), 64u);
  }
  EXPECT_EQ(entries, library.icons.size());
  ImageList read;
  ImageUtil::LoadImageListFromString(read, text.c_str());
  ASSERT_EQ(read.size(), library.icons.size());
  // The last icon was 200 x 100. Had its proportions been kept, it would fill only 64 x 32 of the
  // tile and could not reach both the top and the bottom; blue in the bottom right corner fits the
  // stretching.
  EXPECT_EQ(PixelAt(*read.back(), 63, 63), 0xFF0000FFu) << "stretched over the whole tile";
}

TEST_F(LibraryFileTest, OlderLayoutsAndLowerCaseNamesAreRead) {
  const std::string png = PngBytes(64, 64, Color(255, 1, 2, 3));
  const std::string icons = Base64Util::Encode(png.data(), int(png.size()));
  // The first item has its name and prompt as child elements and its shape as a real element; the
  // second has attributes and a shape inside a comment. The icons stand in an imagelist element
  // instead of Preview.
  Write(File("old.dgt"),
        "<template name=\"Alt\"><items>"
        "<Item><prompt>Tip</prompt><name>Box</name><Shape NameU=\"BoxU\" A=\"1\"><C/></Shape></Item>"
        "<Item Name=\"N\" PromptU=\"\" Prompt=\"P\"><!--<Shape/>--></Item>"
        "</items><imagelist>" +
            icons + ";" + icons + "</imagelist></template>");
  const std::unique_ptr<SymbolLibrary> library = Read(File("old.dgt"));
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->name, "Alt");
  EXPECT_EQ(library->nameU, "Alt");
  // The fallbacks differ by field. The first symbol takes BoxU from its shape's NameU, while the
  // second, with none anywhere, stays empty, although the library itself falls back to its Name.
  // The prompt fills both prompt fields when the universal one is absent or empty.
  const std::vector<SymbolRecord> expected = {
      {"Box", "BoxU", "Tip", "Tip", "<Shape NameU=\"BoxU\" A=\"1\"><C/></Shape>"}, {"N", "", "P", "P", "<Shape/>"}};
  EXPECT_EQ(library->symbols, expected);
  EXPECT_EQ(library->icons.size(), 2u);
}

// A library without any icons still opens and has its name, but its symbol list is empty, even
// though the item here is well formed. Test files that need symbols must therefore carry at least
// one icon.
TEST_F(LibraryFileTest, WithoutIconsTheSymbolsAreNotRead) {
  Write(File("bare.dgt"), "<Template Name=\"Bare\"><Items><Item Name=\"A\"><!--<Shape/>--></Item></Items></Template>");
  const std::unique_ptr<SymbolLibrary> library = Read(File("bare.dgt"));
  ASSERT_NE(library, nullptr);
  EXPECT_TRUE(library->symbols.empty());
  EXPECT_EQ(Read(File("bare.dgt"))->name, "Bare");
}

// Of the three counted entries, the second has length 0 and adds nothing to the list, so blue
// lands at index 1 instead of 2. An icon's index is thus not always its entry's position in the
// archive.
TEST_F(LibraryFileTest, AThumbnailArchiveEntryOfLengthZeroShiftsTheLaterIcons) {
  const std::string red = PngBytes(64, 64, Color(255, 255, 0, 0)), blue = PngBytes(16, 16, Color(255, 0, 0, 255));
  Write(File("thumbs.dgl"), LittleEndian32(3) + LittleEndian32(uint32_t(red.size())) + red + LittleEndian32(0) +
                                LittleEndian32(uint32_t(blue.size())) + blue);
  ImageList icons;
  std::string error;
  ASSERT_TRUE(ReadThumbnailArchive(File("thumbs.dgl"), icons, error)) << error;
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(PixelAt(*icons[1], 1, 1), 0xFF0000FFu);
  // A file that is not there is a failure with its name in the message, while damaged contents are
  // not.
  EXPECT_FALSE(ReadThumbnailArchive(File("missing.dgl"), icons, error));
  EXPECT_NE(error.find("missing.dgl"), std::string::npos);
}

using LibraryArchiveTest = ProgramLibraryFolder;

// The archive may be named by a Preview or an imagelist attribute, with backslashes or slashes.
// The leading separator does not make the path absolute: it is resolved below the program folder,
// which the fixture provides.
TEST_F(LibraryArchiveTest, AnArchiveNamedByTheLibraryIsReadUnderTheProgramFolder) {
  const std::string red = PngBytes(64, 64, Color(255, 255, 0, 0));
  std::filesystem::create_directories(folder / "library" / "thum");
  Write(File("library/thum/Flow.dgl"),
        LittleEndian32(2) + LittleEndian32(uint32_t(red.size())) + red + LittleEndian32(uint32_t(red.size())) + red);
  const std::string items =
      "<Items><Item Name=\"a\"><!--<Shape/>--></Item><Item Name=\"b\"><!--<Shape/>--></Item></Items>";
  for (const char* reference : {"Preview=\"\\library\\thum\\Flow.dgl\"", "imagelist=\"/library/thum/Flow.dgl\""}) {
    Write(File("flow.dgt"), std::string("<Template Name=\"F\" ") + reference + ">" + items + "</Template>");
    const std::unique_ptr<SymbolLibrary> library = Read(File("flow.dgt"));
    ASSERT_NE(library, nullptr) << reference;
    EXPECT_EQ(library->icons.size(), 2u) << reference;
    EXPECT_EQ(library->symbols.size(), 2u) << reference;
    // The icons can also be read on their own from the library file, and follow the same reference
    // to the archive.
    ImageList icons;
    std::string error;
    EXPECT_TRUE(ReadLibraryIcons(File("flow.dgt"), icons, error)) << error;
    EXPECT_EQ(icons.size(), 2u);
  }
}

// A missing archive fails the whole library instead of opening it without icons. The message gives
// the path with forward slashes, although the file spells it with backslashes.
TEST_F(LibraryArchiveTest, ALibraryNamingAMissingArchiveFailsWithTheArchivesName) {
  Write(File("ref.dgt"), "<Template Name=\"R\" Preview=\"\\library\\thum\\none.dgl\"><Items/></Template>");
  std::string error;
  EXPECT_EQ(ReadLibraryFile(File("ref.dgt"), "", error), nullptr);
  EXPECT_NE(error.find("library/thum/none.dgl"), std::string::npos) << error;
  ImageList icons;
  EXPECT_FALSE(ReadLibraryIcons(File("ref.dgt"), icons, error));
}

TEST_F(LibraryFileTest, AFailedSaveKeepsWhatWasThereAndNamesTheFile) {
  // A folder in the library's place cannot be replaced by a file, whoever
  // runs the test.
  std::filesystem::create_directories(folder / "kept.dgt" / "inside");
  std::string error;
  EXPECT_FALSE(WriteLibraryFile(File("kept.dgt"), SampleLibrary(), error));
  EXPECT_NE(error.find("kept.dgt\": "), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "kept.dgt" / "inside"));
  // The iterator does not descend, so the one entry counted is kept.dgt itself; a temporary file
  // left beside it would make the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no scratch file left";
}

TEST_F(LibraryFileTest, AnExportedSymbolHasItsTextAndAWhiteBackedBmpBeside) {
  struct Case {
    std::string file;
    std::string icon;
  };
  // The extension .dge is replaced by .bmp, while another one is kept and .bmp added after it:
  // box.txt gives box.txt.bmp.
  const Case cases[] = {{"box.dge", "box.bmp"}, {"box.txt", "box.txt.bmp"}};
  const SymbolLibrary library = SampleLibrary();
  for (const Case& at : cases) {
    std::string error;
    ASSERT_TRUE(WriteSymbolFile(File(at.file), library.symbols[0], *library.icons[0], error)) << error;
    // The symbol file is the item text alone, byte for byte, with nothing put before or after it.
    EXPECT_EQ(Bytes(File(at.file)), library.symbols[0].xml);
    EXPECT_EQ(Bytes(File(at.icon)).substr(0, 2), "BM") << at.icon;
  }
}

TEST_F(LibraryFileTest, ASymbolFileIsReadUpToItsFirstZeroByte) {
  const struct {
    std::string content;
    // The length 9 counts four characters, the zero byte and four more; without it the string
    // itself would already end at the zero, and the case would test nothing.
    std::string text;
  } cases[] = {{"<Shape ID=\"1\"/>", "<Shape ID=\"1\"/>"}, {std::string("<A/>\0<B/>", 9), "<A/>"}, {"", ""}};
  for (const auto& c : cases) {
    // The temporary stream is closed at the end of the statement, so the content is on file before
    // it is read back.
    std::ofstream(folder / "symbol.dge", std::ios::binary) << c.content;
    EXPECT_EQ(ReadSymbolText(File("symbol.dge")), c.text);
  }
  // A missing file, a folder and an empty file all give an empty text, so a caller cannot tell
  // them apart by the result.
  EXPECT_EQ(ReadSymbolText(File("missing.dge")), "");
  EXPECT_EQ(ReadSymbolText(Platform::Utf8ToWide(folder.string())), "") << "a folder is no symbol";
}

TEST_F(LibraryFileTest, APictureIconFitsTheSquareOnBlueKeepingItsProportions) {
  const Color red(255, 255, 0, 0);
  const Color blue(255, 108, 143, 190);
  // For each picture one point that must be red and one that must be background. For 200 x 100 the
  // scale is 64 / 200, which gives 64 x 32 with 16 rows free above and below: (10, 32) is red and
  // (32, 10) blue.
  const struct {
    int width;
    int height;
    Point inside;
    Point outside;
  } cases[] = {
      {16, 64, {32, 10}, {10, 32}},    // tall: 16 wide, from x = 24
      {200, 100, {10, 32}, {32, 10}},  // wide: 32 high, from y = 16
      {50, 50, {1, 1}, {-1, -1}},      // square: all of it
  };
  for (const auto& c : cases) {
    Bitmap picture(c.width, c.height, PixelFormat24bppRGB);
    // The temporary Graphics is gone at the end of the statement, so nothing else is drawing on
    // the picture when the icon is made from it.
    Graphics(&picture).Clear(red);
    const std::unique_ptr<Bitmap> icon = MakeSymbolIcon(picture);
    ASSERT_EQ(icon->GetWidth(), 64u);
    ASSERT_EQ(icon->GetHeight(), 64u);
    EXPECT_EQ(PixelAt(*icon, c.inside.X, c.inside.Y), red.GetValue()) << c.width << " x " << c.height;
    // A negative point marks the square picture, which covers the whole icon and leaves no
    // background to look at.
    if (c.outside.X < 0) continue;
    EXPECT_EQ(PixelAt(*icon, c.outside.X, c.outside.Y), blue.GetValue()) << c.width << " x " << c.height;
  }
}

}  // namespace
