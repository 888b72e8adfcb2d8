// Cursors read from the language's cursor files: the file's picture and
// hot spot, or none for files that are missing, damaged or too large; the
// shipped cursors of the shape-sheet pane.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ResCursor.h"
#include "model/core/TextIds.h"
#include "platform/core/Files.h"
#include "platform/testing/TestFolder.h"

namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A Windows cursor file of one black square of the edge given, with its hot
// spot, in the two-colour form.
std::string CursorFileBytes(uint32_t edge, uint32_t hotX, uint32_t hotY) {
  const uint32_t rowBytes = (edge + 31) / 32 * 4;
  std::string picture;
  PutLittleEndian(picture, 40, 4);
  PutLittleEndian(picture, edge, 4);
  PutLittleEndian(picture, edge * 2, 4);  // the picture and its mask
  PutLittleEndian(picture, 1, 2);
  PutLittleEndian(picture, 1, 2);
  for (int field = 0; field < 6; ++field) PutLittleEndian(picture, field == 4 ? 2 : 0, 4);
  picture += std::string("\0\0\0\0\xFF\xFF\xFF\0", 8);
  picture += std::string(rowBytes * edge * 2, '\0');
  std::string file;
  PutLittleEndian(file, 0, 2);
  PutLittleEndian(file, 2, 2);
  PutLittleEndian(file, 1, 2);
  PutLittleEndian(file, edge >= 256 ? 0 : edge, 1);
  PutLittleEndian(file, edge >= 256 ? 0 : edge, 1);
  PutLittleEndian(file, 2, 1);
  PutLittleEndian(file, 0, 1);
  PutLittleEndian(file, hotX, 2);
  PutLittleEndian(file, hotY, 2);
  PutLittleEndian(file, static_cast<uint32_t>(picture.size()), 4);
  PutLittleEndian(file, 22, 4);
  return file + picture;
}

wxPoint HotSpot(const wxImage& cursor) {
  return {cursor.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), cursor.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y)};
}

std::filesystem::path Written(const TestFolder& folder, const std::string& name, const std::string& bytes) {
  const std::filesystem::path file = folder.Path() / name;
  std::error_code error;
  EXPECT_TRUE(Platform::ReplaceFileContent(file, bytes, error)) << name;
  return file;
}

TEST(ResCursorTest, ACursorFileGivesItsPictureAndHotSpot) {
  TestFolder folder;
  const std::optional<wxImage> cursor = ReadCursorFile(Written(folder, "hot.cur", CursorFileBytes(32, 3, 5)));
  ASSERT_TRUE(cursor && cursor->IsOk());
  EXPECT_EQ(cursor->GetSize(), wxSize(32, 32));
  EXPECT_EQ(HotSpot(*cursor), wxPoint(3, 5));
  EXPECT_TRUE(wxCursor(*cursor).IsOk());
}

TEST(ResCursorTest, UnusableFilesGiveNoCursor) {
  TestFolder folder;
  const std::string whole = CursorFileBytes(32, 3, 5);
  const struct {
    const char* what;
    std::filesystem::path file;
  } cases[] = {
      {"no file", folder.Path() / "missing.cur"},
      {"a folder", folder.Path()},
      {"no cursor at all", Written(folder, "text.cur", "not a cursor")},
      {"a file cut short", Written(folder, "cut.cur", whole.substr(0, 30))},
      {"an empty file", Written(folder, "empty.cur", "")},
      {"a picture larger than a cursor", Written(folder, "huge.cur", CursorFileBytes(512, 3, 5))},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadCursorFile(c.file)) << c.what;
}

// The language ships the pane's cursors over cells and borders; over
// nothing in particular the desktop's arrow stands in.
TEST(ResCursorTest, TheLanguageShipsTheSheetsCursors) {
  CLanguageLibrary language;
  ASSERT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
  for (const unsigned id : {TextIds::Shell::kSheetEditCursor, TextIds::Shell::kSheetBorderCursor}) {
    const std::optional<wxImage> cursor = ReadCursorFile(language.CursorPath(id));
    ASSERT_TRUE(cursor && cursor->IsOk()) << id;
    EXPECT_EQ(HotSpot(*cursor), wxPoint(14, 14)) << id;
  }
  EXPECT_FALSE(ReadCursorFile(language.CursorPath(TextIds::Shell::kSheetDefaultCursor)));
}

}  // namespace
