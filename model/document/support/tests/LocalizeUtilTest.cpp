// Local texts of library shapes: the table beside the program, lookups,
// and the texts of a shape that are replaced.
#include "model/document/support/LocalizeUtil.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/XmlFlags.h"
#include "model/geometry/DGShape.h"
#include "platform/core/Folders.h"
#include "platform/core/Utf.h"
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
    s_mapLibNames.clear();
    s_mapTemplates.clear();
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

// Library and template names: an entry counts only with both names, and a
// later entry of a name replaces an earlier one.
TEST_F(LocalizeUtilTest, LibraryAndTemplateNamesComeFromTheirTables) {
  m_program.Write("library/LibNames_cn.xml",
                  "<LibNames Version=\"7.9\">"
                  "<Library NameU=\"Basic\" Name=\"Grundformen\"/><Library NameU=\"Basic\" Name=\"Einfach\"/>"
                  "<Library NameU=\"Arrows\" Name=\"\"/><Library Name=\"Waise\"/>"
                  "<Library NameU=\"Flow\" Name=\"Fluss\xC3\xA4\"/></LibNames>");
  m_program.Write("LibNames_cn/_TemplateNames.xml",
                  "<Templates><Template NameU=\"Blank\" Name=\"Leer\"/><Template NameU=\"Org\"/></Templates>");
  Reload();
  EXPECT_EQ(GetLocalLibName("Basic"), L"Einfach");
  EXPECT_EQ(GetLocalLibName("Arrows"), L"Arrows");
  EXPECT_EQ(GetLocalLibName("Flow"), L"Fluss\u00E4");
  EXPECT_EQ(GetLocalLibName(""), L"");
  EXPECT_EQ(GetLocalTemplatesName("Blank"), L"Leer");
  EXPECT_EQ(GetLocalTemplatesName("Org"), L"Org");
  EXPECT_EQ(GetLocalTemplatesName("Basic"), L"Basic");  // the two tables stay apart
  // The shape strings load with them.
  EXPECT_EQ(GetLocalShapeStr(L"Red"), L"Rot");
}

TEST_F(LocalizeUtilTest, ALibrarysTableIsFoundByItsFileName) {
  m_program.Write("LibNames_cn/Flow Shapes.xml",
                  "<Shapes><Shape NameU=\"Process\" Name=\"Prozess\" PromptU=\"Step\" Prompt=\"Schritt\"/>"
                  "<Shape NameU=\"Process\" Name=\"Vorgang\" PromptU=\"Step\" Prompt=\"Etappe\"/>"
                  "<Shape Name=\"no key\" Prompt=\"no key\"/><Shape NameU=\"Decision\"/></Shapes>");
  std::map<std::string, std::string> names{{"Kept", "Behalten"}};
  std::map<std::string, std::string> prompts;
  // A library file of any three-letter extension, anywhere.
  LoadShapeNameMap(names, prompts, L"/elsewhere/Flow Shapes.dgt");
  const std::map<std::string, std::string> expectedNames{
      {"Kept", "Behalten"}, {"Process", "Prozess"}, {"Decision", ""}};
  EXPECT_EQ(names, expectedNames);
  EXPECT_EQ(prompts, (std::map<std::string, std::string>{{"Step", "Schritt"}}));
  names.clear();
  LoadShapeNameMap(names, prompts, (m_program.Path() / "library" / "Flow Shapes.dgl").wstring());
  EXPECT_EQ(names.at("Process"), "Prozess");
  names.clear();
  LoadShapeNameMap(names, prompts, L"/elsewhere/Other.dgt");
  EXPECT_TRUE(names.empty());
}

// Damaged and hostile tables leave their maps empty or skip the entries:
// every lookup falls back to its key, nothing is read outside the folder.
TEST_F(LocalizeUtilTest, DamagedTablesFallBackToTheKeys) {
  const std::string deep = std::string(100000, '<');
  static constexpr char kWithNul[] = "<LibNames><Library NameU=\"Ba\0sic\" Name=\"x\"/></LibNames>";
  const std::string damaged[] = {
      "",
      "<LibNames><Library NameU=\"Basic\" Name=\"Grund",
      "\xEF\xBB\xBF<LibNames>" + deep,
      "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><LibNames>"
      "<Library NameU=\"Basic\" Name=\"&b;&b;&b;&b;&b;\"/></LibNames>",
      std::string(kWithNul, sizeof(kWithNul) - 1),
      "<LibNames>text<!-- note --><?pi x?><Library NameU=\"Basic\" Name=\"Grund\"/></LibNames>",
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.substr(0, 60));
    m_program.Write("library/LibNames_cn.xml", bytes);
    m_program.Write("library/ShapeString_cn.xml", bytes);
    m_program.Write("LibNames_cn/Basic.xml", bytes);
    Reload();
    // Entities of a document type are not expanded.
    EXPECT_LT(GetLocalLibName("Basic").size(), 64u);
    EXPECT_EQ(GetLocalLibName("Other"), L"Other");
    EXPECT_EQ(GetLocalShapeStr(L"Red"), L"Red");
    std::map<std::string, std::string> names;
    std::map<std::string, std::string> prompts;
    LoadShapeNameMap(names, prompts, L"Basic.dgt");
    EXPECT_TRUE(prompts.empty());
  }
  // A library file whose name would climb out of the tables' folder.
  m_program.Write("secret.xml", "<S><Shape NameU=\"Process\" Name=\"leaked\"/></S>");
  std::map<std::string, std::string> names;
  std::map<std::string, std::string> prompts;
  for (const wchar_t* path : {L"../secret.dgt", L"/x/..", L"..", L"", L"/"}) {
    LoadShapeNameMap(names, prompts, path);
    EXPECT_TRUE(names.empty()) << Platform::WideToUtf8(path);
  }
}

// The table authors' tools: a shape's English texts join the English
// table once each, after the entries it had, with the shape they came from;
// the local table keeps its translations and offers the English text for
// the others.
TEST_F(LocalizeUtilTest, TheGeneratorsWriteTheTablesForTheTranslators) {
  m_program.Write("library/ShapeString.xml",
                  "<ShapeStrings Version=\"7.9\"><String NameU=\"Cost\" FromShape=\"Box\"/></ShapeStrings>");
  DGShape shape;
  shape.SetName8("Process");
  shape.GetActionSheet().AppendAction(std::make_unique<DGAction>())->Menu.SetFormula("\"Open\"&\"Close\"");
  auto list = std::make_unique<DGProperty>();
  list->Label = L"Cost";
  list->Type = static_cast<int>(Data_Value_Type::FixedList);
  list->Format.SetResultStringU8("Red;Grey");
  shape.GetPropertySheet().AppendProperty(std::move(list));
  GenerateShapeString(&shape);
  const std::wstring folder = m_program.Path().wstring();
  ASSERT_TRUE(SaveShapeString(folder));
  EXPECT_TRUE(s_vecShapeStrings.empty()) << "the collected texts are written once";
  EXPECT_EQ(TestFolder::Read(m_program.Path() / "library" / "ShapeString.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
            "<ShapeStrings Version=\"7.9\">\n"
            "\t<String NameU=\"Cost\" FromShape=\"Box\"/>\n"
            "\t<String NameU=\"Open\" FromShape=\"Process\"/>\n"
            "\t<String NameU=\"Close\" FromShape=\"Process\"/>\n"
            "\t<String NameU=\"Red\" FromShape=\"Process\"/>\n"
            "\t<String NameU=\"Grey\" FromShape=\"Process\"/>\n"
            "</ShapeStrings>\n");

  ASSERT_TRUE(LocalizeShapeString(folder));
  EXPECT_EQ(TestFolder::Read(m_program.Path() / "library" / "ShapeString_cn.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
            "<ShapeStrings Version=\"7.9\">\n"
            "\t<String NameU=\"Cost\" Name=\"Kosten\"/>\n"
            "\t<String NameU=\"Open\" Name=\"\xC3\x96"
            "ffnen\"/>\n"
            "\t<String NameU=\"Close\" Name=\"Close\"/>\n"
            "\t<String NameU=\"Red\" Name=\"Rot\"/>\n"
            "\t<String NameU=\"Grey\" Name=\"Grey\"/>\n"
            "</ShapeStrings>\n");
}

// The library-name tables list every library of the list once, with its
// translation so far or its English name; a symbol table missing or
// unreadable in a language folder is told, and the author learns at the
// end that both tables are written.
TEST_F(LocalizeUtilTest, TheLibraryNameTablesListEveryLibraryAndTellWhatIsMissing) {
  m_program.Write("library/library_pluvo.xml",
                  "<Libraries><Category name=\"General\">"
                  "<Library name=\"Basic Shapes\" path=\"\\library\\Basic\\Basic Shapes.dgt\"/>"
                  "<Library name=\"SEPARATOR\"/>"
                  "<Library name=\"Arrows\" path=\"\\library\\Arrows.dgt\"/></Category>"
                  "<Category name=\"Again\"><Library name=\"Arrows\" path=\"\\library\\Arrows.dgt\"/>"
                  "</Category></Libraries>");
  m_program.Write("library/LibNames_cn.xml",
                  "<LibNames Version=\"7.9\"><Library Name=\"Grundformen\" NameU=\"Basic Shapes\"/>"
                  "<Library Name=\"\" NameU=\"Arrows\"/></LibNames>");
  for (const char* language : {"LibNames_cn", "LibNames_jp", "LibNames_fr"})
    m_program.Write(std::string(language) + "/Basic Shapes.xml", "<Names/>");
  m_program.Write("LibNames_cn/Arrows.xml", "<Names>");  // damaged
  m_program.Write("LibNames_jp/Arrows.xml", "<Names/>");

  EXPECT_EQ(GenerateLibNameTable(m_program.Path().wstring()),
            (std::vector<std::wstring>{L"The library \"Arrows\" has no readable name table Arrows.xml in LibNames_cn.",
                                       L"The library \"Arrows\" has no readable name table Arrows.xml in LibNames_fr.",
                                       L"Finished!"}));
  EXPECT_EQ(TestFolder::Read(m_program.Path() / "library" / "LibNames_cn.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
            "<LibNames Version=\"7.9\">\n"
            "\t<Library Name=\"Grundformen\" NameU=\"Basic Shapes\"/>\n"
            "\t<Library Name=\"Arrows\" NameU=\"Arrows\"/>\n"
            "</LibNames>\n");
  EXPECT_EQ(TestFolder::Read(m_program.Path() / "library" / "LibNames_jp.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
            "<LibNames Version=\"7.9\">\n"
            "\t<Library Name=\"Basic Shapes\" NameU=\"Basic Shapes\"/>\n"
            "\t<Library Name=\"Arrows\" NameU=\"Arrows\"/>\n"
            "</LibNames>\n");
}

// Without a readable list nothing is written: the translations so far stay.
TEST_F(LocalizeUtilTest, WithoutALibraryListTheNameTablesStay) {
  const std::string kept =
      "<LibNames Version=\"7.9\"><Library Name=\"Grundformen\" NameU=\"Basic Shapes\"/></LibNames>";
  m_program.Write("library/LibNames_cn.xml", kept);
  for (const std::string& list : {std::string(), std::string("<Libraries>")}) {
    SCOPED_TRACE(list.empty() ? "no list" : "damaged list");
    if (!list.empty()) m_program.Write("library/library_pluvo.xml", list);
    const std::vector<std::wstring> told = GenerateLibNameTable(m_program.Path().wstring());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"no table is written"), std::wstring::npos);
    EXPECT_EQ(TestFolder::Read(m_program.Path() / "library" / "LibNames_cn.xml"), kept);
    EXPECT_FALSE(std::filesystem::exists(m_program.Path() / "library" / "LibNames_jp.xml"));
  }
}

}  // namespace
