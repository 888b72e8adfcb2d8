// The contextual tab of a selected data chart: its type and layout, the
// legend, gridlines and tick marks of its axes, its data labels and the
// Format Chart sheet on the part each button names.
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"

namespace {

using enum RibbonElementKind;
using namespace CommandIds;

// Neither image is given, so the button relies on its caption here.
constexpr RibbonElement kChartInsert[] = {Button(kInsertChart, TextIds::Frame::kNewChartText, kNoImage, kNoImage)};
// The element carries only a command and a caption. FillChartGallery finds the entries by that
// command, so a new choice gallery on this tab also needs a row in kChoiceGalleries.
constexpr RibbonElement kChartType[] = {Own(kGallery, kChartTypeGallery, TextIds::Steps::kChartType)};
// This gallery's entries come from the active chart's layouts and not from the fixed choice table.
constexpr RibbonElement kChartLayouts[] = {
    Own(kGallery, kChartLayoutGallery, TextIds::Steps::kChartLayout),
    Button(kSaveChartLayout, TextIds::Frame::kSaveLayoutText, kNoImage, kNoImage)};
// The three galleries choose one entry each, while the toggles switch independent parts. The item
// toggles take consecutive ids from kLegendItemFirst, so their order here is tied to the command
// numbers: colours are + 0, names + 1 and so on up to maximums at + 5.
constexpr RibbonElement kChartLegend[] = {Own(kGallery, kLegendPositionGallery, TextIds::Frame::kLegendText),
                                          Own(kGallery, kLegendAlignmentGallery, TextIds::Frame::kAlignmentText),
                                          Own(kGallery, kLegendLayoutGallery, TextIds::Frame::kLegendLayoutText),
                                          Toggle(kLegendOverlay, TextIds::Frame::kOverlayText),
                                          Toggle(kLegendItemFirst, TextIds::Frame::kLegendColoursText),
                                          Toggle(kLegendItemFirst + 1, TextIds::Frame::kLegendNamesText),
                                          Toggle(kLegendItemFirst + 2, TextIds::Frame::kLegendAveragesText),
                                          Toggle(kLegendItemFirst + 3, TextIds::Frame::kLegendSumsText),
                                          Toggle(kLegendItemFirst + 4, TextIds::Frame::kLegendMinimumsText),
                                          Toggle(kLegendItemFirst + 5, TextIds::Frame::kLegendMaximumsText)};
// Stops the build when the command range grows or shrinks without the six toggles above being
// brought into line.
static_assert(kLegendItemLast == kLegendItemFirst + 5);
// The category axis runs along the bottom of the plot, the value axis up
// its left side.
constexpr RibbonElement kChartGridlines[] = {Own(kGallery, kCategoryGridGallery, TextIds::Frame::kHorizontalAxisText),
                                             Own(kGallery, kValueGridGallery, TextIds::Frame::kVerticalAxisText)};
// Same axis order and captions as the gridlines; only the panel's title tells the two pairs apart,
// so the commands must not be mixed up.
constexpr RibbonElement kChartTickMarks[] = {Own(kGallery, kCategoryTickGallery, TextIds::Frame::kHorizontalAxisText),
                                             Own(kGallery, kValueTickGallery, TextIds::Frame::kVerticalAxisText)};
constexpr RibbonElement kChartLabels[] = {
    Own(kGallery, kDataLabelGallery, TextIds::Chart::kDataLabelsPage),
    Button(kFormatDataLabels, TextIds::Frame::kFormatLabelsText, kNoImage, kNoImage)};
// The axis buttons reuse the captions of the gridline and tick-mark galleries, but carry commands
// of their own.
constexpr RibbonElement kChartFormat[] = {
    Button(kFormatChart, TextIds::Frame::kFormatChartText, kNoImage, kNoImage),
    Button(kFormatCategoryAxis, TextIds::Frame::kHorizontalAxisText, kNoImage, kNoImage),
    Button(kFormatValueAxis, TextIds::Frame::kVerticalAxisText, kNoImage, kNoImage),
    Button(kFormatChartSeries, TextIds::Frame::kFormatSeriesText, kNoImage, kNoImage),
    Button(kReducePointWidth, TextIds::Frame::kNarrowerPointsText, kNoImage, kNoImage),
};

// The panels in their order on the tab. TextIds::Steps::kChartType is the id of a title, while the
// bare kChartType beside it is the element array above; the qualifier keeps them apart.
constexpr RibbonPanelSpec kChartToolsPanels[] = {
    {TextIds::Frame::kInsertText, 0, kChartInsert},     {TextIds::Steps::kChartType, 0, kChartType},
    {TextIds::Steps::kChartLayout, 0, kChartLayouts},   {TextIds::Frame::kLegendText, 0, kChartLegend},
    {TextIds::Steps::kGridlines, 0, kChartGridlines},   {TextIds::Steps::kTickMarks, 0, kChartTickMarks},
    {TextIds::Chart::kDataLabelsPage, 0, kChartLabels}, {TextIds::Frame::kFormatText, 0, kChartFormat},
};

// The empty braces stand where the drawing tools' tab gives its collapse order; this tab names
// none.
constexpr RibbonCategorySpec kChartToolsTab = {TextIds::Frame::kChartToolsTitle, 0, 0, kChartToolsPanels, {}, "JA"};

}  // namespace

// The reference is to a constant of static storage, so callers may keep it.
const RibbonCategorySpec& ChartToolsCategory() { return kChartToolsTab; }
