// The insert-symbol dialog's memory and grid without a window: the strip
// keeps the twelve newest symbols, "CharImg.cfg" round-trips in the
// archive form, and damaged or hostile files leave the strip empty and the
// colour black; the grid's cells under points and its drawn characters.
#include <gtest/gtest.h>

#include <string>

#include "app/view/symbol/RecentSymbols.h"
#include "app/view/symbol/SymbolGrid.h"
#include "base/ArchiveBytes.h"
#include "platform/testing/TestFolder.h"

namespace {

// Builds the numbers of the expected file form: four bytes, lowest first, so Int32(2) is 02 00 00
// 00.
std::string Int32(uint32_t value) {
  std::string out;
  AppendLittleEndian(out, value, 4);
  return out;
}

TEST(RecentSymbolsTest, TheStripKeepsTheTwelveNewestOldestFirst) {
  RecentSymbols recent;
  // Thirteen codes, 33 to 45, go into a strip of twelve. Add returns false for the first twelve
  // and true for 45, the one that pushes 33 off the front, so 34 becomes the oldest.
  for (int code = 33; code < 33 + 13; ++code) EXPECT_EQ(recent.Add(L"Wingdings", code), code == 45) << code;
  ASSERT_EQ(recent.GetSymbols().size(), RecentSymbols::kMaxSymbols);
  EXPECT_EQ(recent.GetSymbols().front().code, 34);
  EXPECT_EQ(recent.GetSymbols().back().code, 45);
}

TEST(RecentSymbolsTest, TheFileRoundTripsInTheArchiveForm) {
  RecentSymbols recent;
  recent.Add(L"Symbol", 0x61);
  recent.Add(L"Webdings", 255);
  recent.SetColor(0x00FF8000);
  const std::string bytes = recent.Encode();
  // The file is a count, the symbols oldest first, then the colour. A name starts with FF FE FF
  // and a length in characters, 06 for "Symbol", followed by two bytes per character. The sizes 12
  // and 16 must be passed to std::string, since a plain literal would end at its first zero byte.
  const std::string expected = Int32(2) + "\xFF\xFE\xFF\x06" + std::string("S\0y\0m\0b\0o\0l\0", 12) + Int32(0x61) +
                               "\xFF\xFE\xFF\x08" + std::string("W\0e\0b\0d\0i\0n\0g\0s\0", 16) + Int32(255) +
                               Int32(0x00FF8000);
  EXPECT_EQ(bytes, expected);
  TestFolder folder;
  const auto file = RecentSymbols::FileIn(folder.Path());
  EXPECT_EQ(file.filename(), "CharImg.cfg");
  ASSERT_TRUE(recent.Save(file));
  RecentSymbols read;
  EXPECT_TRUE(read.Load(file));
  EXPECT_EQ(read.GetSymbols(), recent.GetSymbols());
  EXPECT_EQ(read.GetColor(), 0x00FF8000u);
}

TEST(RecentSymbolsTest, AnOlderFileOfMoreThanTwelveKeepsTheNewestAndOneByteNamesAreRead) {
  std::string bytes = Int32(14);
  // Names here lack the FF FE FF mark: a length byte of 6, then one byte per character. The codes
  // run from 40 to 53; of the fourteen, 40 and 41 are dropped, which leaves 42 in front.
  for (int i = 0; i < 14; ++i) bytes += std::string("\x06Symbol") + Int32(static_cast<uint32_t>(40 + i));
  bytes += Int32(0xFF);
  RecentSymbols read;
  EXPECT_TRUE(read.Decode(bytes));
  ASSERT_EQ(read.GetSymbols().size(), 12u);
  EXPECT_EQ(read.GetSymbols().front().code, 42);
  EXPECT_EQ(read.GetSymbols().front().font, L"Symbol");
}

TEST(RecentSymbolsTest, DamagedAndHostileFilesLeaveTheStripEmptyAndTheColourBlack) {
  const std::string good = [] {
    RecentSymbols recent;
    recent.Add(L"Symbol", 0x61);
    recent.SetColor(0xFF);
    return recent.Encode();
  }();
  const std::string longName = "\xFF\xFE\xFF\xFF\x00\x01" + std::string(512, 'a');
  // The good file has 28 bytes: count 4, name head 4, name 12, code 4, colour 4. substr(4) swaps
  // in another count, the cut at 10 leaves one character of six, and dropping the last 4 removes
  // the colour.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"count only", Int32(1)},
      {"huge count", Int32(0xFFFFFFFF) + good.substr(4)},
      {"count beyond the bytes", Int32(100000) + good.substr(4)},
      {"string cut short", good.substr(0, 10)},
      {"32-bit length past the end", Int32(1) + "\xFF\xFE\xFF\xFF\xFF\xFF" + Int32(0x7FFFFFFF) + "ab"},
      {"name too long", Int32(1) + longName + Int32(0x61) + Int32(0)},
      {"colour missing", good.substr(0, good.size() - 4)},
  };
  for (const auto& c : cases) {
    // The strip and colour are filled beforehand, so the checks below prove that a failed Decode
    // clears both instead of leaving the old values.
    RecentSymbols read;
    read.Add(L"Symbol", 0x62);
    read.SetColor(0x123456);
    EXPECT_FALSE(read.Decode(c.bytes)) << c.what;
    EXPECT_TRUE(read.GetSymbols().empty()) << c.what;
    EXPECT_EQ(read.GetColor(), 0u) << c.what;
  }
}

TEST(RecentSymbolsTest, AMissingOrOversizedFileIsNotRead) {
  TestFolder folder;
  RecentSymbols read;
  // This check must come before Write, which creates a file of the same name.
  EXPECT_FALSE(read.Load(folder.Path() / "CharImg.cfg"));
  const auto big = folder.Write("CharImg.cfg", Int32(1) + std::string(200000, '\x01'));
  EXPECT_FALSE(read.Load(big));
  EXPECT_TRUE(read.GetSymbols().empty());
}

TEST(SymbolGridTest, ThePointsCellIsTheCodeOfItsRowAndColumn) {
  // Cells are 32 pixels wide and high, start at 2 and lie 14 to a row. The point 417, 482 is
  // column 415 / 32 = 12 and row 480 / 32 = 15, so cell 15 * 14 + 12 = 222.
  const struct {
    int x;
    int y;
    int cell;
  } cases[] = {{2, 2, 0}, {33, 33, 0}, {34, 2, 1}, {2, 34, 14}, {449, 33, 13}, {2, 482, 210}, {417, 482, 222}};
  for (const auto& c : cases) {
    const std::optional<int> cell = SymbolGrid::CellAt({c.x, c.y});
    ASSERT_TRUE(cell) << c.x << "," << c.y;
    EXPECT_EQ(*cell, c.cell) << c.x << "," << c.y;
  }
  // Cell 0 stands for code 33, so a code is its cell plus 33 and the last cell, 222, is code 255.
  EXPECT_EQ(SymbolGrid::CodeOf(14), 47);
  EXPECT_EQ(SymbolGrid::CodeOf(222), 255);
  // The points lie left of the grid, above it, right of column 13, in the unused cell 223 of the
  // last row, and below row 15.
  for (const Gdiplus::Point outside : {Gdiplus::Point{1, 10}, Gdiplus::Point{10, 1}, Gdiplus::Point{450, 10},
                                       Gdiplus::Point{449, 482}, Gdiplus::Point{10, 514}})
    EXPECT_FALSE(SymbolGrid::CellAt(outside)) << outside.X << "," << outside.Y;
}

TEST(SymbolGridTest, AStripPictureShowsItsCharacterInAFrame) {
  const auto picture = SymbolGrid::StripPicture(L"Symbol", 0x61);
  ASSERT_EQ(picture->GetWidth(), 32u);
  Gdiplus::Color corner;
  picture->GetPixel(0, 0, &corner);
  EXPECT_EQ(corner.GetValue(), 0xFF000000u);
  // Counting starts two pixels in from the border, so the black frame can't pass for a drawn
  // character.
  int dark = 0;
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 30; ++x) {
      Gdiplus::Color pixel;
      picture->GetPixel(x, y, &pixel);
      dark += pixel.GetR() < 128;
    }
  EXPECT_GT(dark, 10) << "the character is drawn";
}

}  // namespace
