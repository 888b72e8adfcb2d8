// The text blocks the import builds of each real drawing, against the
// record of them kept beside the drawings ("text-blocks/<drawing>.txt"):
// every block as the document saves it (content, format, cells and
// outline) with its editor box, measured in the pinned fonts so that the
// measures are the same on every machine that ran setup. The records were
// written by the import as it laid each text out several times; laying it
// out once must leave every block as it was. After a change meant to alter
// the blocks, run the test with QUILLO_RECORD_TEXT_BLOCKS=1 to write the
// records anew, and read their difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"
#include "platform/testing/PinnedFonts.h"

namespace {

const std::filesystem::path kData = QUILLO_TEST_DATA_DIR;

// One line per block: where it is (the page, and the item by the drawing's
// own shape ID, which the importer keeps past the page's ID and ten, so
// that the record does not depend on what else the process opened), its
// editor box, and its saved element.
std::string BlockRecord(int page, const DGPage& onPage, const DGItem& item, DGText& block) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Item");
  document.append_node(root);
  block.SaveTo(root, 0);
  const CRect box = block.GetEditRect();
  std::ostringstream line;
  line << "page " << page << " item " << static_cast<long>(item.GetID()) - static_cast<long>(onPage.GetID()) - 10
       << " box " << box.left << ',' << box.top << ',' << box.right << ',' << box.bottom << ' '
       << PrintXml(document, true) << '\n';
  return line.str();
}

// Every block of every page, background layers and group members with
// them, in the order of the pages' trees.
std::string TextBlocksOf(DGDocument& document) {
  std::string record;
  for (int i = 0; i < document.GetPagesCount(); ++i) {
    DGPage& page = *document.GetPageByIndex(i);
    DGObject* node = nullptr;
    while (page.PreTraverseIterate(node, false))
      if (DGItem* item = node->ObjToItem())
        for (DGText* block : item->GetTextSheet()) record += BlockRecord(i + 1, page, *item, *block);
  }
  return record;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line where the two differ, both ways.
::testing::AssertionResult SameRecord(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (lineA != lineE || moreA != moreE)
      return ::testing::AssertionFailure() << "line " << line << " is\n  " << (moreA ? lineA : "(none)")
                                           << "\ninstead of\n  " << (moreE ? lineE : "(none)");
    if (!moreA) return ::testing::AssertionFailure() << "the records differ";
  }
}

class VsdxTextBlocksTest : public PinnedFonts {};

TEST_F(VsdxTextBlocksTest, EachDrawingGivesTheTextBlocksOfItsRecord) {
  const bool record = std::getenv("QUILLO_RECORD_TEXT_BLOCKS") != nullptr;
  int drawings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kData)) {
    if (entry.path().extension() != ".vsdx") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++drawings;
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, entry.path().wstring()), DocumentLoadResult::kLoaded);
    const std::string blocks = TextBlocksOf(document);
    ASSERT_NE(blocks, "") << "the drawing holds no text block";
    const std::filesystem::path kept = kData / "text-blocks" / (entry.path().stem().string() + ".txt");
    if (record) {
      std::filesystem::create_directories(kept.parent_path());
      std::ofstream(kept, std::ios::binary) << blocks;
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(kept)) << kept << " is missing";
    EXPECT_TRUE(SameRecord(blocks, ReadFile(kept)));
  }
  EXPECT_GT(drawings, 0);
}

}  // namespace
