// The libraries the program ships for plain drawings and flowcharts: every
// symbol builds a shape that connectors can glue to and that takes text,
// the search finds them by the names of their name tables, and the icons are what the program draws of the shapes.
// Setting QUILLO_WRITE_LIBRARY_ICONS writes freshly drawn icons into the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryList.h"
#include "model/library/LibrarySearch.h"
#include "model/library/RedrawnSymbolIcons.h"
#include "model/library/SymbolItems.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"
#include "platform/core/Folders.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// Set at compile time, so the tests read the source tree's own files, and rewriting the icons
// changes them there.
const std::filesystem::path kSource(QUILLO_SOURCE_DIR);

// The file is relative to kSource; the names are compared with the symbols' nameU, letter for
// letter.
struct ShippedLibrary {
  const char* file;
  std::vector<std::string> mustHold;
};

// The order matters: HoldTheShapesAUserLooksFor takes the first entry by its index for the check
// on the number of symbols.
const ShippedLibrary kShipped[] = {
    {"library/Basic/Basic Shapes.dgt",
     {"Rectangle", "Rounded Rectangle", "Ellipse", "Circle", "Triangle", "Diamond", "Pentagon", "Hexagon", "Star",
      "Right Arrow", "Left Arrow", "Up Arrow", "Down Arrow", "Callout", "Cylinder", "Cloud", "Text Box"}},
    {"library/Flowchart/Flowchart Shapes.dgt",
     {"Process", "Decision", "Terminator", "Data", "Document", "Predefined Process", "Manual Input", "Connector",
      "Off-page Reference"}},
};

// Returns null after recording a failure with the reader's error text. Each caller that goes on to
// use the library in a loop asserts on the result itself, since ASSERT needs a function returning
// void.
std::unique_ptr<SymbolLibrary> ReadShipped(const char* file) {
  std::string error;
  std::unique_ptr<SymbolLibrary> library = ReadLibraryFile((kSource / file).wstring(), "", error);
  EXPECT_NE(library, nullptr) << file << ": " << error;
  return library;
}

// Keeps the order of the symbols, which the search test relies on when it compares whole lists.
std::vector<std::string> NamesOf(const SymbolLibrary& library) {
  std::vector<std::string> names;
  for (const SymbolRecord& symbol : library.symbols) names.push_back(symbol.nameU);
  return names;
}

TEST(ShippedLibrariesTest, HoldTheShapesAUserLooksFor) {
  for (const ShippedLibrary& shipped : kShipped) {
    const std::unique_ptr<SymbolLibrary> library = ReadShipped(shipped.file);
    ASSERT_NE(library, nullptr);
    const std::vector<std::string> names = NamesOf(*library);
    for (const std::string& name : shipped.mustHold)
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << shipped.file << " lacks " << name;
  }
  // The list above names 17 symbols of this file, so at least three more must be there. The loop
  // has already ended the test if the file cannot be read.
  EXPECT_GE(ReadShipped(kShipped[0].file)->symbols.size(), 20u);
}

TEST(ShippedLibrariesTest, EveryShapeTakesConnectorsAndText) {
  for (const ShippedLibrary& shipped : kShipped) {
    const std::unique_ptr<SymbolLibrary> library = ReadShipped(shipped.file);
    ASSERT_NE(library, nullptr);
    PageWithLayer page;
    // Each symbol is built as an item on the page and checked there. The callback sees only
    // symbols that did build an item, so the returned count is compared with the library's size
    // below; without that a symbol building nothing would pass unnoticed.
    const size_t built = ForEachSymbolItem(page.Page(), *library, [](SymbolRecord& symbol, size_t, DGItem& item) {
      EXPECT_GE(item.GetCPointsSheet().GetCount(), 3) << symbol.name;
      const Gdiplus::RectF box = item.GetOutline();
      EXPECT_GT(box.Width, 0) << symbol.name;
      EXPECT_GT(box.Height, 0) << symbol.name;
      // The text is looked for at the middle of the outline: a box at x = 10 that is 60 wide is
      // probed at x = 40.
      EXPECT_NE(item.GetTextAt({box.X + box.Width / 2, box.Y + box.Height / 2}), nullptr) << symbol.name;
      return true;
    });
    EXPECT_EQ(built, library->symbols.size()) << shipped.file;
  }
}

// An org chart card shows its Name and Title fields, each in a text block
// of its own inside the card, the name above the title.
TEST(ShippedLibrariesTest, EveryOrgChartCardShowsANameAndATitle) {
  for (const char* file : {"library/Orgchart/Card Shapes.dgt", "library/Orgchart/photo shapes.dgt"}) {
    const std::unique_ptr<SymbolLibrary> library = ReadShipped(file);
    ASSERT_NE(library, nullptr);
    PageWithLayer page;
    const size_t built = ForEachSymbolItem(page.Page(), *library, [](SymbolRecord& symbol, size_t, DGItem& card) {
      const Gdiplus::RectF box = card.GetOutline();
      // Holds the centre height of the text found last. Starting at -1 lets a name centred at the
      // card's top edge, y = 0, pass; the title must then lie lower. The order of the labels in
      // the loop is therefore part of the check.
      float lastTop = -1;
      for (const wchar_t* label : {L"Name", L"Title"}) {
        // The field does not hold its text block but names it by TextID, so both steps have to
        // succeed: the label finds the field, the ID finds the block.
        const DGProperty* field = card.GetPropertySheet().GetByLabel(label);
        EXPECT_NE(field, nullptr) << symbol.name;
        const DGText* shown = field ? card.GetTextSheet().GetByID(field->TextID) : nullptr;
        EXPECT_NE(shown, nullptr) << symbol.name << " shows no " << label;
        // The failure is already recorded; going on to the next label still checks the title when
        // the name is missing.
        if (!shown) continue;
        const Gdiplus::PointF middle = shown->GetCenterPt();
        EXPECT_TRUE(box.Contains(middle)) << symbol.name << " " << label;
        EXPECT_GT(middle.Y, lastTop) << symbol.name << " " << label;
        lastTop = middle.Y;
      }
      return true;
    });
    EXPECT_EQ(built, library->symbols.size()) << file;
  }
}

// The search finds symbols by their name tables' entries and takes the
// symbols at those positions from the library files.
TEST(ShippedLibrariesTest, TheSearchFindsTheShippedShapesByName) {
  Platform::SetProgramFolder(kSource);
  const std::map<int, LibraryListEntry> libraries =
      LibraryList::MapOf(LibraryList::Read((kSource / "library" / "library_pluvo.xml").wstring()));
  // The process id in the name keeps test programs running at the same time from writing to one
  // index.
  const std::filesystem::path index =
      std::filesystem::temp_directory_path() / ("quillo-shipped-index-" + std::to_string(::getpid()) + ".xml");
  // The lists are compared whole and in order, so a symbol found in addition fails the test as
  // well as a missing one. "rect" has to find "Rounded Rectangle" too, which takes a match
  // regardless of case and not just at the start of the name.
  const struct {
    const char* text;
    std::vector<std::string> found;
  } cases[] = {{"rect", {"Rectangle", "Rounded Rectangle"}},
               {"decision", {"Decision"}},
               {"arrow", {"Right Arrow", "Left Arrow", "Up Arrow", "Down Arrow", "Double Arrow"}}};
  ASSERT_TRUE(LibrarySearch::BuildIndex(index.wstring(), libraries));
  for (const auto& c : cases) {
    // A new library for each search text; the matches of several files are gathered in it, in the
    // order in which the index returns them.
    SymbolLibrary result;
    for (const LibraryMatches& matches : LibrarySearch::FindInIndex(index.wstring(), c.text))
      EXPECT_TRUE(LibrarySearch::AddResults(matches.path, matches.positions, result)) << matches.path;
    EXPECT_EQ(NamesOf(result), c.found) << c.text;
  }
  std::filesystem::remove(index);
  Platform::SetProgramFolder({});
}

// Sizes must agree exactly, while each colour channel may differ by up to 2: 100 against 102 is
// the same, 100 against 103 is not. Alpha is not compared. The channels are bytes that widen to
// int before the subtraction, so a negative difference reaches std::abs intact.
bool SamePixels(Gdiplus::Bitmap& shipped, Gdiplus::Bitmap& drawn) {
  if (shipped.GetWidth() != drawn.GetWidth() || shipped.GetHeight() != drawn.GetHeight()) return false;
  for (unsigned y = 0; y < shipped.GetHeight(); ++y) {
    for (unsigned x = 0; x < shipped.GetWidth(); ++x) {
      Gdiplus::Color a;
      Gdiplus::Color b;
      shipped.GetPixel(int(x), int(y), &a);
      drawn.GetPixel(int(x), int(y), &b);
      if (std::abs(a.GetR() - b.GetR()) > 2 || std::abs(a.GetG() - b.GetG()) > 2 || std::abs(a.GetB() - b.GetB()) > 2)
        return false;
    }
  }
  return true;
}

TEST(ShippedLibrariesTest, IconsAreWhatTheProgramDrawsOfTheShapes) {
  // Only the presence of the variable counts; an empty value or "0" turns writing on as well.
  const bool write = std::getenv("QUILLO_WRITE_LIBRARY_ICONS") != nullptr;
  for (const ShippedLibrary& shipped : kShipped) {
    const std::unique_ptr<SymbolLibrary> library = ReadShipped(shipped.file);
    ASSERT_NE(library, nullptr);
    // Read a second time because the redrawing changes the library it is given, while the first
    // copy keeps the shipped icons for the comparison.
    std::unique_ptr<SymbolLibrary> drawn = ReadShipped(shipped.file);
    drawn->icons.clear();
    PageWithLayer page;
    // Asserted before anything is written, so a library with a symbol that could not be drawn does
    // not replace the shipped file.
    ASSERT_EQ(RedrawSymbolIcons(page.Page(), *drawn), library->symbols.size());
    if (write) {
      std::string error;
      ASSERT_TRUE(WriteLibraryFile((kSource / shipped.file).wstring(), *drawn, error)) << error;
      // The file now holds the new icons while the library in memory still has the old ones, so
      // comparing them would say nothing. A later run without the variable makes the comparison.
      continue;
    }
    // The loop below indexes both lists by the same i, so it must not start with lists of
    // different lengths.
    ASSERT_EQ(library->icons.size(), drawn->icons.size()) << shipped.file;
    for (size_t i = 0; i < drawn->icons.size(); ++i)
      EXPECT_TRUE(SamePixels(*library->icons[i], *drawn->icons[i])) << library->symbols[i].name;
  }
}

}  // namespace
