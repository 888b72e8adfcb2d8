// The Office export options without their window: zooms held to 0 to 200
// percent whatever is typed or stored, the spin's step, and the settings
// read and stored.
#include <gtest/gtest.h>

#include <string>

#include "app/view/export/OfficeExportOptionValues.h"
#include "model/document/settings/Config.h"

namespace {

using namespace OfficeExportOptionValues;

TEST(OfficeExportOptionValues, TypedZoomsAreTheLeadingWholeNumberHeldToTheRange) {
  struct Case {
    const wchar_t* text;
    int zoom;
  };
  // Reading stops at the first character that is no digit, so 12.7 gives 12 without rounding, and
  // "% 50" gives 0 because it does not start with a number. The last text is too long for any
  // integer type and must end at 200 instead of wrapping.
  for (const Case& c : {Case{L"250", 200}, Case{L"76 %", 76}, Case{L"  12.7 %", 12}, Case{L"+8", 8}, Case{L"-5", 0},
                        Case{L"abc", 0}, Case{L"", 0}, Case{L"% 50", 0}, Case{L"99999999999999999999999", 200}})
    EXPECT_EQ(ZoomOfText(c.text), c.zoom) << testing::PrintToString(std::wstring(c.text));
  EXPECT_EQ(ZoomText(200), L"200 %");
}

TEST(OfficeExportOptionValues, ASpinClickMovesFivePercentWithinTheRange) {
  // The step is applied before the limits: 60 + 5 = 65, 3 - 5 = -2 held at 0, 198 + 5 = 203 held
  // at 200. Text without a number counts as 0, so a click up gives 5.
  EXPECT_EQ(SpunZoom(L"60 %", 1), 65);
  EXPECT_EQ(SpunZoom(L"3 %", -1), 0);
  EXPECT_EQ(SpunZoom(L"198 %", 1), 200);
  EXPECT_EQ(SpunZoom(L"junk", 1), 5);
}

TEST(OfficeExportOptionValues, SettingsOutOfRangeAreHeldAndStoredBackWhole) {
  Config settings;
  const Values defaults = FromSettings(settings);
  EXPECT_EQ(defaults.wordZoom, 60);
  EXPECT_EQ(defaults.excelZoom, 100);
  EXPECT_EQ(defaults.powerPointZoom, 76);
  EXPECT_TRUE(defaults.allPages);
  EXPECT_FALSE(defaults.background);
  EXPECT_TRUE(defaults.asGroup);

  // One value above the range, one below it and one on its edge: 0 is a valid zoom here and is
  // kept.
  settings.WordExpZoom = 250;
  settings.ExcelExpZoom = -3;
  settings.OfficeExpZoom = 0;
  const Values held = FromSettings(settings);
  EXPECT_EQ(held.wordZoom, 200);
  EXPECT_EQ(held.excelZoom, 0);
  EXPECT_EQ(held.powerPointZoom, 0);

  // The order is Word, Excel and PowerPoint zoom, then all pages, background and grouping. The
  // three zooms differ and every switch is the opposite of its default, so a mixed-up or forgotten
  // field shows.
  const Values chosen{10, 20, 30, false, true, false};
  Store(chosen, settings);
  EXPECT_EQ(settings.WordExpZoom, 10);
  EXPECT_EQ(settings.ExcelExpZoom, 20);
  EXPECT_EQ(settings.OfficeExpZoom, 30);
  EXPECT_FALSE(settings.OfficeExpAllPages);
  EXPECT_TRUE(settings.OfficeExpBkgrd);
  EXPECT_FALSE(settings.OfficeExpAsGroup);
}

}  // namespace
