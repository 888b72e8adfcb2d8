// The column roles the org-chart import wizard proposes from a table's
// names and rows, and the user's choices that replace them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/view/orgchart/OrgImportColumns.h"

namespace {

// Checks the rules behind the import wizard's column pages without opening a window. Fields start
// from ProposeOrgColumns, which reads the header; ChooseOrgColumns then applies the user's roles,
// ChooseOrgKeyColumn finds the column the superiors refer to, and ChooseOrgDisplay settles what is
// kept and shown. The later functions change the same vector of fields, so their tests begin with
// a proposal. Roles are flags on the fields, and this helper pulls them out so that a whole table
// compares at once.
std::vector<unsigned> FlagsOf(const std::vector<sOrgField>& fields) {
  std::vector<unsigned> flags;
  for (const sOrgField& field : fields) flags.push_back(field.m_nFlags);
  return flags;
}

// Short names for the case tables below. A proposed superior column carries kBoss without kData,
// while a column the user chose as superior carries both.
constexpr unsigned kData = sOrgField::kInShapeData;
constexpr unsigned kName = sOrgField::kJoinedAfter;
constexpr unsigned kFirst = sOrgField::kJoinedBefore;
constexpr unsigned kBoss = sOrgField::kSuperiorKey;
constexpr unsigned kKey = sOrgField::kKey;

// The choices are the name, superior and first-name columns, counted from 1, with 0 for none: {2,
// 3, 1} means the name is in the second column, the superior in the third and the first name in
// the first.
struct ProposalCase {
  const char* name;
  TableRow header;
  std::vector<unsigned> flags;
  OrgColumnChoices choices;
};

class OrgColumnProposalTest : public testing::TestWithParam<ProposalCase> {};

TEST_P(OrgColumnProposalTest, FollowsTheColumnNames) {
  // The nines match no expected choice, so the function has to write all three values, even for an
  // empty header.
  OrgColumnChoices choices{9, 9, 9};
  const std::vector<sOrgField> fields = ProposeOrgColumns(GetParam().header, choices);
  EXPECT_EQ(FlagsOf(fields), GetParam().flags);
  EXPECT_EQ(choices.name, GetParam().choices.name);
  EXPECT_EQ(choices.superior, GetParam().choices.superior);
  EXPECT_EQ(choices.firstName, GetParam().choices.firstName);
}

// Names match in any letter case, and "Reports To" matches as well as "ReportsTo". "First" alone
// is ordinary data, unlike "First Name". Where a name occurs twice both columns get the flag, but
// the choice points to the later one, giving 2 and 4 for two name and two superior columns.
INSTANTIATE_TEST_SUITE_P(
    Headers, OrgColumnProposalTest,
    testing::Values(ProposalCase{"NameTitleReportsTo",
                                 {L"Name", L"Title", L"Reports To", L"Key"},
                                 {kData | kName, kData, kBoss, kData},
                                 {1, 3, 0}},
                    ProposalCase{"FirstAndLastNames",
                                 {L"First Name", L"LAST NAME", L"ReportsTo"},
                                 {kFirst, kData | kName, kBoss},
                                 {2, 3, 1}},
                    ProposalCase{"AssistantAndUniqueIds",
                                 {L"Name", L"Assistant", L"Unique_ID", L"UniqueId", L"First"},
                                 {kData | kName, sOrgField::kAssistant, kOrgUniqueIdColumn, kOrgUniqueIdColumn, kData},
                                 {1, 0, 0}},
                    ProposalCase{"LastOfSeveralIsProposed",
                                 {L"Name", L"name", L"Reports", L"reports"},
                                 {kData | kName, kData | kName, kBoss, kBoss},
                                 {2, 4, 0}},
                    ProposalCase{"NoHeader", {}, {}, {0, 0, 0}}),
    [](const testing::TestParamInfo<ProposalCase>& table) { return std::string(table.param.name); });

// Dept is kept in the shape data but not proposed for display. The superior and first-name columns
// are proposed for neither.
TEST(OrgColumnProposalTest, OffersNamesAndTitlesForDisplayButNotRoleColumns) {
  OrgColumnChoices choices;
  const std::vector<sOrgField> fields =
      ProposeOrgColumns({L"Name", L"TITLE", L"Reports To", L"Dept", L"First Name"}, choices);
  std::vector<bool> kept;
  std::vector<bool> shown;
  for (const sOrgField& field : fields) {
    kept.push_back(IsProposedForShapeData(field));
    shown.push_back(IsProposedForDisplay(field));
  }
  EXPECT_EQ(kept, (std::vector<bool>{true, true, false, true, false}));
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
}

TEST(OrgColumnChoiceTest, GivesTheRolesToTheFirstColumnOfTheChosenName) {
  OrgColumnChoices proposed;
  std::vector<sOrgField> fields = ProposeOrgColumns({L"Name", L"Boss", L"Boss", L"Given"}, proposed);
  EXPECT_EQ(ChooseOrgColumns(fields, {0, 2, 0}), OrgColumnChoice::NoName);
  EXPECT_EQ(ChooseOrgColumns(fields, {1, 0, 0}), OrgColumnChoice::NoSuperior);
  // Choice 3 is the second column called "Boss". The role goes to column 2, the first with that
  // name, and column 3 remains plain data.
  ASSERT_EQ(ChooseOrgColumns(fields, {1, 3, 4}), OrgColumnChoice::Accepted);
  EXPECT_EQ(FlagsOf(fields), (std::vector<unsigned>{kData | kName, kData | kBoss, kData, kData | kFirst}));
}

struct KeyCase {
  const char* name;
  std::vector<TableRow> rows;
  std::vector<unsigned> flags;  // of the columns Name, Key and Boss
  bool pagePerChart;
};

class OrgKeyColumnTest : public testing::TestWithParam<KeyCase> {};

// The columns begin with the name and superior roles and no key. The call marks the key column in
// the fields and returns whether one page per chart is to be proposed.
TEST_P(OrgKeyColumnTest, FindsTheColumnTheSuperiorsName) {
  OrgColumnChoices proposed;
  std::vector<sOrgField> fields = ProposeOrgColumns({L"Name", L"Key", L"Boss"}, proposed);
  ASSERT_EQ(ChooseOrgColumns(fields, {1, 3, 0}), OrgColumnChoice::Accepted);
  EXPECT_EQ(ChooseOrgKeyColumn(fields, GetParam().rows), GetParam().pagePerChart);
  EXPECT_EQ(FlagsOf(fields), GetParam().flags);
}

// Row i is named "P" and i and has i as its key. The first `roots` rows have no superior and the
// others report to key 0. With 5 and 10, P0 to P4 are heads and P5 to P9 stand below P0. `roots`
// must be at least 1 for key 0 to belong to a head.
std::vector<TableRow> RowsWithRoots(int roots, int all) {
  std::vector<TableRow> rows;
  for (int i = 0; i < all; ++i) rows.push_back({L"P" + std::to_wstring(i), std::to_wstring(i), i < roots ? L"" : L"0"});
  return rows;
}

// The page proposal turns between four and five heads in ten rows. A superior that matches nothing
// does not settle the key: in FirstSuperiorUnknown the second row's "1" finds the key column. When
// superiors are given by name, the name column is also the key. When none is found, the superior
// column loses its role and becomes plain data.
INSTANTIATE_TEST_SUITE_P(
    Tables, OrgKeyColumnTest,
    testing::Values(
        KeyCase{"KeyColumn",
                {{L"A", L"1", L""}, {L"B", L"2", L"1"}, {L"C", L"3", L"1"}},
                {kData | kName, kData | kKey, kData | kBoss},
                false},
        KeyCase{"FiveOfTenWithoutSuperior", RowsWithRoots(5, 10), {kData | kName, kData | kKey, kData | kBoss}, true},
        KeyCase{"FourOfTenWithoutSuperior", RowsWithRoots(4, 10), {kData | kName, kData | kKey, kData | kBoss}, false},
        KeyCase{"SuperiorsByName",
                {{L"A", L"1", L""}, {L"B", L"2", L"A"}, {L"C", L"3", L"A"}},
                {kData | kName | kKey, kData, kData | kBoss},
                false},
        KeyCase{"FirstSuperiorUnknown",
                {{L"A", L"1", L"X"}, {L"B", L"2", L"1"}},
                {kData | kName, kData | kKey, kData | kBoss},
                false},
        KeyCase{"NoSuperiorFound", {{L"A", L"1", L"X"}, {L"B", L"2", L"Y"}}, {kData | kName, kData, kData}, true}),
    [](const testing::TestParamInfo<KeyCase>& table) { return std::string(table.param.name); });

TEST(OrgDisplayChoiceTest, NumbersTheShownFieldsInTheirOrderAndKeepsThem) {
  OrgColumnChoices proposed;
  std::vector<sOrgField> fields = ProposeOrgColumns({L"Name", L"Title", L"Dept"}, proposed);
  EXPECT_EQ(ChooseOrgDisplay(fields, {false, false, true}, {{L"Dept", true}, {L"Name", false}, {L"Title", true}}),
            OrgDisplayChoice::Accepted);
  // Title was not marked as kept, but showing it keeps it in the shape data. Name is neither kept
  // nor shown, so it loses the data flag and holds just its name role. The numbers follow the
  // display list, with Dept 1 and Title 2, and not the column order.
  EXPECT_EQ(FlagsOf(fields), (std::vector<unsigned>{kName, kData | sOrgField::kShown, kData | sOrgField::kShown}));
  EXPECT_EQ(fields[0].m_nTextID, sOrgField::kNotShown);
  EXPECT_EQ(fields[1].m_nTextID, 2);
  EXPECT_EQ(fields[2].m_nTextID, 1);
}

TEST(OrgDisplayChoiceTest, NeedsAFieldKeptAndOneShown) {
  OrgColumnChoices proposed;
  std::vector<sOrgField> fields = ProposeOrgColumns({L"Name", L"Title"}, proposed);
  // With nothing marked as kept the answer is NothingKept, although Name is checked for display.
  // The second call keeps Name, so the missing display is what gets refused.
  EXPECT_EQ(ChooseOrgDisplay(fields, {false, false}, {{L"Name", true}}), OrgDisplayChoice::NothingKept);
  EXPECT_EQ(ChooseOrgDisplay(fields, {true, false}, {{L"Name", false}, {L"Title", false}}),
            OrgDisplayChoice::NothingShown);
}

}  // namespace
