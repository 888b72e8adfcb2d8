/*
 * Tests the message catalogue behind DGException: which text a code gets, how the switches in the
 * XML are read, and where the list of failed formulas is written. The catalogue lives in static
 * members and is loaded by the first lookup, so a test has to write its file before it asks for a
 * message. The fixture clears those members and points the program folder at a scratch folder,
 * which keeps one test's catalogue from reaching the next.
 */
#include "base/DGException.h"

#include <gtest/gtest.h>

#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr const wchar_t* kUninitialised =
    L"Exception error message map has not been initialized, please check ExpMessage.xml file in bin folder.";

// Points the program folder at a scratch folder and forgets any catalogue
// read before, so each test reads its own.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::SetProgramFolder(m_folder.Path());
    // Without this reset the first lookup of an earlier test would count as the load for this one,
    // and its own catalogue would never be read.
    DGException::_exp_init = false;
    DGException::_exp_runtime_log = false;
    DGException::_exp_exception = false;
    DGException::_exp_parse_import_log = false;
    DGException::_exp_map.clear();
  }
  void TearDown() override { Platform::SetProgramFolder({}); }

  void WriteCatalogue(const std::string& text) { m_folder.Write("config/ExpMessage_CHN.xml", text); }

  TestFolder m_folder;
};

// Turns on the Exception switch, which has to come before the messages in the file for them to be
// kept.
const char* kSwitchesOn = "<ExpConfig><Exception>TRUE</Exception></ExpConfig>";

TEST_F(CatalogueTest, MessagesFollowTheirPositionAndUnknownCodesFallBackToCodeZero) {
  // Positions count every child element: "zero" is 0, Other is 1 and "two" is 2. Code 1 lands on
  // Other and code 7 lies past the end, so both get the message of code 0.
  WriteCatalogue(std::string("<QuilloExp>") + kSwitchesOn +
                 "<Exceptions><Message>zero</Message><Other/><Message>two</Message></Exceptions></QuilloExp>");
  EXPECT_EQ(DGException::QuarkExpMessage(0), L"zero");
  EXPECT_EQ(DGException::QuarkExpMessage(2), L"two");
  EXPECT_EQ(DGException::QuarkExpMessage(1), L"zero");
  EXPECT_EQ(DGException::QuarkExpMessage(7), L"zero");
}

TEST_F(CatalogueTest, TextBetweenMessagesTakesAPosition) {
  // The loose text takes position 1, which moves "c" to 2.
  WriteCatalogue(std::string("<QuilloExp>") + kSwitchesOn +
                 "<Exceptions><Message>a</Message>stray<Message>c</Message></Exceptions></QuilloExp>");
  EXPECT_EQ(DGException::QuarkExpMessage(2), L"c");
}

TEST_F(CatalogueTest, SwitchAfterTheMessagesReadsNoMessage) {
  // The same parts in the opposite order: the messages come while the switch is still off and are
  // not kept, although the switch itself ends up on.
  WriteCatalogue(std::string("<QuilloExp><Exceptions><Message>zero</Message></Exceptions>") + kSwitchesOn +
                 "</QuilloExp>");
  EXPECT_EQ(DGException::QuarkExpMessage(0), kUninitialised);
  EXPECT_TRUE(DGException::_Exp_Exception());
}

// The value of the switch before loading, the text in the file and the value expected afterwards.
struct SwitchCase {
  const char* text;
  bool before;
  bool after;
};

class SwitchTextTest : public CatalogueTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTextTest, TextDecidesTheSwitch) {
  const SwitchCase& c = GetParam();
  // Set after SetUp has cleared the switches, so that a case can start from true.
  DGException::_exp_runtime_log = c.before;
  DGException::_exp_init = false;
  WriteCatalogue(std::string("<QuilloExp><ExpConfig><RuntimeLog>") + c.text + "</RuntimeLog></ExpConfig></QuilloExp>");
  DGException::_Exp_Init();
  EXPECT_EQ(DGException::_Exp_RuntimeLog(), c.after) << '"' << c.text << '"';
}

// Empty text leaves the switch as it was, shown from both starting values. Case does not matter
// for "TRUE", but a leading blank is not trimmed, and other words turn the switch off.
INSTANTIATE_TEST_SUITE_P(Switches, SwitchTextTest,
                         ::testing::Values(SwitchCase{"TRUE", false, true}, SwitchCase{"true", false, true},
                                           SwitchCase{"1", false, true}, SwitchCase{"yes", true, false},
                                           SwitchCase{"", true, true}, SwitchCase{"", false, false},
                                           SwitchCase{" TRUE", false, false}, SwitchCase{"FALSE", true, false}));

TEST_F(CatalogueTest, BadCataloguesReadNothing) {
  // The truncated catalogue has a complete switch before the point where it breaks off; even so,
  // nothing of it may take effect.
  const char* catalogues[] = {
      "",                                                                   // empty
      "<QuilloExp><ExpConfig><Exception>TRUE</Exception>",                  // truncated
      "<Other><ExpConfig><Exception>TRUE</Exception></ExpConfig></Other>",  // wrong root
      "\x01\x02 not xml",
  };
  for (const char* text : catalogues) {
    // Each lookup marks the catalogue as loaded, so without a new reset the later texts would not
    // be read at all.
    SetUp();
    WriteCatalogue(text);
    EXPECT_EQ(DGException::QuarkExpMessage(3), kUninitialised) << text;
    EXPECT_FALSE(DGException::_Exp_Exception()) << text;
  }
}

TEST_F(CatalogueTest, MissingCatalogueIsNotReadAgainAfterTheFirstLookup) {
  // This failed lookup already counts as the load, so the valid file written next is ignored.
  EXPECT_EQ(DGException::QuarkExpMessage(1), kUninitialised);
  WriteCatalogue(std::string("<QuilloExp>") + kSwitchesOn +
                 "<Exceptions><Message>late</Message></Exceptions></QuilloExp>");
  EXPECT_EQ(DGException::QuarkExpMessage(0), kUninitialised);
}

TEST_F(CatalogueTest, ExplicitMessageWinsOverTheCatalogue) {
  WriteCatalogue(std::string("<QuilloExp>") + kSwitchesOn +
                 "<Exceptions><Message>zero</Message></Exceptions></QuilloExp>");
  // The literal is split so that the e is not taken as a hex digit of \x9F. The text goes in as
  // UTF-8 and must come out both as wide text and as the same bytes.
  const DGException withText(5,
                             "Gr\xC3\xB6\xC3\x9F"
                             "e");
  EXPECT_EQ(withText.GetErrorMessage(), L"Gr\u00F6\u00DFe");
  EXPECT_EQ(withText.GetErrorMessageU8(),
            "Gr\xC3\xB6\xC3\x9F"
            "e");
  // An empty text counts as none given. The code stays 5 even though its message is borrowed from
  // code 0.
  const DGException fromCatalogue(5, "");
  EXPECT_EQ(fromCatalogue.GetErrorCode(), 5);
  EXPECT_EQ(fromCatalogue.GetErrorMessage(), L"zero");
  EXPECT_EQ(fromCatalogue.GetErrorMessageU8(), "zero");
  EXPECT_EQ(DGException("only text").GetErrorCode(), 0);
}

TEST_F(CatalogueTest, ShippedCatalogueHasTheSwitchesOnAndAMessageForEveryCode) {
  Platform::SetProgramFolder({});  // the real folder beside the test binary
  // Code 4 needs a text of its own: neither the notice for a missing catalogue nor the fallback of
  // code 0.
  EXPECT_NE(DGException::QuarkExpMessage(4), kUninitialised);
  EXPECT_NE(DGException::QuarkExpMessage(4), DGException::QuarkExpMessage(0));
  EXPECT_TRUE(DGException::_Exp_Exception());
  EXPECT_TRUE(DGException::_Exp_ParseImportLog());
}

TEST_F(CatalogueTest, FlushWritesTheHeaderAndEachLineAndReplacesTheFile) {
  std::vector<std::string> lines = {"Width*2+", "IF(\xC3\xBC"};
  const std::wstring path = DGException::_Exp_FlushToFile(lines, L"ParseLog.txt");
  EXPECT_EQ(std::filesystem::path(path), m_folder.Path() / "ParseLog.txt");
  const std::string header = "!!!Failed to parse following formulas. Please check them.\r\n \r\n";
  // Two line ends and a line holding one blank are part of the 62 bytes.
  ASSERT_EQ(header.size(), 62u);
  EXPECT_EQ(TestFolder::Read(path), header + "Width*2+\r\nIF(\xC3\xBC\r\n");

  // A shorter second list shows that the file is replaced: appended or left-over text would break
  // the comparison.
  std::vector<std::string> one = {"x"};
  DGException::_Exp_FlushToFile(one, L"ParseLog.txt");
  EXPECT_EQ(TestFolder::Read(path), header + "x\r\n");
}

TEST_F(CatalogueTest, FlushFallsBackToTheConfigurationFolderWhenTheProgramFolderCannotBeWritten) {
  TestFolder config;
  // The variable belongs to the whole process, so it is removed at the end. The checks between are
  // EXPECTs, which let a failing test still reach that line.
  setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
  // A folder that does not exist cannot be written, even by root.
  Platform::SetProgramFolder(m_folder.Path() / "missing");
  std::vector<std::string> lines = {"x"};
  const std::wstring path = DGException::_Exp_FlushToFile(lines, L"ParseLog.txt");
  // The returned path is how the caller learns that the log went elsewhere.
  EXPECT_EQ(std::filesystem::path(path), config.Path() / "Quillo" / "ParseLog.txt");
  EXPECT_TRUE(std::filesystem::exists(path));
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
