// A library's symbols rewritten with floor-plan dimension texts: each
// symbol's shape comes back with its two texts and the drop formula that
// shows them, the page keeps none of the shapes, and the first symbol that
// builds no shape ends the rewriting.
#include "model/core/DGItem.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/support/IdsMap.h"
#include "model/library/SymbolDimensions.h"
#include "model/library/tests/SampleLibrary.h"

namespace {

class SymbolDimensionsTest : public ::testing::Test {
 protected:
  std::string BoxText() { return BoxSymbolXml(shapes); }
  void Add(const std::string& name, const std::string& xml) { library.symbols.push_back({name, name, "", "", xml}); }
  // The number of texts of the symbol's shape and its drop formula.
  std::pair<int, std::string> Rewritten(size_t symbol) {
    DGItem* item = DGItem::FromString(&page.Page(), library.symbols[symbol].xml, XmlFlags::kConnectsToStaticList, "");
    DGPage::s_vecConnects.clear();
    ClearIdsMap();
    if (!item) return {-1, ""};
    std::pair<int, std::string> found{item->GetTextSheet().GetCount(), item->GetEventDrop().GetFormulaU8()};
    item->Release();
    return found;
  }

  PageWithLayer shapes;
  PageWithLayer page;
  SymbolLibrary library;
};

TEST_F(SymbolDimensionsTest, EverySymbolGetsItsTwoTextsAndNoShapeStaysOnThePage) {
  Add("Room", BoxText());
  Add("Other room", BoxText());
  EXPECT_EQ(AddSymbolDimensions(page.Page(), library), 2u);
  for (size_t symbol : {0u, 1u}) {
    const auto [texts, drop] = Rewritten(symbol);
    EXPECT_EQ(texts, 3) << symbol;
    EXPECT_EQ(drop, "FLOORSIZE(2)+FLOORSIZE(3)") << symbol;
  }
  EXPECT_EQ(page.Layer().GetChildrenCount(), 0);
}

TEST_F(SymbolDimensionsTest, TheFirstSymbolWithoutAShapeEndsTheRewriting) {
  for (const char* broken : {"", "<Shape Type=\"Rect", "<Nothing/>"}) {
    library = {};
    Add("Room", BoxText());
    Add("Broken", broken);
    const std::string last = BoxText();
    Add("Last room", last);
    EXPECT_EQ(AddSymbolDimensions(page.Page(), library), 1u) << broken;
    EXPECT_EQ(Rewritten(0).first, 3) << "symbols rewritten before stay";
    EXPECT_EQ(library.symbols[1].xml, broken);
    EXPECT_EQ(library.symbols[2].xml, last) << "symbols after keep their text";
  }
}

}  // namespace
