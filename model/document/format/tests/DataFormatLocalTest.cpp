/*
 * Checks the language tables that DataFormat reads from XML files in config/dataformat under the
 * program folder. The fixture writes one such file, XYZ, to a temporary folder and points the
 * program folder there; a format code then selects it by name, or LoadLocalFormats reads one
 * section into a list. Further tests split list entries into parts and build format codes from
 * them. The last tests read the shipped tables, so they first set the program folder back to its
 * default.
 */
#include <gtest/gtest.h>

#include "model/document/format/DataFormat.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

using Section = DataFormat::Read_Local_Type;
using T = Data_Value_Type;

// Roman-ish digit strings make local digits easy to see.
const char* const kLanguage = R"(<?xml version="1.0" encoding="utf-8"?>
<DataFormats>
  <FormatDate>
    <Time AM="morning" PM="evening"/>
    <Weeks><W Local="Sol"/><W Local="Lun"/><W Local="Mar"/><W Local="Mer"/><W Local="Jov"/><W Local="Ven"/><W Local="Sat"/><W Local="Extra"/></Weeks>
    <Months><M Local="M1" BrevLocal="b1"/><M Local="M2" BrevLocal="b2"/><M Local="M3" BrevLocal="b3"/><M Local="M4" BrevLocal="b4"/>
      <M Local="M5" BrevLocal="b5"/><M Local="M6" BrevLocal="b6"/><M Local="M7" BrevLocal="b7"/><M Local="M8" BrevLocal="b8"/>
      <M Local="M9" BrevLocal="b9"/><M Local="M10" BrevLocal="b10"/><M Local="M11" BrevLocal="b11"/><M Local="M12" BrevLocal="b12"/></Months>
    <Numbers><N Local="o"/><N Local="i"/><N Local="ii"/><N Local="iii"/><N Local="iv"/><N Local="v"/><N Local="vi"/><N Local="vii"/><N Local="viii"/><N Local="ix"/></Numbers>
    <DTUnit><U Local="wk"/><U Local="dy"/></DTUnit>
  </FormatDate>
  <Currency Default="2">
    <C Show="TRUE" Country="US" Flag="$" NewFlag="USD" Local="Dollar"/>
    <C Show="0" Country="XX" Flag="x" NewFlag="XXX" Local="Hidden"/>
    <C Country="None" Local="None"/>
    <C Show="1" Country="Custom" Local="Own"/>
  </Currency>
  <Dates>
    <D Show="TRUE" Format="yyyy-MM-dd"/>
    <D Format="d.M.yyyy"/>
    <D Show="0" Format="hidden1"/>
    <D Format="hidden2"/>
  </Dates>
  <Units>
    <U Flag="None" Local="none"/>
    <U Flag="mm" Local="millimetre"/>
  </Units>
  <Strings><S Show="true" Local="Yes"/><S Show="false" Local="No"/></Strings>
  <DurationUnits><D Local="weeks"/><D Show="TRUE"/></DurationUnits>
  <LanguageIndex><L>ENG</L><L></L><L>XYZ</L></LanguageIndex>
</DataFormats>
)";

class LocalTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.Write("config/dataformat/XYZ.xml", kLanguage);
    Platform::SetProgramFolder(m_folder.Path());
  }
  // Runs before m_folder is destroyed, so the program folder does not go on naming the temporary
  // one.
  void TearDown() override { Platform::SetProgramFolder({}); }

  std::wstring Format(double value, const std::wstring& code) {
    DataFormat::FormatData(value, L"", code, T::Date, false, 0);
    return DataFormat::s_wsResult;
  }
  // The list starts with a stale entry, so a check of the result also proves that the loader
  // cleared it.
  std::vector<std::wstring> List(const std::wstring& file, Section section, int* result = nullptr) {
    std::vector<std::wstring> list = {L"stale"};
    const int r = DataFormat::LoadLocalFormats(file, list, section);
    if (result) *result = r;
    return list;
  }

  TestFolder m_folder;
};

TEST_F(LocalTablesTest, CodeNamesTheLanguageOfItsDateFields) {
  const double sunday = 45291;  // 2023-12-31 23:00
  // The plus sign asks for local digits: 2, 0, 2, 4 become ii, o, ii, iv. Without it the digits
  // stay plain, though names are still local.
  EXPECT_EQ(Format(45296.25, L"(+XYZ)yyyy"), L"iioiiiv");
  EXPECT_EQ(Format(45296.25, L"(XYZ)yyyy"), L"2024");
  EXPECT_EQ(Format(sunday + 23.0 / 24, L"(XYZ)dddd MMM MMMM d AM/PM"), L"Sol b12 M12 31 evening");
  // 31 is iii and i, 12 is i and ii, and each midnight zero is o.
  EXPECT_EQ(Format(sunday, L"(+XYZ)d/MM hh:mm"), L"iiii/iii oo:oo");
  // The tables hold for this code only.
  EXPECT_EQ(Format(sunday, L"dddd MMM"), L"Sunday Dec");
}

TEST_F(LocalTablesTest, MissingOrUnsafeLanguageNamesKeepTheDefaultTable) {
  // A file outside the format folder that a crafted flag would reach.
  m_folder.Write("etc/passwd.xml", kLanguage);
  // The copies sit where the relative names lead: from config/dataformat, ../passwd is
  // config/passwd.xml and ../../etc/passwd is etc/passwd.xml. The fallback therefore comes from
  // refusing the name, not from an absent file.
  m_folder.Write("config/passwd.xml", kLanguage);
  const wchar_t* const codes[] = {L"(+NOPE)yyyy dddd",      L"(+../../etc/passwd)yyyy dddd",
                                  L"(+../passwd)yyyy dddd", L"(+/etc/passwd)yyyy dddd",
                                  L"(+XYZ.)yyyy dddd",      L"(+)yyyy dddd"};
  for (const wchar_t* code : codes) {
    EXPECT_EQ(Format(45292, code), L"2024 Monday") << testing::PrintToString(std::wstring(code));
    EXPECT_FALSE(DataFormat::s_bInitialLang);
  }
  std::vector<std::wstring> list;
  // The loader refuses such names itself, so the rule also holds for callers that do not go
  // through a format code.
  EXPECT_EQ(DataFormat::LoadLocalFormats(L"../../etc/passwd", list, Section::Currency), -1);
  EXPECT_EQ(DataFormat::LoadLocalFormats(L"../passwd", list, Section::Currency), -1);
  EXPECT_TRUE(list.empty());
}

TEST_F(LocalTablesTest, ListsFollowTheirShowRules) {
  int result = 0;
  // An entry is built as NewFlag[Flag][Local](Country). The hidden one is skipped, and one without
  // flags is just its Local text. The return value is the section's Default, 2.
  EXPECT_EQ(List(L"XYZ", Section::Currency, &result),
            (std::vector<std::wstring>{L"USD[$][Dollar](US)", L"None", L"Own"}));
  EXPECT_EQ(result, 2);
  // A date entry without Show follows the one before it: d.M.yyyy comes after a shown entry and is
  // listed, hidden2 comes after a hidden one and is not. With no Default attribute the result is
  // -1.
  EXPECT_EQ(List(L"XYZ", Section::Dates, &result), (std::vector<std::wstring>{L"yyyy-MM-dd", L"d.M.yyyy"}));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(List(L"XYZ", Section::Units), (std::vector<std::wstring>{L"none", L"mm(millimetre)"}));
  EXPECT_EQ(List(L"XYZ", Section::Strings), (std::vector<std::wstring>{L"Yes"}));
  // A shown unit with no Local keeps its place as an empty text, whereas an empty language index
  // entry is dropped.
  EXPECT_EQ(List(L"XYZ", Section::DurationUnits), (std::vector<std::wstring>{L"weeks", L""}));
  EXPECT_EQ(List(L"XYZ", Section::LanguageIndex), (std::vector<std::wstring>{L"ENG", L"XYZ"}));
  EXPECT_TRUE(List(L"XYZ", Section::Languages).empty());
}

TEST_F(LocalTablesTest, FormatDateSectionFillsTheTables) {
  DataFormat::InitFormat();
  // This section fills the static tables instead of the list, which comes back empty.
  EXPECT_TRUE(List(L"XYZ", Section::FormatDate).empty());
  EXPECT_EQ(DataFormat::s_wsWeeks[6], L"Sat");  // the eighth weekday is not read
  EXPECT_EQ(DataFormat::s_wsMonthsBrev[11], L"b12");
  EXPECT_EQ(DataFormat::s_wsNumbers[9], L"ix");
  EXPECT_EQ(DataFormat::s_wsDTUnits[1], L"dy");
  EXPECT_EQ(DataFormat::s_wsAm, L"morning");
  DataFormat::InitFormat();
  EXPECT_TRUE(DataFormat::s_wsAm.empty());
  EXPECT_EQ(DataFormat::s_wsDTUnits[1], L"dy");
  // InitFormat keeps the unit names, so they are cleared by hand for later tests.
  for (std::wstring& unit : DataFormat::s_wsDTUnits) unit.clear();
}

TEST_F(LocalTablesTest, UnreadableFilesReadNothing) {
  // Other has the wrong root element, and Broken below is never closed. Both carry a Default of 3,
  // so a 3 in result would mean that such a file had been read in part.
  m_folder.Write("config/dataformat/Other.xml",
                 "<Formats><Currency Default=\"3\"><C Local=\"x\"/></Currency></Formats>");
  m_folder.Write("config/dataformat/Broken.xml", "<DataFormats><Currency Default=\"3\">");
  m_folder.Write("config/dataformat/Empty.xml", "");
  for (const wchar_t* file : {L"Other", L"Broken", L"Empty", L"Absent", L""}) {
    int result = 0;
    EXPECT_TRUE(List(file, Section::Currency, &result).empty()) << testing::PrintToString(std::wstring(file));
    EXPECT_EQ(result, -1);
  }
}

TEST(DataFormatLocal, EntriesSplitIntoTheirParts) {
  std::wstring symbol, prefix, local;
  DataFormat::ParseCurrencyString(L"USD[$][Dollar](US)", symbol, prefix, local);
  EXPECT_EQ(symbol, L"$");
  EXPECT_EQ(prefix, L"USD");
  EXPECT_EQ(local, L"Dollar");
  // The outputs still hold the parts from the call above, so this also checks that they are
  // emptied.
  DataFormat::ParseCurrencyString(L"None", symbol, prefix, local);
  EXPECT_EQ(symbol + prefix + local, L"");
  // An unclosed bracket loses its own part but keeps the text before it.
  DataFormat::ParseCurrencyString(L"A[b", symbol, prefix, local);
  EXPECT_EQ(prefix, L"A");
  EXPECT_EQ(symbol + local, L"");

  std::wstring unit;
  DataFormat::ParseUnitString(L"mm(millimetre)", unit, local);
  EXPECT_EQ(unit, L"mm");
  EXPECT_EQ(local, L"millimetre");
  DataFormat::ParseUnitString(L"none", unit, local);
  EXPECT_EQ(unit + local, L"");
  DataFormat::ParseUnitString(L"in(inch", unit, local);
  EXPECT_EQ(unit, L"in");
  EXPECT_EQ(local, L"");
}

TEST(DataFormatLocal, GeneralFormatsByType) {
  std::vector<std::wstring> list;
  // The codes put the prefix before, the symbol before, the prefix after and the local name after
  // the number. An empty entry leaves four bare codes.
  DataFormat::GeneralFormats(list, T::Currency, true, 2, L"USD[$][Dollar](US)");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"\"USD\" #,###0.00", L"\"$\"#,###0.00", L"#,###0.00 \"USD\"",
                                             L"#,###0.00 \"Dollar\""}));
  DataFormat::GeneralFormats(list, T::Currency, false, 0, L"");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"0", L"0", L"0", L"0"}));
  DataFormat::GeneralFormats(list, T::Number, false, 0, L"none");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"0 \"\"", L"0 \"\""}));
  DataFormat::GeneralFormats(list, T::Number, true, 1, L"mm(millimetre)");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"#,###0.0 \"mm\"", L"#,###0.0 \"millimetre\""}));
  DataFormat::GeneralFormats(list, T::Percentage, true, 1, L"");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"0.0%"}));
  DataFormat::GeneralFormats(list, T::Scientific, false, 0, L"");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"0E+00", L"0E+0"}));
  DataFormat::GeneralFormats(list, T::String, false, 0, L"");
  EXPECT_EQ(list, (std::vector<std::wstring>{L"@", L"@+", L"@-"}));
  DataFormat::GeneralFormats(list, T::Fraction, true, 2, L"x");
  EXPECT_TRUE(list.empty());
  DataFormat::GeneralFormats(list, T::Scientific, false, 1000000, L"");
  // 2 characters for "0.", 60 decimals and 4 for E+00 make 66.
  EXPECT_EQ(list[0].size(), 66u);  // decimals are bounded
}

// The tables shipped beside the program.
TEST(DataFormatLocal, ShippedTablesLoad) {
  Platform::SetProgramFolder({});
  std::vector<std::wstring> languages, list;
  DataFormat::LoadLocalFormats(L"Lang", languages, DataFormat::Read_Local_Type::LanguageIndex);
  // Must stop the test on failure, because reading the first element of an empty list is
  // undefined.
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages[0], L"ENG");
  for (const std::wstring& language : languages) {
    // A result of -1 would mean that the table was not read or names no default currency.
    EXPECT_GE(DataFormat::LoadLocalFormats(language, list, DataFormat::Read_Local_Type::Currency), 0);
    EXPECT_FALSE(list.empty());
    // For dates the last argument is the language name, not a currency or unit entry.
    DataFormat::GeneralFormats(list, T::Date, false, 0, language);
    EXPECT_FALSE(list.empty());
  }
  DataFormat::FormatData(45292.75, L"", L"(ENG)dddd, MMMM d, yyyy h:mm AM/PM", T::Date, false, 0);
  EXPECT_EQ(DataFormat::s_wsResult, L"Monday, January 1, 2024 6:00 PM");
  // The plus sign writes the year digit by digit, and .75 of a day is 18:00, which takes the PM
  // text.
  DataFormat::FormatData(45292.75, L"", L"(+CHN)yyyy MMMM dddd AM/PM", T::Date, false, 0);
  EXPECT_EQ(DataFormat::s_wsResult, L"二〇二四 一月 星期一 下午");
}

// The default language names a shipped table whose lists load.
TEST(DataFormatLocal, DefaultLanguageNamesAShippedTable) {
  Platform::SetProgramFolder({});
  EXPECT_EQ(DataFormat::s_wsDefaultLang, L"CHN");
  std::vector<std::wstring> list;
  // Switching the default language therefore requires a shipped table with a default currency.
  EXPECT_GE(DataFormat::LoadLocalFormats(DataFormat::s_wsDefaultLang, list, DataFormat::Read_Local_Type::Currency), 0);
  EXPECT_FALSE(list.empty());
}

}  // namespace
