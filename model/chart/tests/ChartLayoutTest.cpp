// Chart layouts: what a layout takes from a chart and puts back, the
// record it writes, the gallery picture, the layout files (round trip,
// damaged and hostile files), the shipped layouts of every kind and the
// user's saved layouts found again by the next start.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/chart/ChartLayout.h"
#include "model/chart/ChartLayoutCollection.h"
#include "model/chart/ChartLayoutLibrary.h"
#include "model/chart/tests/ChartTestSupport.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using chart_test::AddSeries;

// Gives the record as text, so a test can look for a run of attributes. The search ties the tests
// to the spelling and order SaveTo writes, and to the printer putting no white space between
// elements.
std::string LayoutRecord(const ChartLayout& layout) {
  rapidxml::xml_document<> document;
  layout.SaveTo(&document);
  return PrintXml(document, true);
}

std::wstring Wide(const std::filesystem::path& path) { return Platform::WideFromPath(path); }

class ChartLayoutTest : public chart_test::ChartOnPage {
 protected:
  // Columns return early, so TestDefault itself has to make a column chart. For another kind the
  // change of the whole chart is tried first. Series 0 is then asked whether it took the kind,
  // which also answers for a pie, where only the first series changes.
  DGChart& SampleChart(Chart_Type kind = eChartColumn) {
    DGChart& chart = NewChart();
    chart.TestDefault();
    if (kind == eChartColumn) return chart;
    chart.SetChartType(kind, eDraw3DFlat);
    // The gallery offers no way to these kinds from columns; their series
    // are given the kind one by one.
    if (chart.GetSeriesCollection()[0]->GetSeriesType() != kind) {
      for (const auto& series : chart.GetSeriesCollection().Items()) series->SetSeriesType(kind, eDraw3DFlat);
      // The series were changed one at a time, below the chart, so its computed values are brought
      // up to date before a test reads them.
      chart.CalcChartsParams();
    }
    return chart;
  }
};

TEST_F(ChartLayoutTest, TheRecordNamesTheLegendsPlacement) {
  ChartLayout layout;
  EXPECT_NE(LayoutRecord(layout).find("<ChartLayout><Legend Enable=\"TRUE\" InsideChartArea=\"FALSE\" "
                                      "Reversed=\"FALSE\" Style=\"Column\" Docking=\"Right\" Alignment=\"Center\" "
                                      "Items=\"3\"/>"),
            std::string::npos)
      << LayoutRecord(layout);
  // Numbers outside the named values still have to give a name: style 5 is written as Table and
  // docking -1 as Top. Using them directly as an index would read outside a table of names.
  layout.legendStyle = 5;
  layout.legendDocking = -1;
  EXPECT_NE(LayoutRecord(layout).find("Style=\"Table\" Docking=\"Top\""), std::string::npos);
  // A legend switched off writes nothing but Enable. The style 5 and docking -1 set above are
  // still in the layout but leave no trace in the record.
  layout.legendEnable = false;
  EXPECT_NE(LayoutRecord(layout).find("<Legend Enable=\"FALSE\"/>"), std::string::npos);
}

TEST_F(ChartLayoutTest, ALayoutChangesOnlySeriesOfItsKind) {
  DGChart& source = NewChart();
  AddSeries(source, eChartColumn, {1, 2});
  source.GetSeriesCollection()[0]->m_markerType = 3;
  source.GetSeriesCollection()[0]->SetLabelStyle(eLabelInsideEnd);
  // A half is exact in binary, so the value can be compared with EXPECT_EQ after it has passed
  // through the layout.
  source.GetSeriesCollection()[0]->m_basis = 0.5f;
  ChartLayout layout;
  layout.FromChart(&source);

  // Two columns show that the layout reaches more than the first series of its kind, and the line
  // that it passes over another kind in the same chart.
  DGChart& target = NewChart();
  AddSeries(target, eChartColumn, {1, 2});
  AddSeries(target, eChartColumn, {3, 4});
  DGSeries& line = AddSeries(target, eChartLine, {5, 6});
  // The copy is made before ToChart because line refers to the series inside the target;
  // afterwards there would be no old values left to compare with.
  const DGSeries lineBefore(line);
  layout.ToChart(&target);
  for (int i = 0; i < 2; ++i) {
    const DGSeries& column = *target.GetSeriesCollection()[i];
    EXPECT_EQ(column.m_markerType, 3);
    EXPECT_EQ(column.GetLabelStyle(), eLabelInsideEnd);
    // Points hold a label style of their own. Writing just the series' field would leave the
    // points at their old style, so ToChart has to go through SetLabelStyle, which passes the
    // style on.
    EXPECT_EQ(column.GetPoints()[0]->GetLabelStyle(), eLabelInsideEnd) << "through the series' setter";
    EXPECT_EQ(column.m_basis, 0.5f);
  }
  EXPECT_EQ(line.m_markerType, lineBefore.m_markerType);
  EXPECT_EQ(line.GetLabelStyle(), lineBefore.GetLabelStyle());
  EXPECT_EQ(line.m_basis, lineBefore.m_basis);
}

TEST_F(ChartLayoutTest, AChartWithoutSeriesLeavesTheSeriesFields) {
  DGChart& chart = NewChart();
  chart.GetLegend().m_docking = 0;
  chart.GetChartArea().m_axisY.m_interlaced = true;
  ChartLayout layout;
  // Both fields get recognisable values first, so that FromChart resetting them would show. The
  // legend and the axes are still taken from the chart; entry 1 of the layout's axes is the one
  // filled from m_axisY.
  layout.seriesKind = eChartPie;
  layout.markerKind = 4;
  layout.FromChart(&chart);
  EXPECT_EQ(layout.legendDocking, 0);
  EXPECT_TRUE(layout.axes[1].interlaced);
  EXPECT_EQ(layout.seriesKind, eChartPie);
  EXPECT_EQ(layout.markerKind, 4);
  // Null charts have no expectation of their own: both calls merely have to return, and a crash is
  // what would fail the test.
  layout.FromChart(nullptr);
  layout.ToChart(nullptr);
}

TEST_F(ChartLayoutTest, ALayoutCarriesThePresentationToAnotherChart) {
  DGChart& source = SampleChart();
  source.GetLegend().m_enable = true;
  source.GetLegend().m_docking = 1;
  source.GetLegend().m_insideChartArea = true;
  // Set to false on purpose: the last expectation finds the target's flag true, so ToChart sets it
  // whatever the source held, and the two layouts still compare equal.
  source.GetLegend().m_autoLayout = false;
  source.GetChartArea().m_axisY.m_majorGrid.SetEnable(false);
  source.GetChartArea().m_axisX.m_minorTick.SetEnable(true);
  source.GetChartArea().m_axisX.m_majorTick.SetTickType(eTickCross);
  source.GetChartArea().m_view3D[2] = true;
  source.GetChartArea().m_perspective = 15;
  ChartLayout taken;
  taken.FromChart(&source);

  DGChart& target = SampleChart();
  taken.ToChart(&target);
  // Computing between ToChart and FromChart matters: a setting that the chart's own calculation
  // overwrites would then show up as a difference between given and taken.
  target.CalcChartsParams();
  ChartLayout given;
  given.FromChart(&target);
  EXPECT_EQ(given, taken);
  EXPECT_TRUE(target.GetLegend().m_autoLayout) << "a layout always sets the legend's fourth flag";
}

// The rectangle covers 10 to 110 across and 10 to 70 down, and the picture keeps 2 pixels away
// from each side. So 11 is still clear and 12 is painted; on the right 107 is painted and 108
// clear, and at the bottom 67 is painted and 68 clear.
TEST_F(ChartLayoutTest, ThePictureStaysInsideItsInsetRectangle) {
  Gdiplus::Bitmap bitmap(120, 80, Gdiplus::PixelFormat32bppARGB);
  ChartLayout layout;
  {
    // The block ends the Graphics before the pixels are read, so no drawing can still be pending.
    // A new ARGB bitmap starts fully transparent, which lets alpha alone tell painted pixels from
    // untouched ones.
    Gdiplus::Graphics g(&bitmap);
    layout.DrawLayout(g, Gdiplus::RectF(10, 10, 100, 60));
  }
  const auto alpha = [&bitmap](int x, int y) {
    Gdiplus::Color color;
    bitmap.GetPixel(x, y, &color);
    return color.GetA();
  };
  for (const auto& [x, y] : {std::pair{11, 11}, std::pair{108, 40}, std::pair{60, 68}, std::pair{5, 5}})
    EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
  for (const auto& [x, y] : {std::pair{12, 12}, std::pair{107, 67}, std::pair{60, 40}})
    EXPECT_EQ(alpha(x, y), 255) << x << "," << y;
}

class ChartLayoutFileTest : public ChartLayoutTest {
 protected:
  TestFolder folder;
};

TEST_F(ChartLayoutFileTest, AWrittenFileLoadsBackEqual) {
  ChartLayoutCollection written;
  for (const Chart_Type kind : {eChartColumn, eChartLine, eChartPie}) {
    auto layout = std::make_unique<ChartLayout>();
    layout->FromChart(&SampleChart(kind));
    layout->legendDocking = 0;
    // 12.5 and 0.25 have short, exact decimal forms, so the equality check after loading does not
    // hang on how many digits the writer keeps.
    layout->axes[2].crossing = 12.5;
    layout->plotValues[4] = 0.25f;
    written.AddLayout(std::move(layout));
  }
  // A null layout is not stored: the file read back below holds three layouts, not four.
  written.AddLayout(nullptr);
  const std::filesystem::path file = folder.Path() / "layouts.xml";
  ASSERT_TRUE(written.SaveTo(Wide(file)));
  ChartLayoutCollection read;
  ASSERT_TRUE(read.Parse(Wide(file)));
  ASSERT_EQ(read.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(*read[i], *written[i]) << i;
  // An index past the end or below zero answers with null, so a caller can test the pointer
  // without checking the range first.
  EXPECT_EQ(read[3], nullptr);
  EXPECT_EQ(read[-1], nullptr);
  // The outside check runs just where the shell finds xmllint; elsewhere it is skipped and the
  // test can still pass.
  if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
  }
  // SaveTo reports a missing folder through its result. It is not expected to make the folders on
  // the way.
  EXPECT_FALSE(written.SaveTo(Wide(folder.Path() / "missing" / "deeper" / "layouts.xml")));
}

TEST_F(ChartLayoutFileTest, DamagedFilesLoadWhatTheyCan) {
  // Builds 50 layouts more than the limit. The reader keeps the first kMaxLayouts and still
  // reports success, so too long a file is cut rather than refused.
  const std::string many = [] {
    std::string text = "<ChartLayouts>";
    for (int i = 0; i < ChartLayoutCollection::kMaxLayouts + 50; ++i) text += "<ChartLayout/>";
    return text + "</ChartLayouts>";
  }();
  // The field read is the expected result of Parse and count the number of layouts kept. The two
  // are separate: an unknown child is skipped without failing the file. The binary text is built
  // with an explicit length of 4, since its leading zero byte would otherwise end the string at
  // once.
  const struct {
    const char* name;
    std::string text;
    bool read;
    int count;
  } cases[] = {
      {"empty", "", false, 0},
      {"malformed", "<ChartLayouts><ChartLayout><Legend", false, 0},
      {"another root", "<Themes><ChartLayout/></Themes>", false, 0},
      {"binary", std::string("\0\xff\xfe<", 4), false, 0},
      {"unknown children", "<ChartLayouts><Other/><ChartLayout/></ChartLayouts>", true, 1},
      {"too many", many, true, ChartLayoutCollection::kMaxLayouts},
      {"hostile values",
       "<ChartLayouts><ChartLayout><Legend Enable=\"yes\" Style=\"Huge\" Docking=\"Sideways\" Items=\"-1\"/>"
       "<Axis Type=\"77\" Enable=\"FALSE\"/><Axis Type=\"0\" DataPosition=\"9\" Crossing=\"nan\" "
       "IntervalMode=\"-4\" MajorTickType=\"12\"/><PlotArea RotationX=\"1e300\" Perspective=\"inf\"/>"
       "<Series Kind=\"99\" DrawingStyle=\"-3\" Style3D=\"500\" LabelStyle=\"1000\" Value1=\"x\"/>"
       "</ChartLayout></ChartLayouts>",
       true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder.Write("damaged.xml", c.text);
    ChartLayoutCollection read;
    EXPECT_EQ(read.Parse(Wide(file)), c.read);
    ASSERT_EQ(read.Count(), c.count);
    if (c.count == 0) continue;
    // Whatever a file holds, a layout stays within what the chart reads.
    const ChartLayout defaults;
    // In the cases before the hostile one the first layout is an empty element and simply shows
    // the defaults; the checks below bite when the hostile values are read.
    const ChartLayout& layout = *read[0];
    EXPECT_GE(layout.legendStyle, 0);
    EXPECT_LE(layout.legendStyle, 2);
    EXPECT_GE(layout.legendDocking, 0);
    EXPECT_LE(layout.legendDocking, 3);
    // Just the low six bits may be set. An Items value of -1 has all bits set, so storing it
    // unmasked would leave bits that ~0x3F picks out.
    EXPECT_EQ(layout.legendItems & ~0x3F, 0);
    // Axis type 77 names no axis, so its Enable is dropped with it. Type 0 does name one, but its
    // position, crossing, mode and tick type are refused value by value.
    EXPECT_EQ(layout.axes, defaults.axes) << "unknown axes and values out of range are left out";
    EXPECT_EQ(layout.plotValues, defaults.plotValues);
    EXPECT_EQ(layout.seriesKind, defaults.seriesKind);
    EXPECT_EQ(layout.labelStyle, defaults.labelStyle);
    EXPECT_EQ(layout.seriesValues, defaults.seriesValues);
    // The layout is also put into a chart, because a bad value that slipped through would do its
    // harm there.
    layout.ToChart(&SampleChart());
  }
  ChartLayoutCollection none;
  EXPECT_FALSE(none.Parse(Wide(folder.Path() / "absent.xml")));
}

TEST_F(ChartLayoutFileTest, EveryShippedLayoutAppliesToAChartOfItsKind) {
  // The first folder is the user's and is empty here, so the layouts found come from the program's
  // configuration folder.
  ChartLayoutLibrary library(Wide(folder.Path()) + L"/", TempFileManager::GetLocConfigDirName());
  for (int kind = eChartColumn; kind <= eChartPyramid; ++kind) {
    if (kind == eChartNone) continue;
    SCOPED_TRACE(kind);
    DGChart& chart = SampleChart(static_cast<Chart_Type>(kind));
    // One library serves all the kinds in turn, so a load has to replace the list before it; a
    // layout left from the previous kind would fail the check of seriesKind.
    library.LoadChartLayouts(chart);
    // Without a minimum an empty list would pass, as the loop below would never run.
    ASSERT_GE(library.GetLayouts().Count(), 3);
    for (int i = 0; i < library.GetLayouts().Count(); ++i) {
      const ChartLayout& layout = *library.GetLayouts()[i];
      EXPECT_EQ(layout.seriesKind, kind);
      // The layouts go onto the same chart one after another, so each has to overwrite what the
      // previous one left.
      layout.ToChart(&chart);
      chart.CalcChartsParams();
      ChartLayout given;
      given.FromChart(&chart);
      EXPECT_EQ(given, layout) << "layout " << i;
    }
  }
}

TEST_F(ChartLayoutFileTest, TheFileFollowsTheKindOfTheShownSeries) {
  const struct {
    int kind;
    const wchar_t* file;
  } cases[] = {{1, L"Chartlayouts/Column.xml"},
               {14, L"Chartlayouts/Gannt.xml"},
               {17, L"Chartlayouts/Pie.xml"},
               {20, L"Chartlayouts/Pyramid.xml"},
               {0, L""},
               {21, L""}};
  // Kinds 1 to 20 lie inside the named range. The neighbours 0 and 21 give an empty name instead
  // of a wrong file.
  for (const auto& c : cases) EXPECT_EQ(ChartLayoutLibrary::LayoutFileName(c.kind), c.file) << c.kind;

  ChartLayoutLibrary library(Wide(folder.Path() / "user") + L"/", TempFileManager::GetLocConfigDirName());
  DGChart& empty = NewChart();
  library.LoadChartLayouts(empty);
  EXPECT_EQ(library.GetLayouts().Count(), 0) << "no series";
  DGChart& chart = SampleChart();
  AddSeries(chart, eChartPie, {1, 2});
  // The pie is appended behind the three sample series and so has index 3. The first series is
  // still a column, so a pie layout can come just from the solo choice.
  chart.SetSoloSeries(3);
  library.LoadChartLayouts(chart);
  ASSERT_GT(library.GetLayouts().Count(), 0);
  EXPECT_EQ(library.GetLayouts()[0]->seriesKind, eChartPie) << "the solo series decides";
}

TEST_F(ChartLayoutFileTest, AUserLayoutIsFoundByTheNextStart) {
  const std::wstring user = Wide(folder.Path() / "user") + L"/";
  const std::wstring program = Wide(folder.Path() / "program") + L"/";
  DGChart& chart = SampleChart();
  ChartLayout mine;
  mine.FromChart(&chart);
  mine.legendDocking = 0;
  {
    ChartLayoutLibrary library(user, program);
    library.LoadChartLayouts(chart);
    ASSERT_TRUE(library.SaveTemplateLayout(mine));
    ASSERT_EQ(library.GetLayouts().Count(), 1);
  }
  ChartLayoutLibrary next(user, program);
  next.LoadChartLayouts(SampleChart(eChartLine));
  EXPECT_EQ(next.GetLayouts().Count(), 0) << "another kind";
  // The same library first loaded lines and found nothing; loading columns now has to read again
  // and find the saved layout.
  next.LoadChartLayouts(chart);
  ASSERT_EQ(next.GetLayouts().Count(), 1);
  EXPECT_EQ(*next.GetLayouts()[0], mine);
  // The layout saved here equals the one already stored. The third library counts two, so equal
  // layouts are not merged.
  ASSERT_TRUE(next.SaveTemplateLayout(mine));
  ChartLayoutLibrary third(user, program);
  third.LoadChartLayouts(chart);
  EXPECT_EQ(third.GetLayouts().Count(), 2) << "added, not replaced";

  // A plain file stands where the user's folder should be, so nothing can be written below it. The
  // save then falls back to the program's folder, and needs no earlier load to do so.
  const std::filesystem::path blocked = folder.Write("blocked", "a file where a folder should be");
  ChartLayoutLibrary fallback(Wide(blocked) + L"/", program);
  EXPECT_TRUE(fallback.SaveTemplateLayout(mine)) << "the program's folder";
  // With both folders blocked the save fails, but the layout stays in this library's list and can
  // still be used until the library is gone.
  ChartLayoutLibrary nowhere(Wide(blocked) + L"/", Wide(blocked / "program") + L"/");
  EXPECT_FALSE(nowhere.SaveTemplateLayout(mine));
  EXPECT_EQ(nowhere.GetLayouts().Count(), 1) << "the list keeps it";
}

}  // namespace
