// Thousands of damaged table files poured into every chart kind: huge field
// counts, zero bytes, broken quotes, byte-order marks in odd places and
// random bytes. Each import takes what it can or answers 0, never writes a
// number that is not finite, and asks no chart for more parts than it
// holds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/import/ShapeDataEx.h"
#include "model/testing/EditedPage.h"
#include "model/text/DGText.h"
#include "platform/testing/RepeatCount.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr const char* kChartRows[] = {"Cn",  "Sn", "An", "Pn", "Max", "Min", "XMax", "XMin", "YMax", "YMin",
                                      "Cur", "Z1", "Z2", "Z3", "Z4",  "Ci",  "Psi",  "PreU", "Unit", "Zn"};

const char* const kSeeds[] = {
    "Fruit,North,South\r\nApples,1.5,2\r\nPears,\"3,5\",4\r\n",
    "Data Points,A,B\r\nX,1,2\r\nY,3,4\r\nValue,$5 kg,6\r\n",
    "Name,Value\r\nLow,Min,0\r\nHigh,Max,100\r\nNow,Cur,50\r\n10\r\n20\r\n",
    "x\ty\tz\n1\t2\t3\n",
};

// One damage of the bytes, picked by the generator.
void Damage(std::string& bytes, std::mt19937& random) {
  const auto pick = [&random](size_t below) {
    return below == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, below - 1)(random);
  };
  const size_t at = pick(bytes.size() + 1);
  switch (pick(9)) {
    case 0:
      bytes.insert(at, 1, '\0');
      break;
    case 1:
      bytes.insert(at, std::string(1 + pick(400), ','));  // huge field counts
      break;
    case 2:
      bytes.insert(at, 1, '"');
      break;
    case 3:
      bytes.insert(at, pick(2) ? "\xFF\xFE" : "\xEF\xBB\xBF");
      break;
    case 4:
      if (at < bytes.size()) bytes[at] = static_cast<char>(pick(256));
      break;
    case 5:
      bytes.insert(at, std::string(1 + pick(300), '9'));  // numbers beyond any double
      break;
    case 6:
      for (size_t line = 0; line < 1 + pick(150); ++line) bytes += "s,1,2\r\n";  // many series
      break;
    case 7:
      bytes.erase(at, pick(8));
      break;
    default:
      bytes.insert(at, pick(2) ? "\r" : "\n");
  }
}

class ShapeDataImportFuzzTest : public edited_page::EditedPage {
 protected:
  // A chart of the kind with every row the kinds read, a rebuild action, a
  // legend, and one part of each part type.
  DGItem& Chart(int kind) {
    DGItem* chart = page->CreateObject("Group", true)->ObjToItem();
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->SetSize(200, 200, true, true);
    chart->GetMiscSheet().SetShapeType(kind);
    for (const char* name : kChartRows) AddData(*chart, name);
    auto mode = std::make_unique<DGVariant>();
    mode->Name = "Ct";
    mode->Value.SetResultDoubleForce(static_cast<double>(kind % 3));
    chart->GetUserSheet().AppendVariant(std::move(mode));
    auto action = std::make_unique<DGAction>();
    action->Name = "Scn";
    DGAction& rebuild = *action;
    chart->GetActionSheet().AppendAction(std::move(action));
    rebuild.SetMaster(chart);
    rebuild.Action.SetFormulaForce("SETNUMBER(\"p\",Prop.Cn)");
    for (const int type : {46, 50, 51, 52, 53}) {
      DGItem* part = page->CreateObject("Rectangle", true)->ObjToItem();
      chart->AppendChild(part, true);
      part->GetMiscSheet().SetShapeType(type);
      DGText::AttachToItem(std::make_unique<DGText>(part), part);
      for (const char* name : {"P1", "X", "Y", "Val"}) AddData(*part, name);
    }
    return *chart;
  }
  static void AddData(DGItem& item, const char* name) {
    auto row = std::make_unique<DGProperty>();
    row->Name = name;
    DGProperty& added = *row;
    item.GetPropertySheet().AppendProperty(std::move(row));
    added.SetMaster(&item);
  }
  // Every number in the chart's rows and its parts' rows is finite.
  static ::testing::AssertionResult AllFinite(DGItem& item) {
    for (DGProperty* row : item.GetPropertySheet())
      if (!std::isfinite(row->Value.ResultDouble()))
        return ::testing::AssertionFailure() << "row " << row->Name << " is not finite";
    if (!std::isfinite(item.GetWidth()) || !std::isfinite(item.GetHeight()))
      return ::testing::AssertionFailure() << "size is not finite";
    for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext())
      if (DGItem* part = child->ObjToItem())
        if (::testing::AssertionResult result = AllFinite(*part); !result) return result;
    return ::testing::AssertionSuccess();
  }

  TestFolder folder;
};

// 1,000 files; the sanitizer build imports fewer unless
// QUILLO_SHAPE_DATA_FUZZ_ROUNDS in the environment asks for another count.
#ifndef QUILLO_SHAPE_DATA_FUZZ_ROUNDS
#define QUILLO_SHAPE_DATA_FUZZ_ROUNDS 1000
#endif

TEST_F(ShapeDataImportFuzzTest, DamagedFilesImportWhatTheyCanAndNeverMore) {
  std::mt19937 random(68);
  const int rounds = RepeatCount("QUILLO_SHAPE_DATA_FUZZ_ROUNDS", QUILLO_SHAPE_DATA_FUZZ_ROUNDS);
  const std::filesystem::path path = folder.Path() / "damaged.csv";
  DGItem* charts[7] = {};
  for (int kind = 55; kind <= 61; ++kind) charts[kind - 55] = &Chart(kind);
  for (int round = 0; round < rounds; ++round) {
    std::string bytes = kSeeds[static_cast<size_t>(round) % std::size(kSeeds)];
    for (int damage = 0; damage < 1 + round % 6; ++damage) Damage(bytes, random);
    folder.Write("damaged.csv", bytes);
    DGItem& chart = *charts[round % 7];
    const int result = ShapeDataEx::LoadDataFromFile(&chart, path.wstring());
    ASSERT_TRUE(result == 0 || result == 1) << round;
    ASSERT_TRUE(AllFinite(chart)) << round;
    ASSERT_LE(chart.GetChildrenCount(), static_cast<int>(ShapeDataEx::kMaxChartCount) + 5) << round;
  }
}

}  // namespace
