/*
 * Builds test data in memory and gives each test a directory of its own on disk. SampleLibrary has
 * a page create one item per kind name and stores the item's text as a symbol, with an icon pushed
 * in the same pass so that both lists keep the same order. The two fixtures cover the disk side:
 * the base one makes and removes the directory, the derived one also sets it as program folder, so
 * its set-up must run after the base set-up and its tear-down before the base one.
 */
#pragma once
// A library of one symbol per item kind, with Unicode names and icons of
// different colours and sizes, and a scratch folder for its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "model/document/page/DGLayer.h"
#include "model/geometry/DGRect.h"
#include "model/library/SymbolLibrary.h"
#include "model/testing/PageWithLayer.h"
#include "platform/core/Folders.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"

inline std::unique_ptr<Gdiplus::Bitmap> FilledIcon(int width, int height, Gdiplus::Color color) {
  auto icon = std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat24bppRGB);
  // The temporary Graphics is gone at the end of this statement, so nothing still draws on the
  // bitmap when it is returned.
  Gdiplus::Graphics(icon.get()).Clear(color);
  return icon;
}

// The text of a 60 x 40 box with the default look, made on the page
// given, as a symbol's shape.
inline std::string BoxSymbolXml(PageWithLayer& shapes) {
  auto* box = new DGRect;
  shapes.Layer().AppendChild(box, true);
  box->SetRectSize({10, 10}, {70, 50});
  return box->ToString();
}

inline SymbolLibrary SampleLibrary() {
  PageWithLayer page;
  SymbolLibrary library{"Fluss – Ablauf", "Flowchart ✓", L"", {}, {}};
  const char* kinds[] = {"Rectangle", "Ellipse", "Image", "ConnectLine", "Group", "Table", "TextPath"};
  int n = 0;
  for (const char* kind : kinds) {
    // The pointer destroys the item at the end of each pass; only its text lives on in the
    // library.
    std::unique_ptr<DGObject> item(page.Page().CreateObject(kind, false));
    DGItem* asItem = item ? item->ObjToItem() : nullptr;
    EXPECT_NE(asItem, nullptr) << kind;
    // A kind without an item fails the test but does not stop it, as ASSERT cannot be used in a
    // function that returns a value. Skipping before ++n keeps each number equal to the symbol's
    // index.
    if (!asItem) continue;
    const std::string number = std::to_string(n);
    library.symbols.push_back({std::string("Форма ") + kind + " " + number, std::string(kind) + "U",
                               "提示 " + number + " <&\"\r\n>", "Prompt " + number, asItem->ToString()});
    // Red rises and green falls with n: the first icon is (0, 200, 90), the seventh (180, 80, 90).
    // From n = 9 on red would pass 255 and wrap in the BYTE cast.
    library.icons.push_back(
        FilledIcon(64, 64, Gdiplus::Color(255, Gdiplus::BYTE(30 * n), Gdiplus::BYTE(200 - 20 * n), 90)));
    ++n;
  }
  return library;
}

class LibraryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart, the test name the tests of
    // one program.
    folder = std::filesystem::temp_directory_path() / ("quillo-library-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::wstring File(const std::string& name) const { return Platform::Utf8ToWide((folder / name).string()); }
  static std::string Bytes(const std::wstring& path) {
    std::ifstream file(Platform::WideToUtf8(path), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  static void Write(const std::wstring& path, const std::string& bytes) {
    std::ofstream(Platform::WideToUtf8(path), std::ios::binary) << bytes;
  }

  std::filesystem::path folder;
};

// The scratch folder standing in for the program folder, with its
// "library" folder made.
class ProgramLibraryFolder : public LibraryFolder {
 protected:
  void SetUp() override {
    LibraryFolder::SetUp();
    Platform::SetProgramFolder(folder);
    std::filesystem::create_directories(folder / "library");
    std::filesystem::create_directories(folder / "LibNames_cn");
  }
  void TearDown() override {
    // Done before the base class removes the folder, so the program folder does not go on naming a
    // deleted directory.
    Platform::SetProgramFolder({});
    LibraryFolder::TearDown();
  }
};
