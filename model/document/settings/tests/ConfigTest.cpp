/*
 * Checks how the application settings record passes through its XML file: what a save writes, how
 * a load reads good, odd and damaged values, and what a failure leaves untouched. The file tests
 * share a fixture that gives them a scratch folder and a record of their own, while the last two
 * tests use records directly. All records copy the global font name when they are built, so tests
 * that expect an empty name depend on the global one being empty at that moment.
 */
#include "model/document/settings/Config.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Save and Load take wide strings, while the tests build their paths with std::filesystem.
std::wstring Wide(const fs::path& path) { return Platform::WideFromPath(path); }

// The settings file of a fresh record: every stored key in file order with
// its default.
std::string DefaultFile() {
  // The values are spelled out rather than taken from a Config, so a changed default, a renamed
  // key or a new order shows up as a difference. SnapFlags 0x30FF appears in decimal as 12543,
  // whereas colours are written as "#" and eight hex digits.
  const std::vector<std::pair<const char*, const char*>> keys = {{"SnapFlags", "12543"},
                                                                 {"MouseSensitive", "1.5"},
                                                                 {"GridSnapDist", "6"},
                                                                 {"VertexSnapeDist", "8"},
                                                                 {"ConnectSnapeDist", "10"},
                                                                 {"GuideLineSnapDist", "10"},
                                                                 {"AidsSnapDist", "10"},
                                                                 {"AidsDisplayDist", "8"},
                                                                 {"MinValidDist", "5"},
                                                                 {"MinValidSize", "8"},
                                                                 {"Angle15SnapDist", "80"},
                                                                 {"Angle10SnapDist", "120"},
                                                                 {"Angle5SnapDist", "160"},
                                                                 {"Angle1SnapDist", "220"},
                                                                 {"ConLineMinDis", "6"},
                                                                 {"HideCptsMinSize", "21"},
                                                                 {"AutoSaveElapse", "600"},
                                                                 {"CheckForUpdatesAtStart", "TRUE"},
                                                                 {"UndoLevel", "60"},
                                                                 {"RecentFiles", "4"},
                                                                 {"RecentTemplates", "16"},
                                                                 {"AntiAlias", "TRUE"},
                                                                 {"TextAntiAlias", "TRUE"},
                                                                 {"SpellCheck", "TRUE"},
                                                                 {"FontName", "Arial"},
                                                                 {"FontSize", "10"},
                                                                 {"MetricUnits", "1"},
                                                                 {"HideFloatButton", "FALSE"},
                                                                 {"PageUnit", "10001"},
                                                                 {"PaperSizeIndex", "13"},
                                                                 {"PrintPaperSizeIndex", "13"},
                                                                 {"PaperColor", "#FFFFFFFF"},
                                                                 {"PaperBkColor", "#FFE6E8ED"},
                                                                 {"PageGridColor", "#FFB4B4B4"},
                                                                 {"FullScreenBkColor", "#FF000000"},
                                                                 {"DefaultTheme", "0"},
                                                                 {"RectWidth", "140"},
                                                                 {"RectHeight", "140"},
                                                                 {"RoundRectWidth", "140"},
                                                                 {"RoundRectHeight", "140"},
                                                                 {"RoundRadius", "16"},
                                                                 {"EllipseWidth", "140"},
                                                                 {"EllipseHeight", "140"},
                                                                 {"PolygonRadius", "70"},
                                                                 {"PolygonEageNum", "5"},
                                                                 {"StarInterRadius", "35"},
                                                                 {"StarOuterRadius", "70"},
                                                                 {"StarVertexNum", "5"},
                                                                 {"HelixClockWise", "TRUE"},
                                                                 {"HelixDecreasePer", "0.8"},
                                                                 {"HelixRadius", "70"},
                                                                 {"HelixSegNum", "10"},
                                                                 {"ArcRate", "0.55"},
                                                                 {"ArcWidth", "70"},
                                                                 {"ArcHeight", "70"},
                                                                 {"ArcClosed", "FALSE"},
                                                                 {"LineLength", "140"},
                                                                 {"LineAngle", "45"},
                                                                 {"ExpSize", "0"},
                                                                 {"ExpZoom", "2"},
                                                                 {"ExpShapes", "0"},
                                                                 {"ExpSolution", "0"},
                                                                 {"ExpSolutionX", "96"},
                                                                 {"ExpSolutionY", "96"},
                                                                 {"mmMajor", "20"},
                                                                 {"mmMinor", "10"},
                                                                 {"mmAutoLayout", "TRUE"},
                                                                 {"OrgAutoLayout", "FALSE"},
                                                                 {"OrgVerDist", "16"},
                                                                 {"OrgHorDist", "16"},
                                                                 {"OrgHorAss", "8"},
                                                                 {"OfficeExpAsGroup", "TRUE"},
                                                                 {"OfficeExpAllPages", "TRUE"},
                                                                 {"OfficeExpBkgrd", "FALSE"},
                                                                 {"OfficeExpZoom", "76"},
                                                                 {"WordExpZoom", "60"},
                                                                 {"ExcelExpZoom", "100"}};
  // The test compares whole files, so the declaration, the tab before a key and the line feeds are
  // part of the expected format too.
  std::string file = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<Settings>\n";
  for (const auto& [name, value] : keys) file += std::string("\t<") + name + ">" + value + "</" + name + ">\n";
  return file + "</Settings>\n";
}

// A settings file whose value sits `depth` elements deep.
std::string Deep(int depth) {
  // FontSize stands ahead of the nested elements, so a load that applied values before noticing
  // the depth would leave 12 in the record. The text is well formed at any depth.
  std::string text = "<Settings><FontSize>12</FontSize>";
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text + "</Settings>";
}

// A settings file holding the given elements under "Settings".
std::string SettingsFile(const std::string& elements) { return "<Settings>" + elements + "</Settings>"; }

// GoogleTest builds a new fixture object for each test, so neither the folder nor the record
// carries anything over from one test to the next.
class ConfigFileTest : public ::testing::Test {
 protected:
  // Loads the text as a settings file into m_config.
  bool LoadText(const std::string& text) { return m_config.Load(Wide(m_folder.Write("settings.xml", text))); }

  TestFolder m_folder;
  Config m_config;
};

TEST_F(ConfigFileTest, AFreshRecordWritesEveryDefaultInFileOrderAndKeepsArial) {
  // Without an empty name at the start, the save would have no reason to fall back to Arial, and
  // the later check on the name would prove nothing.
  ASSERT_TRUE(m_config.FontName.empty());
  const fs::path file = m_folder.Path() / "settings.xml";
  ASSERT_TRUE(m_config.Save(Wide(file)));
  EXPECT_EQ(TestFolder::Read(file), DefaultFile());
  // Saving changes the record as well as the file: the default name is stored back into it.
  EXPECT_EQ(m_config.FontName, L"Arial");
  // These members have no key in the expected file, so their defaults are checked in the record
  // instead.
  EXPECT_FLOAT_EQ(m_config.SmartPointDist, 2);
  EXPECT_FLOAT_EQ(m_config.CtrlPointPickDist, 6);
  EXPECT_FLOAT_EQ(m_config.LineHitWidth, 6);
}

TEST_F(ConfigFileTest, SavedValuesLoadBackEqual) {
  // The values set here differ from the defaults, so a key lost on the way out or back leaves
  // m_config at its default and fails the comparison.
  Config changed;
  changed.SnapFlags = 7;
  changed.MouseSensitive = 2.25f;
  changed.UndoLevel = -3;
  // The name holds a letter outside ASCII, which must survive the conversion from wide text to the
  // file's encoding and back.
  changed.FontName = L"Liberation S\u00e4ns";
  // This colour lies above 2^31, so a reader limited to signed numbers could not return it.
  changed.PaperColor = 0x80FF0000;
  changed.ArcClosed = true;
  const fs::path file = m_folder.Path() / "settings.xml";
  ASSERT_TRUE(changed.Save(Wide(file)));
  ASSERT_TRUE(m_config.Load(Wide(file)));
  EXPECT_EQ(m_config.SnapFlags, 7u);
  EXPECT_FLOAT_EQ(m_config.MouseSensitive, 2.25f);
  EXPECT_EQ(m_config.UndoLevel, -3);
  EXPECT_EQ(m_config.FontName, L"Liberation S\u00e4ns");
  EXPECT_EQ(m_config.PaperColor, 0x80FF0000u);
  EXPECT_TRUE(m_config.ArcClosed);
}

// A damaged file must not make an unbounded figure: sizes and counts are
// held to what the figure dialogs accept, and numbers that are none take
// their defaults.
TEST_F(ConfigFileTest, FigureSettingsAreHeldToTheRangesOfTheirDialogs) {
  // The values break their ranges in different ways: too large, negative, infinite and no number
  // at all. EllipseWidth is the control, a valid value that must come through unchanged.
  ASSERT_TRUE(LoadText(SettingsFile(
      "<HelixSegNum>2000000000</HelixSegNum><HelixDecreasePer>40</HelixDecreasePer><HelixRadius>-5</HelixRadius>"
      "<PolygonEageNum>-7</PolygonEageNum><StarVertexNum>1000000</StarVertexNum><PolygonRadius>1e30</PolygonRadius>"
      "<RoundRectWidth>100</RoundRectWidth><RoundRectHeight>40</RoundRectHeight><RoundRadius>90</RoundRadius>"
      "<ArcRate>nan</ArcRate><LineLength>inf</LineLength><EllipseWidth>250</EllipseWidth>")));
  EXPECT_EQ(m_config.HelixSegNum, 100);
  // The limit is 150 percent, and the setting is stored as a rate, so 40 comes down to 1.5.
  EXPECT_FLOAT_EQ(m_config.HelixDecreasePer, 1.5f);
  EXPECT_FLOAT_EQ(m_config.HelixRadius, 0);
  EXPECT_EQ(m_config.PolygonEageNum, 3);
  EXPECT_EQ(m_config.StarVertexNum, 100);
  EXPECT_FLOAT_EQ(m_config.PolygonRadius, 10000);
  // The radius limit comes from the sides in the same file: the smaller is 40, half of it is 20,
  // and the 90 is cut to that.
  EXPECT_FLOAT_EQ(m_config.RoundRadius, 20);
  // ArcRate has no range, so "nan" ends at the default instead of at a bound.
  EXPECT_FLOAT_EQ(m_config.ArcRate, Config().ArcRate);
  // An infinite length is still ordered against the bounds, so it lands on the upper one rather
  // than on the default.
  EXPECT_FLOAT_EQ(m_config.LineLength, 10000);
  EXPECT_FLOAT_EQ(m_config.EllipseWidth, 250) << "a value in range stays";
}

TEST_F(ConfigFileTest, ValuesReadAsTheCLibraryReadsThem) {
  // A row lists all three resulting values, so it also shows that an element leaves the two
  // settings it does not name alone.
  struct Case {
    const char* element;
    bool antiAlias;
    int undoLevel;
    unsigned paperColor;
  };
  // Text without leading digits gives 0, and "12abc" stops at 12. Empty elements keep the default,
  // as does a colour of six digits, since the alpha digits are expected too. "yes" is not a true
  // text, so it turns the setting off.
  const Case cases[] = {
      {"<AntiAlias>true</AntiAlias>", true, 60, 0xFFFFFFFF},
      {"<AntiAlias>1</AntiAlias>", true, 60, 0xFFFFFFFF},
      {"<AntiAlias>yes</AntiAlias>", false, 60, 0xFFFFFFFF},
      {"<AntiAlias></AntiAlias>", true, 60, 0xFFFFFFFF},
      {"<UndoLevel>abc</UndoLevel>", true, 0, 0xFFFFFFFF},
      {"<UndoLevel>-5</UndoLevel>", true, -5, 0xFFFFFFFF},
      {"<UndoLevel>12abc</UndoLevel>", true, 12, 0xFFFFFFFF},
      {"<PaperColor>#FF0000</PaperColor>", true, 60, 0xFFFFFFFF},
      {"<PaperColor>#80FF0000</PaperColor>", true, 60, 0x80FF0000},
      {"<PaperColor/>", true, 60, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    // A load touches just the settings its file names, so without this reset a value from an
    // earlier row would remain and spoil the next one.
    m_config = Config();
    // Starting from true is what lets the "yes" row, which must turn false, differ from the empty
    // row, which must keep the value.
    m_config.AntiAlias = true;
    EXPECT_TRUE(LoadText(SettingsFile(c.element))) << c.element;
    EXPECT_EQ(m_config.AntiAlias, c.antiAlias) << c.element;
    EXPECT_EQ(m_config.UndoLevel, c.undoLevel) << c.element;
    EXPECT_EQ(m_config.PaperColor, c.paperColor) << c.element;
  }
}

// The writer prints an unsigned setting in the whole unsigned range; the
// reader takes that range back, and a signed text gives its bits.
TEST_F(ConfigFileTest, UnsignedSettingsReadTheWholeUnsignedRange) {
  struct Case {
    const char* text;
    unsigned snapFlags;
  };
  // The rows sit around the two edges. 2147483648 is the first value a signed 32-bit read could
  // not hold, and 4294967295 is the largest unsigned one. Beyond that the value saturates, while
  // "-1" wraps to all bits set.
  const Case cases[] = {
      {"12543", 12543u},
      {"2147483647", 0x7FFFFFFFu},
      {"2147483648", 0x80000000u},
      {"3000000000", 3000000000u},
      {"4294967295", 0xFFFFFFFFu},
      {"-1", 0xFFFFFFFFu},
      {"99999999999", 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    // A fresh record brings back 12543, so a row whose text was ignored would fail, except the
    // first, whose text equals the default.
    m_config = Config();
    ASSERT_TRUE(LoadText(SettingsFile(std::string("<SnapFlags>") + c.text + "</SnapFlags>"))) << c.text;
    EXPECT_EQ(m_config.SnapFlags, c.snapFlags) << c.text;
  }
}

// A settings file with every snap flag set (-1) was written back as
// 4294967295, which read back as 2147483647: the top flag went on the
// second save.
TEST_F(ConfigFileTest, ASecondSaveWritesWhatTheFirstWrote) {
  // The data folder is a macro that the build must define for this test.
  ASSERT_TRUE(m_config.Load(Wide(fs::path(QUILLO_TEST_DATA_DIR) / "settings-negative-flags.xml")));
  EXPECT_EQ(m_config.SnapFlags, 0xFFFFFFFFu);
  const fs::path first = m_folder.Path() / "first.xml";
  const fs::path second = m_folder.Path() / "second.xml";
  ASSERT_TRUE(m_config.Save(Wide(first)));
  // The second save comes from a record filled by the first file alone, so the comparison covers a
  // full round of writing, reading and writing. The input file itself is not compared, because its
  // -1 is written as 4294967295.
  Config reread;
  ASSERT_TRUE(reread.Load(Wide(first)));
  EXPECT_EQ(reread.SnapFlags, 0xFFFFFFFFu);
  ASSERT_TRUE(reread.Save(Wide(second)));
  EXPECT_EQ(TestFolder::Read(second), TestFolder::Read(first));
}

TEST_F(ConfigFileTest, FloatsFollowAtofButNeverLeaveTheFloatRange) {
  // Reading stops at the first character that does not fit, so "2.5px" gives 2.5, and "x", with no
  // number in front, gives 0. "nan" is treated differently from "x": it keeps the old value.
  ASSERT_TRUE(
      LoadText(SettingsFile("<MouseSensitive>2.5px</MouseSensitive><GridSnapDist>x</GridSnapDist>"
                            "<VertexSnapeDist>1e300</VertexSnapeDist><ArcRate>nan</ArcRate>")));
  EXPECT_FLOAT_EQ(m_config.MouseSensitive, 2.5f);
  EXPECT_FLOAT_EQ(m_config.GridSnapDist, 0);
  // The snap distances are not among the figure settings held to a range, so the float limit
  // itself is visible here; a length such as PolygonRadius would have ended at 10000.
  EXPECT_EQ(m_config.VertexSnapeDist, std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(m_config.ArcRate, 0.55f) << "no number at all keeps the value";
}

TEST_F(ConfigFileTest, MemoryOnlyAndUnknownKeysAreNeverRead) {
  // mmLockCon is a key of the document settings, not of this record, so it counts as unknown here.
  // The 9s differ from the defaults, so a key read by mistake would show.
  ASSERT_TRUE(
      LoadText(SettingsFile("<SmartPointDist>9</SmartPointDist><CtrlPointPickDist>9</CtrlPointPickDist>"
                            "<LineHitWidth>9</LineHitWidth><mmLockCon>FALSE</mmLockCon><Bogus>1</Bogus>"
                            "<FontName></FontName>")));
  EXPECT_FLOAT_EQ(m_config.SmartPointDist, 2);
  EXPECT_FLOAT_EQ(m_config.CtrlPointPickDist, 6);
  EXPECT_FLOAT_EQ(m_config.LineHitWidth, 6);
  // The fallback to Arial belongs to saving; a load does not apply it.
  EXPECT_TRUE(m_config.FontName.empty()) << "an empty font name is read as empty";
}

TEST_F(ConfigFileTest, EverySettingsElementAppliesInOrder) {
  // Strict XML allows a single root element, but RapidXML accepts several, and the loader goes
  // through them in turn. FontSize is 12 after the first and 14 after the second, while
  // RecentFiles keeps its 2 because the second does not name it.
  ASSERT_TRUE(
      LoadText("<?xml version=\"1.0\"?><Settings><FontSize>12</FontSize><RecentFiles>2</RecentFiles>"
               "</Settings><Settings><FontSize>14</FontSize></Settings>"));
  EXPECT_EQ(m_config.FontSize, 14);
  EXPECT_EQ(m_config.RecentFiles, 2);
}

TEST_F(ConfigFileTest, UnreadableFilesFailAndChangeNothing) {
  // In order: an empty file, an element never closed, a wrong root name, a root name in the wrong
  // case, a run of opening brackets and very deep nesting. RapidXML descends into child elements
  // by recursion, so the depth of a file must be limited before it can use up the stack.
  const std::string bad[] = {
      "",
      "<Settings><FontSize>12</FontSize>",
      "<Options><FontSize>12</FontSize></Options>",
      "<settings><FontSize>12</FontSize></settings>",
      std::string(100000, '<'),
      Deep(100000),
  };
  // The record is deliberately not reset between rows, as a failed load must leave it as it was.
  // Four of the texts carry a FontSize of 12, so a partly applied file would show up against the
  // default of 10.
  for (const std::string& text : bad) {
    // The message is cut to 40 characters because two of the texts run to 100000 characters or
    // more.
    EXPECT_FALSE(LoadText(text)) << text.substr(0, 40);
    EXPECT_EQ(m_config.FontSize, 10) << text.substr(0, 40);
  }
  EXPECT_FALSE(m_config.Load(Wide(m_folder.Path() / "missing.xml")));
}

TEST_F(ConfigFileTest, ASaveReplacesTheFileWholeOrNotAtAll) {
  // The file already exists, so this save takes the path that replaces old content.
  const fs::path file = m_folder.Write("settings.xml", "old content");
  m_config.FontSize = 20;
  ASSERT_TRUE(m_config.Save(Wide(file)));
  EXPECT_NE(TestFolder::Read(file).find("<FontSize>20</FontSize>"), std::string::npos);
  // The folder held one file before the save and must hold one after it; a second entry would be a
  // leftover scratch file.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1)
      << "the scratch file was renamed, not left behind";

  // A missing parent folder makes the save fail instead of being created.
  EXPECT_FALSE(m_config.Save(Wide(m_folder.Path() / "no such folder" / "settings.xml")));
  // A folder with content stands where the file should go. It cannot be replaced by a file, so the
  // save must report failure and leave the folder and what is in it alone.
  fs::create_directories(m_folder.Path() / "folder.xml" / "inside");
  EXPECT_FALSE(m_config.Save(Wide(m_folder.Path() / "folder.xml")));
  EXPECT_TRUE(fs::is_directory(m_folder.Path() / "folder.xml" / "inside"));
}

TEST(ConfigTest, NodesOutsideADocumentAndNullNodesAreRefused) {
  Config config;
  config.SaveTo(nullptr);
  EXPECT_TRUE(config.FontName.empty()) << "nothing was written, so nothing was defaulted";
  // RapidXML allocates new nodes from the document's memory pool. This node belongs to no
  // document, so there is nothing to allocate its children from.
  rapidxml::xml_node<> loose(rapidxml::node_element);
  config.SaveTo(&loose);
  EXPECT_EQ(loose.first_node(), nullptr);
  EXPECT_FALSE(config.LoadFrom(nullptr));
}

TEST(ConfigTest, LaterRecordsStartWithTheGlobalFontName) {
  // This writes to state shared by the whole test process, and a record copies the name at the
  // moment it is built.
  GetGlobalConfig().FontName = L"Liberation Serif";
  EXPECT_EQ(Config().FontName, L"Liberation Serif");
  EXPECT_EQ(GetDefaultFontName(), L"Liberation Serif");
  // Other tests expect new records to have an empty font name, so the global one is put back. The
  // checks above are EXPECT, not ASSERT, so this line is reached even when one of them fails.
  GetGlobalConfig().FontName.clear();
}

}  // namespace
