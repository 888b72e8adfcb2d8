// The chart's record: the axis element, charts of every kind through the
// single file and the package and back, older files with an empty series
// element, and damaged records read, laid out and copied without harm.
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/chart/ChartXml.h"
#include "model/chart/tests/ChartTestSupport.h"
#include "model/document/DocumentFiles.h"
#include "model/testing/DamagedBytes.h"
#include "model/testing/ParsedXml.h"
#include "model/testing/SavedXml.h"
#include "platform/testing/TestFolder.h"

namespace {

using chart_test::AddSeries;
using chart_test::ChartOnPage;
using chart_test::SameChartData;

// The axis' element as written under a root.
std::string AxisXml(const DGAxis& axis) {
  // The nodes live in the document's own memory, so the text is printed before the function ends.
  // The axis' element becomes the first child of the root, which is where the read-back test picks
  // it up.
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Root");
  document.append_node(root);
  axis.SaveTo(root, "Axis");
  return PrintXml(document, true);
}

// Each fragment is searched for on its own, so the test fixes how elements and attributes are
// spelled but not their order, except inside a fragment that spans two tags, such as a grid
// followed by its line format.
TEST(ChartAxisXml, DefaultAxisWritesItsSwitchesLineGridsAndTicks) {
  DGAxis axis;
  const std::string xml = AxisXml(axis);
  for (const char* part :
       {"<Axis Enable=\"TRUE\" Hide=\"FALSE\">", "<HideTitle>TRUE</HideTitle>", "<HideLabel>FALSE</HideLabel>",
        "<AutoMax>TRUE</AutoMax>", "<Margins>FALSE</Margins>", "<Type>0</Type>", "<DataPosition>0</DataPosition>",
        "<Crossing>MinValue</Crossing>", "<MaxValue>0</MaxValue>", "<IntervalMode>0</IntervalMode>",
        "<StyleFlag>0</StyleFlag>", "<LabelDataType>General</LabelDataType>", "<LineFormat",
        "<MajorGrid Enable=\"TRUE\"><LineFormat", "<MinorGrid Enable=\"FALSE\"/>",
        "<MajorTick Enable=\"TRUE\" Type=\"2\" Size=\"0.01\"><LineFormat", "<MinorTick Enable=\"FALSE\"/>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part << " in " << xml;
  // Settings a default axis does not have are left out rather than written empty. The closing
  // bracket in "<Interval>" keeps the search from matching "<IntervalMode>", which is written; the
  // other names stay open so that an element with attributes is found too.
  for (const char* absent : {"<Interval>", "<AxisTitle", "<LabelFormat", "<Labels"})
    EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
  // The crossing is written in three ways: as a word for the minimum, which is the default, as a
  // plain number, and as Nan when it is unset.
  axis.m_crossing = 2.5;
  EXPECT_NE(AxisXml(axis).find("<Crossing>2.5</Crossing>"), std::string::npos);
  axis.m_crossing = ChartValue::kUnset;
  EXPECT_NE(AxisXml(axis).find("<Crossing>Nan</Crossing>"), std::string::npos);
  // A disabled axis shrinks to one empty element without even the Hide switch, so its other
  // settings do not reach the file.
  axis.m_enable = false;
  EXPECT_NE(AxisXml(axis).find("<Axis Enable=\"FALSE\"/>"), std::string::npos);
}

// A setting the reader passed over would keep its default in the second axis. The minor grid, for
// one, is off by default and the interval is not written at all, so both are given values here.
TEST(ChartAxisXml, AnAxisReadsBackWhatItWrote) {
  DGAxis axis;
  axis.m_interlaced = true;
  axis.m_interColor = 0x80112233;
  axis.m_unitAccuracy = 3;
  axis.m_logTick = true;
  axis.m_logBase = 2;
  axis.m_crossing = ChartValue::kMaximum;
  axis.m_interval = 0.25;
  // The umlaut takes the title through the conversion between wide text and the narrow text of the
  // file, which plain letters would not test.
  axis.m_title = L"Umsätze";
  axis.m_alignment = 2;
  axis.m_labelFormat = L"0.0";
  axis.m_labelDataType = Data_Value_Type::Currency;
  axis.m_minorGrid.SetEnable(true);
  axis.m_minorGrid.SetInterval(0.05);
  axis.m_majorTick.SetTickType(eTickCross);
  axis.m_labels.Add(L"Nord", 0.5, 1.5);
  axis.m_labels[0]->m_autoMode = false;
  axis.m_labelFont.size = 14;
  axis.m_titleFont.face = L"Liberation Serif";
  const std::string xml = AxisXml(axis);
  const ParsedXml parsed(xml);
  DGAxis read;
  // The flags of the current format version (7.9), as documents pass them.
  read.Parse(*parsed.Root()->first_node(), 0x790);
  EXPECT_TRUE(read.SameSettings(axis)) << xml;
}

// The parameter is the extension put at the end of the saved file's name, so each test runs once
// for the zipped package and once for the single file.
class ChartRoundTrip : public ChartOnPage, public ::testing::WithParamInterface<const char*> {};

// A chart of every kind with formats, labels and settings of its own.
void FillChartOfEveryKind(ChartOnPage&, DGChart& chart) {
  chart.TestDefault();
  // The kinds are stepped through by number, so a kind whose value lies outside the range from
  // column to pyramid is not covered.
  for (int type = eChartColumn; type <= eChartPyramid; ++type) {
    // The values strain the writing of numbers: one is negative, one is tiny, and 123456789.125
    // needs twelve digits, so a float or a six-digit text would bring it back changed. The point
    // indexes used below rely on there being four values.
    DGSeries& series = AddSeries(chart, static_cast<Chart_Type>(type), {1.5, -2.25, 1e-7, 123456789.125},
                                 L"Kind " + std::to_wstring(type));
    // The 3-D style alternates between odd and even type numbers, whatever the kind, so both
    // styles occur in the record.
    series.SetSeriesType(static_cast<Chart_Type>(type), type % 2 ? eDraw3DFlat : eDraw3DPie);
    series.GetPoints()[1]->SetEmpty(true);
    series.GetPoints()[2]->SetName(L"Zwei");
    series.GetPoints()[3]->m_offset = 0.25f;
    series.GetPoints()[3]->m_markerType = 3;
    series.SetLabelFormat(L"#,##0.00");
    series.SetLabelStyle(eLabelOutside);
    series.m_labelFont.angle = 30;
  }
  // Index 4 needs at least five series in the collection; the loop above has added one for each
  // kind.
  chart.GetSeriesCollection()[4]->SetVisible(false);
  chart.SetSoloSeries(2);
  DGChartArea& area = chart.GetChartArea();
  area.m_axisY2.m_enable = true;
  area.m_axisY2.m_reversed = true;
  area.m_axisX.m_interlaced = true;
  area.m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFEEEEEE)));
  area.m_border.weight = 2;
  chart.GetLegend().SetLegendItems(0x1B);
  chart.GetLegend().m_docking = 1;
  // The layout is computed last, after every change, because the round trip compares its results,
  // the value axis' maximum and the legend's width, with those of the chart read back.
  chart.CalcChartsParams();
}

// Pages are asked for by index until one is missing. Only the direct children of each layer are
// looked at, so a chart nested deeper, as in a group, would not be found.
DGChart* FirstChart(DGDocument& document) {
  for (int p = 0; DGPage* page = document.GetPageByIndex(p); ++p)
    for (DGObject* layer = page->GetFirstChild(); layer; layer = layer->GetNext())
      for (DGObject* item = layer->GetFirstChild(); item; item = item->GetNext())
        if (DGChart* chart = item->ObjToChart()) return chart;
  return nullptr;
}

// The document saved to the path and read back into `loaded`; the first
// chart read, null when none came back.
DGChart* SavedAndReadBack(DGDocument& document, std::wstring& path, ModifiedDocument& loaded) {
  // The same path variable goes to Save and then to Open, so the file opened is the one the
  // variable names after saving. The chart returned sits in the pages of `loaded`, which the
  // caller has to keep alive while using it.
  if (!DocumentFiles::Save(document, path)) return nullptr;
  unsigned flags = 0;
  if (DocumentFiles::Open(loaded, path, flags) != DocumentLoadResult::kLoaded) return nullptr;
  return FirstChart(loaded);
}

TEST_P(ChartRoundTrip, EveryKindComesBackEqual) {
  DGChart& chart = NewChart();
  FillChartOfEveryKind(*this, chart);
  TestFolder folder;
  std::wstring path = (folder.Path() / (std::string("chart") + GetParam())).wstring();
  ModifiedDocument loaded;
  DGChart* read = SavedAndReadBack(document, path, loaded);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(SameChartData(chart, *read));
  EXPECT_FLOAT_EQ(read->GetWidth(), 600);
  EXPECT_TRUE(read->GetFormat() == chart.GetFormat());
  // The layout ran after reading: the axes are scaled as before.
  EXPECT_EQ(read->GetChartArea().m_axisY.m_maxValue, chart.GetChartArea().m_axisY.m_maxValue);
  EXPECT_EQ(read->GetLegend().m_area.Width, chart.GetLegend().m_area.Width);
  // The remaining checks concern the package alone, which is a zip archive of XML parts.
  if (std::string(GetParam()) != ".dgdx") return;
  // Without the two tools the test is reported as skipped, but the comparisons above have run by
  // then and a failure among them still counts.
  if (std::system("command -v unzip >/dev/null 2>&1 && command -v xmllint >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "unzip or xmllint is not installed";
  const std::filesystem::path file(path);
  const std::string quoted = "'" + file.string() + "'";
  // The archive is first tested as a whole, then unpacked, and an exit code of zero means success.
  // The single quotes around the path let it contain spaces.
  EXPECT_EQ(std::system(("unzip -tq " + quoted + " >/dev/null").c_str()), 0);
  const std::filesystem::path parts = folder.Path() / "parts";
  ASSERT_EQ(std::system(("unzip -q " + quoted + " -d '" + parts.string() + "'").c_str()), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(parts)) {
    // Parts that are not XML by their extension are passed over; xmllint then reports any part
    // that is not well formed.
    if (entry.path().extension() != ".xml") continue;
    EXPECT_EQ(std::system(("xmllint --noout '" + entry.path().string() + "'").c_str()), 0) << entry.path();
  }
}

// The frame's points on the page.
std::vector<Gdiplus::PointF> FramePoints(DGChart& chart) {
  Gdiplus::GraphicsPath path;
  chart.GetPath(path, true);
  const auto points = path.PathPoints();
  return {points.begin(), points.end()};
}

// A sample chart inserted at a place between whole units, as the view's
// centre gives it, is read back with the frame it showed: the ends of its
// edges and corners exactly (a drawing rounds them to whole pixels, where
// the least difference can move an edge by one), the corners' control
// points within what the file's six digits keep.
TEST_P(ChartRoundTrip, AnInsertedChartReadsBackWithTheFrameItShowed) {
  auto* chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
  chart->InitChart(297.6f, 210.4f, 600, 420);
  chart->TestDefault();
  // FirstChart walks the layers of each page, so the chart has to be in a layer before the
  // document is saved.
  page->GetActiveLayer()->AppendChild(chart, true);
  TestFolder folder;
  std::wstring path = (folder.Path() / (std::string("inserted") + GetParam())).wstring();
  ModifiedDocument loaded;
  DGChart* read = SavedAndReadBack(document, path, loaded);
  ASSERT_NE(read, nullptr);
  const std::vector<Gdiplus::PointF> shown = FramePoints(*chart);
  const std::vector<Gdiplus::PointF> back = FramePoints(*read);
  // The path has one starting point, and each of the four sides adds one point for its edge and
  // three for its corner's curve: 1 + 4 x 4 = 17.
  ASSERT_EQ(shown.size(), 17u) << "four edges and four corners";
  ASSERT_EQ(back.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    // Each corner's curve follows its edge: the edges' and corners' ends
    // are points 0, 1, 4, 5, 8, ...
    const bool end = i % 4 < 2;
    // A tolerance of zero makes EXPECT_NEAR ask for equality. The coordinates stay below 1000
    // (297.6 + 600 = 897.6), so six digits keep three decimals and the control points are off by
    // about 0.0005 at most.
    const float tolerance = end ? 0 : 1e-3f;
    EXPECT_NEAR(back[i].X, shown[i].X, tolerance) << i;
    EXPECT_NEAR(back[i].Y, shown[i].Y, tolerance) << i;
  }
  // The frame is the rounded rectangle of its box, each corner as wide as
  // it is high.
  EXPECT_EQ(shown[0].X - shown[13].X, 20) << "the top left corner";
  // Points 1 and 4 are the two ends of this corner's curve. Points 4 and 12 lie on the right and
  // the left edge, so their distance is the full width.
  EXPECT_EQ(shown[4].Y - shown[1].Y, 20) << "the top right corner";
  EXPECT_EQ(shown[4].X - shown[12].X, 600) << "the width";
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ChartRoundTrip, ::testing::Values(".dgdx", ".dgx"));

using ChartRecordTest = ChartOnPage;

TEST_F(ChartRecordTest, AChartWithoutSeriesWritesNoSeriesElement) {
  DGChart& chart = NewChart();
  // The search text has no closing bracket, so an empty "<Series/>" would be found as well.
  EXPECT_EQ(SavedXml(chart).find("<Series"), std::string::npos);
  AddSeries(chart, eChartColumn, {1});
  // No solo series was chosen, and the record says so with -1.
  EXPECT_NE(SavedXml(chart).find("<Series><SoloSeries>-1</SoloSeries><DataSeries"), std::string::npos);
}

TEST_F(ChartRecordTest, AnEmptySeriesElementLoadsAChartWithoutSeries) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {1, 2});
  std::string text = document.PrintSingleFile(true);
  const size_t start = text.find("<Series>");
  const size_t end = text.find("</Series>");
  ASSERT_NE(start, std::string::npos);
  // The 9 is the length of "</Series>", so the closing tag is replaced together with the content.
  text.replace(start, end + 9 - start, "<Series/>");
  ModifiedDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(loaded.LoadXmlBuffer(text, flags), DocumentLoadResult::kLoaded);
  DGChart* read = FirstChart(loaded);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->GetSeriesCollection().IsEmpty());
  EXPECT_FLOAT_EQ(read->GetHeight(), 420);
}

// Loads the document text, then lays the chart out and copies it.
void LoadAndUse(const std::string& text) {
  // Nothing is asserted here: a text that is refused or holds no chart is an accepted outcome, and
  // a fault shows only as a crash or a hang.
  ModifiedDocument loaded;
  unsigned flags = 0;
  if (loaded.LoadXmlBuffer(text, flags) != DocumentLoadResult::kLoaded) return;
  DGChart* chart = FirstChart(loaded);
  if (!chart) return;
  chart->CalcChartsParams();
  std::unique_ptr<DGObject> copy(chart->Clone(0));
  copy->ObjToChart()->CalcChartsParams();
  // The labels are thrown away; asking for them runs the formatting on whatever numbers the record
  // left in the points.
  for (const auto& series : chart->GetSeriesCollection().Items())
    for (const auto& point : series->GetPoints().Items()) (void)point->GetLabelString();
}

TEST_F(ChartRecordTest, AbsurdValuesReadAsEmptyPointsAndDefaults) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartLine, {1, 2, 3});
  std::string text = document.PrintSingleFile(true);
  // Only the first match is replaced. The ASSERT leaves the lambda and not the test, so a pattern
  // that is not found fails the test while the later replacements still run.
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("X=\"1\" Y=\"1\"", "X=\"1\" Y=\"nan\"");
  replace("X=\"2\" Y=\"2\"", "X=\"2\" Y=\"-inf\"");
  // 1e999 lies beyond the range of a double, which ends near 1.8e308. Only X is damaged in this
  // point, so it is expected to be empty and yet to keep its Y value of 3.
  replace("<Point X=\"3\"", "<Point X=\"1e999\"");
  replace("Type=\"10\"", "Type=\"9999\"");
  replace("CategoryAxis=\"3\"", "CategoryAxis=\"-7\"");
  // The largest 32-bit integer serves as an index far past the one series in the chart.
  replace("<SoloSeries>-1", "<SoloSeries>2147483647");
  replace("Style=\"1\" Docking=\"3\"", "Style=\"77\" Docking=\"-4\"");
  ModifiedDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(loaded.LoadXmlBuffer(text, flags), DocumentLoadResult::kLoaded);
  DGChart* read = FirstChart(loaded);
  ASSERT_NE(read, nullptr);
  const DGSeries& series = *read->GetSeriesCollection()[0];
  EXPECT_TRUE(series.GetPoints()[0]->GetEmpty());
  EXPECT_TRUE(series.GetPoints()[1]->GetEmpty());
  EXPECT_TRUE(series.GetPoints()[2]->GetEmpty());
  EXPECT_EQ(series.GetPoints()[2]->GetDPYValue(), 3);
  // The series was made as a line, so the column type shows that an unknown number falls back to a
  // default and not to the former kind.
  EXPECT_EQ(series.GetSeriesType(), eChartColumn);
  EXPECT_EQ(series.m_categoryAxis, eAxisPrimaryX);
  EXPECT_EQ(read->GetLegend().m_style, 1);
  EXPECT_EQ(read->GetLegend().m_docking, 3);
  // All three points are empty by now, so the value axis has to find finite limits without any
  // usable value.
  const DGAxis& values = read->GetChartArea().m_axisY;
  EXPECT_TRUE(std::isfinite(values.m_minValue) && std::isfinite(values.m_maxValue));
  LoadAndUse(text);
}

TEST_F(ChartRecordTest, HugeRecordsStayBounded) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartPie, {1});
  std::string text = document.PrintSingleFile(true);
  // One series of more points than a series reads, each a huge value,
  // and fonts, sizes and angles no chart can have.
  std::string points;
  // The new records stand before the series' own point, which makes kMaxRecords + 6 in all, and
  // the count expected below holds only if reading stops at the limit. Two values of -1e308
  // already add up to more than a double holds, so a plain sum over the points overflows.
  for (int i = 0; i < ChartXml::kMaxRecords + 5; ++i) points += "<P X=\"1e300\" Y=\"-1e308\"/>";
  const size_t at = text.find("<Point ");
  ASSERT_NE(at, std::string::npos);
  text.insert(at, points);
  const auto replaceAll = [&text](const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement is never searched again and
    // the loop ends.
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
      text.replace(p, from.size(), to);
  };
  replaceAll("Size=\"8\"", "Size=\"1e30\"");
  replaceAll("Angle=\"0\"", "Angle=\"2147483647\"");
  // 3e38 still fits a float, whose range ends near 3.4e38, but doubling it overflows.
  replaceAll("Size=\"0.01\"", "Size=\"3e38\"");
  ModifiedDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(loaded.LoadXmlBuffer(text, flags), DocumentLoadResult::kLoaded);
  DGChart* read = FirstChart(loaded);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetSeriesCollection()[0]->GetPoints().Count(), ChartXml::kMaxRecords);
  read->SetSoloSeries(0);
  read->CalcChartsParams();
}

TEST_F(ChartRecordTest, RandomlyDamagedRecordsLoadCleanly) {
  DGChart& chart = NewChart();
  FillChartOfEveryKind(*this, chart);
  const std::string text = document.PrintSingleFile(true);
  const size_t start = text.find("<Series>");
  ASSERT_NE(start, std::string::npos);
  const std::string head = text.substr(0, start);
  // The record runs from the series element to the end of the document, so the damage can also hit
  // what follows the series, while the part before it stays whole.
  const std::string record = text.substr(start);
  // The fixed seed damages the text in the same way on every run, so a failing round can be
  // repeated.
  std::mt19937 random(58);
  for (int round = 0; round < 60; ++round) LoadAndUse(head + Damaged(record, random));
}

}  // namespace
