// A library made from a folder of pictures: large photographs shrunk,
// other formats kept, files that are no pictures left out, and each item
// with its caption handle and the file's title as its names.
#include "model/library/FolderLibrary.h"
#include "model/library/tests/SampleLibrary.h"
#include "model/picture/DGImage.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/testing/LetterNames.h"

namespace {

class FolderLibraryTest : public LibraryFolder {
 protected:
  // The encoding follows `mimeType` alone, so the caller has to give the name an extension that
  // matches it.
  void WritePicture(const std::string& name, const char* mimeType, int width, int height) {
    Write(File(name),
          ImageUtil::SaveImageToBytes(FilledIcon(width, height, Gdiplus::Color(255, 200, 40, 40)).get(), mimeType));
  }
  // Returns the path with a trailing slash, which must not end up in the library's name.
  std::wstring Flags() {
    std::filesystem::create_directories(folder / "Flags");
    return File("Flags/");
  }

  PageWithLayer page;
};

// The photograph's 1000 comes down to 500 and its 800 by the same factor to 400, while the PNG of
// the same size stays as it is. The text file makes no symbol, so two are left.
TEST_F(FolderLibraryTest, PhotographsShrinkTo500WhileOtherFormatsKeepTheirSize) {
  const std::wstring flags = Flags();
  WritePicture("Flags/photo.jpg", "image/jpeg", 1000, 800);
  WritePicture("Flags/plan.png", "image/png", 1000, 800);
  Write(File("Flags/notes.txt"), "not a picture");
  const SymbolLibrary library = LibraryFromFolder(page.Page(), flags);
  EXPECT_EQ(library.name, "Flags");
  ASSERT_EQ(library.symbols.size(), 2u);
  ASSERT_EQ(library.icons.size(), 2u);
  struct Expected {
    const char* title;
    unsigned width, height;
  };
  const Expected expected[] = {{"photo", 500, 400}, {"plan", 1000, 800}};
  for (size_t i = 0; i < 2; ++i) {
    const SymbolRecord& symbol = library.symbols[i];
    // The text is compared with itself, so this checks only the four names; the lines after it
    // look into the text.
    EXPECT_EQ(symbol,
              (SymbolRecord{expected[i].title, expected[i].title, expected[i].title, expected[i].title, symbol.xml}));
    EXPECT_NE(symbol.xml.find(std::string("NameU=\"") + expected[i].title + "\""), std::string::npos);
    EXPECT_NE(symbol.xml.find("TxtPos1"), std::string::npos);
    EXPECT_EQ(library.icons[i]->GetWidth(), 64u);
    // Builds the item again from the stored text, so the picture and sizes are checked as a user
    // of the library would get them.
    std::unique_ptr<DGItem> item(DGItem::FromString(&page.Page(), symbol.xml, 0, ""));
    ASSERT_NE(item, nullptr) << symbol.xml;
    ASSERT_NE(item->ObjToImage(), nullptr);
    EXPECT_EQ(item->ObjToImage()->GetBitmap()->GetWidth(), expected[i].width) << expected[i].title;
    EXPECT_EQ(item->ObjToImage()->GetBitmap()->GetHeight(), expected[i].height) << expected[i].title;
    // The shape is as many units wide as its picture has pixels.
    EXPECT_FLOAT_EQ(item->GetDGWidth().ResultFloat(), float(expected[i].width));
    EXPECT_EQ(item->GetTextSheet().GetCount(), 1);
  }
}

// A text file and a file without an extension are both passed over, and the library still gets its
// name.
TEST_F(FolderLibraryTest, AFolderWithoutPicturesMakesAnEmptyLibraryNamedAfterIt) {
  const std::wstring flags = Flags();
  Write(File("Flags/a.txt"), "text");
  Write(File("Flags/README"), "text");
  const SymbolLibrary library = LibraryFromFolder(page.Page(), flags);
  EXPECT_EQ(library.name, "Flags");
  EXPECT_TRUE(library.symbols.empty());
}

TEST(FolderLibraryName, IsTheFoldersLastComponentWithOrWithoutATrailingSlash) {
  for (const wchar_t* folder : {L"/pictures/Flags", L"/pictures/Flags/", L"Flags"})
    EXPECT_EQ(FolderLibraryName(folder), "Flags") << folder;
  // The one wide character U+00E4 comes out as the two UTF-8 bytes C3 A4.
  EXPECT_EQ(FolderLibraryName(L"/pictures/Fl\u00e4gs"), "Fl\xC3\xA4gs") << "UTF-8";
}

TEST_F(FolderLibraryTest, FoldersAndPicturesNamedInEveryLanguageMakeTheirSymbols) {
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    // A locale that cannot be set fails the test, since the rest would otherwise run under another
    // locale and prove nothing.
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      // Each pair of locale and name has a folder of its own, so pictures from earlier rounds
      // cannot add to the one symbol expected.
      const std::string shelf = std::string(locale) + "/" + name.utf8 + "/";
      std::filesystem::create_directories(folder / shelf);
      WritePicture(shelf + name.utf8 + ".png", "image/png", 40, 30);
      const SymbolLibrary library = LibraryFromFolder(page.Page(), File(shelf));
      EXPECT_EQ(library.name, name.utf8) << locale;
      ASSERT_EQ(library.symbols.size(), 1u) << name.language << " under " << locale;
      EXPECT_EQ(library.symbols[0].name, name.utf8);
    }
  }
}

}  // namespace
