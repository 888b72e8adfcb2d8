/*
 * Pins the numbers that QuarkManager gives to names in three separate tables, and the way back
 * from number to name. The open table holds listed names at 1 to 164 and appends an unlisted name
 * under the next free number, so what one test adds is still there for the next one. The two fixed
 * tables run from 501 to 884 and from 10001 to 10167 and answer an unlisted name with 500 or 10000
 * instead of growing. A null or empty name gives 0, and a number with no name gives a null
 * pointer.
 */
#include "base/QuarkManager.h"

#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// One expected pair, checked in both directions: the name must give the number and the number must
// give the name back.
struct Pin {
  const char* name;
  int number;
};

TEST(QuarkManager, OpenTableStartsWithTheOlderLayoutNames) {
  EXPECT_EQ(QuarkManager::QuarkFromString("circle"), 1);
  EXPECT_STREQ(QuarkManager::QuarkToString(1), "circle");
  // 164 is the last listed number, so a name inserted or dropped anywhere after circle moves at
  // least that pin.
  for (const Pin& pin : {Pin{"defs", 2}, Pin{"style", 14}, Pin{"page", 18}, Pin{"id", 25}, Pin{"version", 37},
                         Pin{"fill", 62}, Pin{"stroke-width", 74}, Pin{"shadow", 85}, Pin{"YSheetNum", 164}}) {
    EXPECT_EQ(QuarkManager::QuarkFromString(pin.name), pin.number) << pin.name;
    EXPECT_STREQ(QuarkManager::QuarkToString(pin.number), pin.name);
  }
}

TEST(QuarkManager, OpenTableAppendsNewNamesInTurn) {
  const int first = QuarkManager::QuarkFromString("quark-test-first");
  const int second = QuarkManager::QuarkFromString("quark-test-second");
  // The table lives as long as the process and other tests may have added names already, so just
  // the lower bound 165 is certain for the first new name.
  EXPECT_GE(first, 165);
  EXPECT_EQ(second, first + 1);
  // Asking again for a known name gives its old number and takes no new one, so the number after
  // second still has no name below.
  EXPECT_EQ(QuarkManager::QuarkFromString("quark-test-first"), first);
  EXPECT_STREQ(QuarkManager::QuarkToString(second), "quark-test-second");
  EXPECT_EQ(QuarkManager::QuarkToString(second + 1), nullptr);
}

TEST(QuarkManager, FindQuarkNeverAddsAName) {
  EXPECT_EQ(QuarkManager::FindQuark("gpinx"), 26);
  EXPECT_EQ(QuarkManager::FindQuark("quark-test-never-added"), 0);
  // Had the first search added the name, this one would find it and give its new number instead of
  // 0.
  EXPECT_EQ(QuarkManager::FindQuark("quark-test-never-added"), 0);
  const int next = QuarkManager::QuarkFromString("quark-test-after-find");
  EXPECT_EQ(QuarkManager::QuarkToString(next + 1), nullptr);
  EXPECT_EQ(QuarkManager::FindQuark(""), 0);
}

// The same spelling can stand in several tables under unrelated numbers: X is 643 in one and 10114
// in another. A change of case makes another name, so NUM is 10016 while Num is unlisted and gives
// 10000.
TEST(QuarkManager, NamesAreCaseSensitiveAndEachTableNumbersItsOwn) {
  EXPECT_GT(QuarkManager::QuarkFromString("Page"), 164);  // only "page" is listed
  EXPECT_EQ(QuarkManager::QuarkFromString4("Page"), 515);
  EXPECT_EQ(QuarkManager::QuarkFromString4("page"), 500);
  EXPECT_EQ(QuarkManager::QuarkFromString4("Width"), 606);
  EXPECT_EQ(QuarkManager::QuarkFromString4("width"), 500);
  EXPECT_EQ(QuarkManager::QuarkFromStringF("NUM"), 10016);
  EXPECT_EQ(QuarkManager::QuarkFromStringF("Num"), 10000);
  EXPECT_EQ(QuarkManager::QuarkFromStringF("Width"), 10091);
  EXPECT_EQ(QuarkManager::QuarkFromStringF("width"), 10000);
  EXPECT_EQ(QuarkManager::QuarkFromStringF("X"), 10114);
  EXPECT_EQ(QuarkManager::QuarkFromStringF("F"), 10121);
  EXPECT_EQ(QuarkManager::QuarkFromString4("X"), 643);
  EXPECT_EQ(QuarkManager::QuarkFromString4("F"), 506);
}

TEST(QuarkManager, AViewIsLookedUpByItsOwnCharactersOnly) {
  const std::string_view parsed = "WidthHeight";
  // The five characters of this view are followed by H and not by a zero, so a lookup that read on
  // to a terminator would search for WidthHeight and miss.
  EXPECT_EQ(QuarkManager::QuarkFromString4(parsed.substr(0, 5)), 606);
  EXPECT_EQ(QuarkManager::QuarkFromString4(parsed.substr(0, 4)), 500);
  EXPECT_EQ(QuarkManager::QuarkFromString4(parsed.substr(5)), QuarkManager::QuarkFromString4("Height"));
  // An empty view counts as no name and gives 0, not the 500 of an unlisted name.
  EXPECT_EQ(QuarkManager::QuarkFromString4(parsed.substr(0, 0)), 0);
}

TEST(QuarkManager, NullAndEmptyNamesGiveZeroAndAddNothing) {
  // Marks the end of the open table: had one of the lookups below added an entry, the second probe
  // would land at before + 2 or later.
  const int before = QuarkManager::QuarkFromString("quark-test-probe");
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(QuarkManager::QuarkFromString(name), 0);
    EXPECT_EQ(QuarkManager::QuarkFromString4(name), 0);
    EXPECT_EQ(QuarkManager::QuarkFromStringF(name), 0);
  }
  EXPECT_EQ(QuarkManager::QuarkFromString("quark-test-probe-2"), before + 1);
}

TEST(QuarkManager, NumbersOutsideATableGiveNull) {
  EXPECT_EQ(QuarkManager::QuarkToString(0), nullptr);
  EXPECT_EQ(QuarkManager::QuarkToString(-3), nullptr);
  // 500 answers for unlisted names and is no entry itself, so it has no name to give; 885 is one
  // past the last entry. The same holds for 10000 and 10168 below.
  EXPECT_EQ(QuarkManager::QuarkToString4(500), nullptr);
  EXPECT_EQ(QuarkManager::QuarkToString4(885), nullptr);
  EXPECT_EQ(QuarkManager::QuarkToStringF(10000), nullptr);
  EXPECT_EQ(QuarkManager::QuarkToStringF(10168), nullptr);
}

TEST(QuarkManager, DocumentVocabularyPins) {
  for (const Pin& pin : {Pin{"eNone", 501},
                         Pin{"Page", 515},
                         Pin{"Layer", 516},
                         Pin{"Shape", 517},
                         Pin{"Group", 518},
                         Pin{"Chart", 536},
                         Pin{"Table", 538},
                         Pin{"Document", 567},
                         Pin{"Version", 569},
                         Pin{"Connect", 598},
                         Pin{"Transform", 605},
                         Pin{"Width", 606},
                         Pin{"ID", 632},
                         Pin{"Protection", 691},
                         Pin{"Misc", 709},
                         Pin{"Geometries", 724},
                         Pin{"ClosePath", 742},
                         Pin{"ShapeFormat", 757},
                         Pin{"Theme", 773},
                         Pin{"ShowGrid", 793},
                         Pin{"VertexSnapeDist", 798},
                         Pin{"ConnectSnapeDist", 799},
                         Pin{"UndoLevel", 813},
                         Pin{"PolygonEageNum", 837},
                         Pin{"HpPrecistion", 872},
                         Pin{"PageMarginUnit", 883},
                         Pin{"SolMask", 884}}) {
    EXPECT_EQ(QuarkManager::QuarkFromString4(pin.name), pin.number) << pin.name;
    EXPECT_STREQ(QuarkManager::QuarkToString4(pin.number), pin.name);
  }
  // Names are matched letter by letter, so VertexSnapeDist is listed as spelled and the same word
  // without the e is not.
  EXPECT_EQ(QuarkManager::QuarkFromString4("VertexSnapDist"), 500);
}

TEST(QuarkManager, FormulaVocabularyPins) {
  for (const Pin& pin :
       {Pin{"mm", 10001},         Pin{"da", 10013},        Pin{"BOOL", 10014},     Pin{"PNT", 10018},
        Pin{"ADDSEGMENT", 10019}, Pin{"DOCMD", 10032},     Pin{"GETREF", 10038},   Pin{"SHAPECMD", 10067},
        Pin{"WORLDY", 10082},     Pin{"NEMove", 10083},    Pin{"Shape", 10084},    Pin{"Page", 10089},
        Pin{"HpScale", 10090},    Pin{"Width", 10091},     Pin{"Angle", 10093},    Pin{"Text", 10143},
        Pin{"Geometry", 10145},   Pin{"Variables", 10159}, Pin{"TxtWidth", 10160}, Pin{"TxtLocPinY", 10166},
        Pin{"TxtTrans", 10167}}) {
    EXPECT_EQ(QuarkManager::QuarkFromStringF(pin.name), pin.number) << pin.name;
    EXPECT_STREQ(QuarkManager::QuarkToStringF(pin.number), pin.name);
  }
}

// Every number of a fixed table names a distinct name that maps back to it.
TEST(QuarkManager, FixedTablesAreOneToOne) {
  struct Table {
    // Both ends are included, so the loop covers 384 numbers of the first table and 167 of the
    // second.
    int first, last;
    // The pointer type selects the form of the lookup that takes a const char* rather than a view.
    int (*from)(const char*);
    const char* (*to)(int);
  };
  for (const Table& t : {Table{501, 884, QuarkManager::QuarkFromString4, QuarkManager::QuarkToString4},
                         Table{10001, 10167, QuarkManager::QuarkFromStringF, QuarkManager::QuarkToStringF}}) {
    std::set<std::string> seen;
    for (int n = t.first; n <= t.last; ++n) {
      const char* name = t.to(n);
      // Leaves the test at once, since building a std::string from a null pointer below would be
      // undefined.
      ASSERT_NE(name, nullptr) << n;
      EXPECT_TRUE(seen.insert(name).second) << name;
      EXPECT_EQ(t.from(name), n) << name;
    }
  }
}

}  // namespace
