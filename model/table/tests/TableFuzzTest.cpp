// Randomly damaged table records, each loaded onto a page, drawn, picked,
// selected, given a row and saved again: none crashes, hangs or leaves a
// cell outside what the sanitizers accept.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/testing/DamagedBytes.h"
#include "model/testing/ParsedXml.h"
#include "platform/testing/RepeatCount.h"

namespace {

// 3,000 records; the sanitizer build loads fewer unless QUILLO_DAMAGED_TABLES
// in the environment asks for another count.
#ifndef QUILLO_DAMAGED_TABLES
#define QUILLO_DAMAGED_TABLES 3000
#endif

constexpr unsigned kFuzzedVersion = XmlFlags::WithVersion(0, 7, 9);

// Numbers a reader must not trust: not finite, negative, past an int, huge.
constexpr const char* kBadNumbers[] = {"nan", "-inf", "-5", "2147483648", "1e30", "0", "", "1e-30"};

std::string Record(DGTable& table) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, table.GetElementName());
  document.append_node(root);
  table.SaveTo(root, 0);
  return PrintXml(document, true);
}

// Byte damage, or one number of the record replaced by a bad one.
std::string Mutated(const std::string& record, std::mt19937& random) {
  if (random() % 2 == 0) return Damaged(record, random);
  std::string text = record;
  for (int tries = 0; tries < 16; ++tries) {
    const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
    if (text[at] < '0' || text[at] > '9') continue;
    size_t start = at;
    while (start > 0 && ((text[start - 1] >= '0' && text[start - 1] <= '9') || text[start - 1] == '.')) --start;
    size_t end = at;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
    text.replace(start, end - start, kBadNumbers[random() % std::size(kBadNumbers)]);
    break;
  }
  return text;
}

TEST(TableFuzzTest, DamagedRecordsLoadDrawTakeARowAndSave) {
  std::string original;
  {
    page_drawing_test::ShownPage source(400, 400, 200, 200);
    original = Record(table_test::AddSampleTable(*source.layer));
  }
  std::mt19937 random(2026);
  int loaded = 0;
  const int count = RepeatCount("QUILLO_DAMAGED_TABLES", QUILLO_DAMAGED_TABLES);
  for (int i = 0; i < count; ++i) {
    const std::string damaged = Mutated(original, random);
    page_drawing_test::ShownPage shown(400, 400, 200, 200);
    try {
      ParsedXml xml(damaged);
      if (!xml.Root()) continue;
      shown.layer->OnBuildChild(xml.Root(), kFuzzedVersion, 0);
    } catch (const rapidxml::parse_error&) {
      continue;  // not XML any more: the document reader refuses it before tables see it
    }
    DGObject* last = shown.layer->GetLastChild();
    DGTable* table = last && last->ObjToItem() ? last->ObjToItem()->ObjToTable() : nullptr;
    if (!table) continue;
    ++loaded;
    shown.Paint();
    table->GetTableOpeState({200, 300});
    table->SelectCells(Gdiplus::RectF(0, 0, table->GetWidth(), table->GetHeight()), false);
    table->InsertRow(true);
    shown.Paint();
    ASSERT_FALSE(Record(*table).empty()) << damaged;
  }
  RecordProperty("loaded", loaded);
  EXPECT_GT(loaded, count / 4) << "most damage leaves a table to read";
}

}  // namespace
