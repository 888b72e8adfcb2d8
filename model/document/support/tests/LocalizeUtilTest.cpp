// Local texts of library shapes: the table beside the program, lookups,
// and the texts of a shape that are replaced.
#include "model/document/support/LocalizeUtil.h"

#include <memory>

#include <gtest/gtest.h>

#include "model/core/XmlFlags.h"
#include "model/geometry/DGShape.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

// Loads the table afresh from a program folder of the test's own.
class LocalizeUtilTest : public ::testing::Test, protected LocalizeUtil {
 protected:
  void SetUp() override {
    m_program.Write("library/ShapeString_cn.xml",
                    "<ShapeStrings Version=\"7.9\">"
                    "<String NameU=\"Cost\" Name=\"Kosten\"/><String NameU=\"Cost\" Name=\"Preis\"/>"
                    "<String NameU=\"Red\" Name=\"Rot\"/><String NameU=\"Green\" Name=\"Gr\xC3\xBCn\"/>"
                    "<String NameU=\"file\" Name=\"Datei\"/><String NameU=\"Open\" Name=\"\xC3\x96"
                    "ffnen\"/>"
                    "<String NameU=\"Enter it\" Name=\"Eingeben\"/><String Name=\"orphan\"/></ShapeStrings>");
    Platform::SetProgramFolder(m_program.Path());
    Reload();
  }
  void TearDown() override {
    Platform::SetProgramFolder({});
    Reload();
  }
  static void Reload() {
    s_bInited = false;
    s_mapShapeStrings.clear();
  }

  TestFolder m_program;
};

TEST_F(LocalizeUtilTest, TextsAreLookedUpInTheProgramsTable) {
  EXPECT_EQ(GetLocalShapeStr(L"Cost"), L"Kosten");  // the first entry wins
  EXPECT_EQ(GetLocalShapeStr(L"Blue"), L"Blue");
  EXPECT_EQ(GetLocalShapeStr8("Green"), "Gr\xC3\xBCn");
  EXPECT_EQ(GetLocalShapeStr8("Blue"), "Blue");
  // Without a table every text stays.
  Platform::SetProgramFolder({});
  Reload();
  EXPECT_EQ(GetLocalShapeStr(L"Cost"), L"Cost");
}

TEST_F(LocalizeUtilTest, ShapeTextsBecomeLocal) {
  DGShape shape;
  DGAction* byFormula = shape.GetActionSheet().AppendAction(std::make_unique<DGAction>());
  // The second literal is found first inside the first one, which the table
  // lacks: replacements go to the first occurrence in the text at that time.
  byFormula->Menu.SetFormula("\"Open file\"&\"file\"");
  DGAction* plain = shape.GetActionSheet().AppendAction(std::make_unique<DGAction>());
  plain->Menu.SetResultStringU8("Open");
  auto list = std::make_unique<DGProperty>();
  list->Label = L"Cost";
  list->Prompt = L"Enter it";
  list->Type = static_cast<int>(Data_Value_Type::FixedList);
  list->Format.SetResultStringU8("Red;Green;Blue");
  list->Value.SetResultStringU8("Green");
  shape.GetPropertySheet().AppendProperty(std::move(list));
  DGProperty* field = shape.GetPropertySheet().GetAt(0);
  auto guarded = std::make_unique<DGProperty>();
  guarded->Type = static_cast<int>(Data_Value_Type::VariableList);
  guarded->Format.SetResultStringU8("Red;Green");
  guarded->Format.SetFormula("GUARD(\"Red;Green\")");
  shape.GetPropertySheet().AppendProperty(std::move(guarded));
  DGProperty* kept = shape.GetPropertySheet().GetAt(1);

  LocalizeShape(&shape);
  EXPECT_EQ(byFormula->Menu.GetFormulaU8(), "\"Open Datei\"&\"file\"");
  EXPECT_EQ(plain->Menu.ResultStringU8(),
            "\xC3\x96"
            "ffnen");
  EXPECT_EQ(field->Label, L"Kosten");
  EXPECT_EQ(field->Prompt, L"Eingeben");
  EXPECT_EQ(field->Format.ResultStringU8(), "Rot;Gr\xC3\xBCn;Blue");
  EXPECT_EQ(field->Value.ResultStringU8(), "Gr\xC3\xBCn");
  EXPECT_EQ(kept->Format.ResultStringU8(), "Red;Green");
}

TEST_F(LocalizeUtilTest, TheItemRecordLocalisesWhatItBuilt) {
  DGShape shape;
  auto field = std::make_unique<DGProperty>();
  field->Label = L"Cost";
  shape.GetPropertySheet().AppendProperty(std::move(field));
  DGProperty* cost = shape.GetPropertySheet().GetAt(0);
  shape.OnPostBuild(nullptr, XmlFlags::WithVersion(0, 3, 0));
  EXPECT_EQ(cost->Label, L"Cost");  // the old layout is rebuilt, not localised
  shape.OnPostBuild(nullptr, XmlFlags::WithVersion(0, 7, 9));
  EXPECT_EQ(cost->Label, L"Kosten");
}

}  // namespace
