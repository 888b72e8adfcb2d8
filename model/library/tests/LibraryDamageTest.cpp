// Damaged library files and thumbnail archives open what they can or fail
// with a message, never crashing or allocating out of proportion.
#include <random>

#include "base/Base64Util.h"
#include "model/library/LibraryFile.h"
#include "model/library/ThumbnailArchive.h"
#include "model/library/tests/SampleLibrary.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/testing/DamagedBytes.h"

namespace {

using LibraryDamageTest = LibraryFolder;

// Writes the number lowest byte first, whatever the byte order of the machine, which is how the
// archive tests here spell counts and lengths: 0x7FFFFFFF becomes FF FF FF 7F.
std::string ArchiveNumber(uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(char(value >> (8 * i) & 0xFF));
  return bytes;
}

// The start of a PNG file declaring a picture of that size.
std::string DeclaredPng(uint32_t width, uint32_t height) {
  // The length 16 is passed because the literal holds zero bytes; without it the string would end
  // at the first of them, before IHDR.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores each side highest byte first, the reverse of ArchiveNumber: 30000 is 0x7530 and
  // goes out as 00 00 75 30.
  for (uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char(side >> shift & 0xFF));
  // Five bytes complete the header: 8 bits a channel, colour with alpha, and zeros for the three
  // remaining settings. Four zero bytes stand where the checksum goes, and no picture data
  // follows, so the result is 33 bytes whatever size it declares.
  return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// Gives one icon as it stands in a preview list, but without the closing semicolon, so that each
// case can choose its own separators.
std::string IconText() {
  const std::unique_ptr<Gdiplus::Bitmap> icon = FilledIcon(64, 64, Gdiplus::Color(255, 9, 9, 9));
  const std::string png = ImageUtil::SaveImageToBytes(icon.get(), "image/png");
  return Base64Util::Encode(png.data(), int(png.size()));
}

TEST_F(LibraryDamageTest, UnreadableFilesFailWithTheFileAndTheReason) {
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"malformed", "<Template Name=\"x\"><Items><Item Name=\"a\"></Items>", "line"},
      {"no root", "<Library Name=\"x\"/>", "Template"},
      {"empty", "", "line"},
  };
  for (const Case& bad : cases) {
    Write(File("bad.dgt"), bad.text);
    // A fresh string for each case, so that a message left by the case before cannot satisfy the
    // checks.
    std::string error;
    EXPECT_EQ(ReadLibraryFile(File("bad.dgt"), "", error), nullptr) << bad.what;
    EXPECT_NE(error.find("bad.dgt"), std::string::npos) << bad.what << ": " << error;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << bad.what << ": " << error;
  }
}

// Icons are taken in order up to the first that cannot be read, and good ones after it are
// dropped: good, broken, good gives 1. The symbols are unaffected, so the library still opens with
// both items.
TEST_F(LibraryDamageTest, BrokenOrOversizedIconsEndTheIconsButKeepTheFile) {
  const std::string good = IconText();
  const std::string huge = DeclaredPng(30000, 30000);
  const std::string hugeText = Base64Util::Encode(huge.data(), int(huge.size()));
  struct Case {
    const char* what;
    std::string preview;
    size_t icons;
  };
  // Cutting the text to 40 base64 characters leaves 30 bytes, which ends before the 33 bytes of
  // PNG signature and header chunk are complete. The last case shows that the final entry counts
  // even without a semicolon after it.
  const Case cases[] = {
      {"broken base64", good + ";%%%not base64%%%;" + good + ";", 1},
      {"truncated picture", good + ";" + good.substr(0, 40) + ";", 1},
      {"30000 x 30000 picture", good + ";" + hugeText + ";" + good, 1},
      {"no separator at the end", good + ";" + good, 2},
  };
  for (const Case& bad : cases) {
    Write(File("icons.dgt"),
          "<Template Name=\"I\"><Items><Item Name=\"a\"><!--<Shape/>--></Item>"
          "<Item Name=\"b\"><!--not an item at all--></Item></Items><Preview><![CDATA[" +
              bad.preview + "]]></Preview></Template>");
    std::string error;
    const std::unique_ptr<SymbolLibrary> library = ReadLibraryFile(File("icons.dgt"), "", error);
    ASSERT_NE(library, nullptr) << bad.what << ": " << error;
    EXPECT_EQ(library->icons.size(), bad.icons) << bad.what;
    // Asserted rather than expected, because the next line indexes the second symbol.
    ASSERT_EQ(library->symbols.size(), 2u) << bad.what;
    EXPECT_EQ(library->symbols[1].xml, "not an item at all");
  }
  // The same 33 bytes go straight to the icon loader. At four bytes a pixel the declared picture
  // would need 3.6 billion bytes, so it has to be refused by its declared size or its missing
  // data.
  EXPECT_EQ(ImageUtil::LoadListIcon(huge), nullptr);
}

TEST_F(LibraryDamageTest, ASymbolTextThatBuildsNoItemIsKeptAndBuildsNothing) {
  PageWithLayer page;
  // Three kinds of failure: text that is no XML, a tag cut off, and well-formed XML whose element
  // is no known item.
  for (const char* text : {"not an item at all", "<Shape", "<Nothing/>"})
    EXPECT_EQ(DGItem::FromString(&page.Page(), text, 0, ""), nullptr) << text;
}

// One icon is enough for all the symbols to be read; the two counts need not agree. The last name,
// s99999, shows that the order is kept up to the end.
TEST_F(LibraryDamageTest, AHundredThousandItemsAllOpen) {
  std::string items;
  for (int i = 0; i < 100000; ++i) items += "<Item Name=\"s" + std::to_string(i) + "\"><!--<Shape/>--></Item>";
  Write(File("many.dgt"), "<Template Name=\"M\"><Items>" + items + "</Items><Preview><![CDATA[" + IconText() +
                              ";]]></Preview></Template>");
  std::string error;
  const std::unique_ptr<SymbolLibrary> library = ReadLibraryFile(File("many.dgt"), "", error);
  ASSERT_NE(library, nullptr) << error;
  EXPECT_EQ(library->symbols.size(), 100000u);
  EXPECT_EQ(library->symbols.back().name, "s99999");
}

// An archive is a count, then for each entry a length and that many bytes of PNG. Reading ends
// quietly where the file does, so the call succeeds and returns the icons found so far.
TEST_F(LibraryDamageTest, ArchiveCountsAndLengthsBeyondTheFileStopReading) {
  const std::string png = Base64Util::Decode(IconText().data(), int(IconText().size()));
  const std::string entry = ArchiveNumber(uint32_t(png.size())) + png;
  struct Case {
    const char* what;
    std::string bytes;
    size_t icons;
  };
  // The count only limits the loop: 0x7FFFFFFF over one entry gives 1 icon, and 0xFFFFFFFF over
  // two gives 2. An entry that fits but is no picture, like the three bytes "abc", is passed over
  // and the next one is still read, unlike in the preview text, where it ends the icons.
  const Case cases[] = {
      {"count of 2^31", ArchiveNumber(0x7FFFFFFF) + entry, 1},
      {"negative count", ArchiveNumber(0xFFFFFFFF) + entry + entry, 2},
      {"length of 4 GB", ArchiveNumber(2) + entry + ArchiveNumber(0xFFFFFFF0) + png, 1},
      {"length one past the end", ArchiveNumber(1) + ArchiveNumber(uint32_t(png.size() + 1)) + png, 0},
      {"count cut short", std::string("\x02\x00", 2), 0},
      {"not a picture", ArchiveNumber(2) + ArchiveNumber(3) + "abc" + entry, 1},
  };
  for (const Case& bad : cases) {
    Write(File("bad.dgl"), bad.bytes);
    ImageList icons;
    std::string error;
    EXPECT_TRUE(ReadThumbnailArchive(File("bad.dgl"), icons, error)) << bad.what << ": " << error;
    EXPECT_EQ(icons.size(), bad.icons) << bad.what;
  }
}

TEST_F(LibraryDamageTest, ThousandsOfDamagedFilesOpenOrFailWithAMessage) {
  const SymbolLibrary library = SampleLibrary();
  std::string error;
  ASSERT_TRUE(WriteLibraryFile(File("sound.dgt"), library, error)) << error;
  const std::string sound = Bytes(File("sound.dgt"));
  std::string archive = ArchiveNumber(uint32_t(library.icons.size()));
  for (const auto& icon : library.icons) {
    const std::string png = ImageUtil::SaveImageToBytes(icon.get(), "image/png");
    archive += ArchiveNumber(uint32_t(png.size())) + png;
  }
  // The fixed seed makes a failing round repeatable. Both Damaged calls draw from this one
  // generator, so adding, removing or reordering draws changes the input of every later round.
  std::mt19937 random(59);
  for (int round = 0; round < 2000; ++round) {
    Write(File("damaged.dgt"), Damaged(sound, random));
    // Cleared so that a message from an earlier round cannot pass for this one's.
    error.clear();
    const std::unique_ptr<SymbolLibrary> read = ReadLibraryFile(File("damaged.dgt"), "", error);
    if (read) {
      // One icon more than was written is tolerated, since damage can also change how the preview
      // text splits into entries.
      EXPECT_LE(read->icons.size(), library.icons.size() + 1) << round;
    } else {
      EXPECT_FALSE(error.empty()) << round;
    }
    Write(File("damaged.dgl"), Damaged(archive, random));
    ImageList icons;
    // Damage inside an archive is not an error, so this must succeed however few icons come back.
    EXPECT_TRUE(ReadThumbnailArchive(File("damaged.dgl"), icons, error)) << round;
  }
}

}  // namespace
