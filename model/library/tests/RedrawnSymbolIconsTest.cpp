// A library's icons drawn anew from its symbols' shapes: each icon shows
// its shape, the page keeps none of the shapes, and the first symbol that
// builds no shape ends the redrawing.
#include "model/document/page/DGLayer.h"
#include "model/library/RedrawnSymbolIcons.h"
#include "model/library/tests/SampleLibrary.h"

namespace {

// Marks an icon that has not been redrawn; a centre pixel of any other colour means that something
// was drawn over it.
const Gdiplus::Color kOldIcon(255, 1, 2, 3);

class RedrawnSymbolIconsTest : public ::testing::Test {
 protected:
  // The box is made on a page of its own, so that it cannot count among the children of the page
  // the redrawing uses.
  std::string BoxText() { return BoxSymbolXml(shapes); }
  // Adds a symbol and its icon together, which keeps the two lists the same length and paired by
  // index.
  void Add(const std::string& name, const std::string& xml) {
    library.symbols.push_back({name, name, "", "", xml});
    library.icons.push_back(FilledIcon(64, 64, kOldIcon));
  }
  static Gdiplus::ARGB Middle(const SymbolLibrary& library, size_t icon) {
    Gdiplus::Color color;
    library.icons[icon]->GetPixel(32, 32, &color);
    return color.GetValue();
  }

  PageWithLayer shapes;
  PageWithLayer page;
  SymbolLibrary library;
};

TEST_F(RedrawnSymbolIconsTest, EveryIconShowsItsShapeAndNoShapeStaysOnThePage) {
  Add("Box", BoxText());
  Add("Other box", BoxText());
  EXPECT_EQ(RedrawSymbolIcons(page.Page(), library), 2u);
  ASSERT_EQ(library.icons.size(), 2u);
  for (size_t icon = 0; icon < 2; ++icon) {
    EXPECT_EQ(library.icons[icon]->GetWidth(), 64u);
    EXPECT_NE(Middle(library, icon), kOldIcon.GetValue()) << icon;
  }
  // Each shape needs the page while its icon is drawn, so the layer is empty again only if every
  // one was removed afterwards.
  EXPECT_EQ(page.Layer().GetChildrenCount(), 0);
}

TEST_F(RedrawnSymbolIconsTest, TheFirstSymbolWithoutAShapeEndsTheRedrawing) {
  // An empty text, a tag cut off inside an attribute, and well-formed XML that names no item all
  // end the redrawing alike.
  const struct { const char* broken; } cases[] = {{""}, {"<Shape Type=\"Rect"}, {"<Nothing/>"}};
  for (const auto& c : cases) {
    // Starts each case from an empty library, since Add only appends.
    library = {};
    Add("Box", BoxText());
    Add("Broken", c.broken);
    Add("Last box", BoxText());
    // The result counts the icons redrawn: 1 of 3, because the last box is not tried although its
    // text is good.
    EXPECT_EQ(RedrawSymbolIcons(page.Page(), library), 1u) << c.broken;
    EXPECT_NE(Middle(library, 0), kOldIcon.GetValue()) << "icons drawn before stay";
    EXPECT_EQ(Middle(library, 2), kOldIcon.GetValue()) << "icons after keep what they were";
  }
}

}  // namespace
