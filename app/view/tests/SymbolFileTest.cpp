// A shape saved as a symbol file: its item text and its icon beside it, or,
// when either cannot be written, no new file at all and the old symbol
// file as it was.
#include "app/view/SymbolFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/testing/EditedPage.h"
#include "platform/core/Files.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using edited_page::EditedPage;

TEST(SymbolFileIconTest, TheIconTakesThePlaceOfTheSymbolExtensionOrFollowsTheName) {
  const struct {
    const char* file;
    const char* icon;
  } cases[] = {
      {"/a/Pump.dge", "/a/Pump.bmp"}, {"/a/Pump.DGE", "/a/Pump.bmp"},     {"/a/Old.cte", "/a/Old.bmp"},
      {"/a/Pump", "/a/Pump.bmp"},     {"/a/Pump.xml", "/a/Pump.xml.bmp"}, {"/a/Pump.dge.txt", "/a/Pump.dge.txt.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolFile::IconPath(c.file), c.icon) << c.file;
}

class SymbolFileTest : public EditedPage {
 protected:
  TestFolder folder;
};

TEST_F(SymbolFileTest, WritesTheShapesTextAndASixtyFourPixelIcon) {
  DGRect& box = Box(10, 10, 80, 50);
  const std::filesystem::path file = folder.Path() / "Box.dge";
  ASSERT_TRUE(SymbolFile::Save(box, file));
  EXPECT_EQ(Platform::ReadFileContent(file), box.ToString());
  const std::unique_ptr<Gdiplus::Bitmap> icon(Gdiplus::Bitmap::FromFile((folder.Path() / "Box.bmp").wstring().c_str()));
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->GetLastStatus(), Gdiplus::Ok);
  EXPECT_EQ(icon->GetWidth(), 64u);
  EXPECT_EQ(icon->GetHeight(), 64u);
}

// The icon's place is taken by a folder, so the icon cannot be written.
TEST_F(SymbolFileTest, AnIconThatCannotBeWrittenLeavesNoNewFileAndTheOldOneAsItWas) {
  DGRect& box = Box(10, 10);
  std::filesystem::create_directory(folder.Path() / "Box.bmp");
  const std::filesystem::path fresh = folder.Path() / "Box.dge";
  EXPECT_FALSE(SymbolFile::Save(box, fresh));
  EXPECT_FALSE(std::filesystem::exists(fresh));

  std::filesystem::create_directory(folder.Path() / "Old.bmp");
  const std::filesystem::path old = folder.Write("Old.dge", "<Shape ID=\"1\"/>");
  EXPECT_FALSE(SymbolFile::Save(box, old));
  EXPECT_EQ(Platform::ReadFileContent(old), "<Shape ID=\"1\"/>");
}

TEST_F(SymbolFileTest, ASymbolInAFolderThatIsNotThereWritesNothing) {
  DGRect& box = Box(10, 10);
  const std::filesystem::path file = folder.Path() / "missing" / "Box.dge";
  EXPECT_FALSE(SymbolFile::Save(box, file));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

}  // namespace
