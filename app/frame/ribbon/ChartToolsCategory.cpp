// The contextual tab of a selected data chart: its type and layout, the
// legend, gridlines and tick marks of its axes, its data labels and the
// Format Chart sheet on the part each button names.
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/shell/CommandIds.h"

namespace {

using enum RibbonElementKind;
using namespace CommandIds;

constexpr unsigned kChartTypeText = 65200;
constexpr unsigned kChartLayoutText = 65201;
constexpr unsigned kGridlinesText = 65202;
constexpr unsigned kTickMarksText = 65203;
constexpr unsigned kDataLabelsText = 65303;
constexpr unsigned kFormatText = 4111;
constexpr unsigned kLegendText = 67694;
constexpr unsigned kAlignmentText = 67695;
constexpr unsigned kLegendLayoutText = 67698;
constexpr unsigned kOverlayText = 67700;
constexpr unsigned kHorizontalAxisText = 67701;
constexpr unsigned kVerticalAxisText = 67702;
constexpr unsigned kSaveLayoutText = 67706;
constexpr unsigned kNarrowerPointsText = 67707;
constexpr unsigned kFormatChartText = 67708;
constexpr unsigned kFormatSeriesText = 67709;
constexpr unsigned kFormatLabelsText = 67710;
constexpr unsigned kInsertText = 2111;
constexpr unsigned kNewChartText = 67748;
// The legend's columns, each on and off: colours, names, averages, sums,
// minimums and maximums.
constexpr unsigned kLegendColoursText = 67742;
constexpr unsigned kLegendNamesText = 67743;
constexpr unsigned kLegendAveragesText = 67744;
constexpr unsigned kLegendSumsText = 67745;
constexpr unsigned kLegendMinimumsText = 67746;
constexpr unsigned kLegendMaximumsText = 67747;

constexpr RibbonElement kChartInsert[] = {Button(kInsertChart, kNewChartText, kNoImage, kNoImage)};
constexpr RibbonElement kChartType[] = {Own(kGallery, kChartTypeGallery, kChartTypeText)};
constexpr RibbonElement kChartLayouts[] = {Own(kGallery, kChartLayoutGallery, kChartLayoutText),
                                           Button(kSaveChartLayout, kSaveLayoutText, kNoImage, kNoImage)};
constexpr RibbonElement kChartLegend[] = {
    Own(kGallery, kLegendPositionGallery, kLegendText),     Own(kGallery, kLegendAlignmentGallery, kAlignmentText),
    Own(kGallery, kLegendLayoutGallery, kLegendLayoutText), Toggle(kLegendOverlay, kOverlayText),
    Toggle(kLegendItemFirst, kLegendColoursText),           Toggle(kLegendItemFirst + 1, kLegendNamesText),
    Toggle(kLegendItemFirst + 2, kLegendAveragesText),      Toggle(kLegendItemFirst + 3, kLegendSumsText),
    Toggle(kLegendItemFirst + 4, kLegendMinimumsText),      Toggle(kLegendItemFirst + 5, kLegendMaximumsText)};
static_assert(kLegendItemLast == kLegendItemFirst + 5);
// The category axis runs along the bottom of the plot, the value axis up
// its left side.
constexpr RibbonElement kChartGridlines[] = {Own(kGallery, kCategoryGridGallery, kHorizontalAxisText),
                                             Own(kGallery, kValueGridGallery, kVerticalAxisText)};
constexpr RibbonElement kChartTickMarks[] = {Own(kGallery, kCategoryTickGallery, kHorizontalAxisText),
                                             Own(kGallery, kValueTickGallery, kVerticalAxisText)};
constexpr RibbonElement kChartLabels[] = {Own(kGallery, kDataLabelGallery, kDataLabelsText),
                                          Button(kFormatDataLabels, kFormatLabelsText, kNoImage, kNoImage)};
constexpr RibbonElement kChartFormat[] = {
    Button(kFormatChart, kFormatChartText, kNoImage, kNoImage),
    Button(kFormatCategoryAxis, kHorizontalAxisText, kNoImage, kNoImage),
    Button(kFormatValueAxis, kVerticalAxisText, kNoImage, kNoImage),
    Button(kFormatChartSeries, kFormatSeriesText, kNoImage, kNoImage),
    Button(kReducePointWidth, kNarrowerPointsText, kNoImage, kNoImage),
};

constexpr RibbonPanelSpec kChartToolsPanels[] = {
    {kInsertText, 0, kChartInsert},     {kChartTypeText, 0, kChartType},      {kChartLayoutText, 0, kChartLayouts},
    {kLegendText, 0, kChartLegend},     {kGridlinesText, 0, kChartGridlines}, {kTickMarksText, 0, kChartTickMarks},
    {kDataLabelsText, 0, kChartLabels}, {kFormatText, 0, kChartFormat},
};

// The title is the one the chart-layout gallery's refill looks for.
constexpr unsigned kChartToolsTitle = 2349;

constexpr RibbonCategorySpec kChartToolsTab = {kChartToolsTitle, 0, 0, kChartToolsPanels, {}, "JA"};

}  // namespace

const RibbonCategorySpec& ChartToolsCategory() { return kChartToolsTab; }
