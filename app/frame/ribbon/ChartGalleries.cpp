/*
 * Fills the chart galleries in two ways, chosen by the gallery's command id. Fixed choices come
 * from constant tables: ChoiceGalleryOf finds the row, CaptionOf turns each choice into text, and
 * the captions themselves are drawn as the pictures. The layout gallery is rebuilt on each call
 * from the layouts passed in. Nothing is remembered here between calls; whether a fixed gallery is
 * already filled is read from its item count.
 */
#include "app/frame/ribbon/ChartGalleries.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "model/chart/ChartLayoutCollection.h"
#include "model/chart/ChartLayoutStrip.h"
#include "model/core/TextIds.h"
#include "model/render/gallery/CaptionStrip.h"

namespace {

// A caption: a text alone, a text put into a pattern ("Stacked %1"), or a
// number put into one.
struct ChoiceText {
  // Not read when number is set, so the numbered choices leave it 0.
  unsigned text;
  // Zero means that the text stands alone.
  unsigned pattern = 0;
  // Zero means no number, so numbered choices have to start at 1.
  int number = 0;
};

constexpr unsigned kColumn = 67680, kBar = 67681, kLine = 67682, kArea = 67683, kPie = 67684, kDoughnut = 67685,
                   kFunnel = 67686, kPyramid = 67687;
constexpr unsigned kStacked = 67688, kFullStacked = 67689, kThreeD = 67690, kStepped = 67691, kSmooth = 67692,
                   kMultiLevel = 67693;
constexpr unsigned kNone = 300, kTop = 2062, kLeft = 2059, kBottom = 2064, kRight = 2061, kCentre = 2060;
constexpr unsigned kStart = 3027, kEnd = 67697, kRow = 67699, kTable = 2114;
constexpr unsigned kMajor = 67703, kMinor = 67704, kMajorAndMinor = 67705;

// In the order of the type gallery's entries.
constexpr ChoiceText kTypeChoices[] = {
    {kColumn},
    {kColumn, kStacked},
    {kColumn, kFullStacked},
    {kBar},
    {kBar, kStacked},
    {kBar, kFullStacked},
    {kLine},
    {kLine, kStacked},
    {kLine, kFullStacked},
    {kArea},
    {kArea, kStacked},
    {kArea, kFullStacked},
    {kLine, kStepped},
    {kLine, kSmooth},
    {kPie},
    {kPie, kThreeD},
    {kPie, kMultiLevel},
    {kDoughnut},
    {kDoughnut, kThreeD},
    {kFunnel},
    {kPyramid},
    {kFunnel, kThreeD},
    {kPyramid, kThreeD},
};
constexpr ChoiceText kLegendPositionChoices[] = {{kNone}, {kTop}, {kLeft}, {kBottom}, {kRight}};
constexpr ChoiceText kLegendAlignmentChoices[] = {{kStart}, {kCentre}, {kEnd}};
// kColumn is the type gallery's text used again, here for a legend layout.
constexpr ChoiceText kLegendLayoutChoices[] = {{kRow}, {kColumn}, {kTable}};
constexpr ChoiceText kLineChoices[] = {{kNone}, {kMajor}, {kMinor}, {kMajorAndMinor}};
// The label places differ by chart kind: the entries are numbered.
constexpr ChoiceText kLabelChoices[] = {{kNone},
                                        {0, TextIds::Frame::kLabelPosition, 1},
                                        {0, TextIds::Frame::kLabelPosition, 2},
                                        {0, TextIds::Frame::kLabelPosition, 3}};

// The span only views one of the arrays above, which last for the whole program, so several
// galleries can share kLineChoices.
struct ChoiceGallery {
  int commandId;
  std::span<const ChoiceText> choices;
  int itemsPerRow;
};

// The layout gallery has no row, as its entries depend on the chart; IsChartGallery and
// FillChartGallery test for its id themselves. Three items per row keep the plain, stacked and
// full stacked forms of the first four chart kinds together.
constexpr ChoiceGallery kChoiceGalleries[] = {
    {CommandIds::kChartTypeGallery, kTypeChoices, 3},
    {CommandIds::kLegendPositionGallery, kLegendPositionChoices, 1},
    {CommandIds::kLegendAlignmentGallery, kLegendAlignmentChoices, 1},
    {CommandIds::kLegendLayoutGallery, kLegendLayoutChoices, 1},
    {CommandIds::kValueGridGallery, kLineChoices, 1},
    {CommandIds::kCategoryGridGallery, kLineChoices, 1},
    {CommandIds::kCategoryTickGallery, kLineChoices, 1},
    {CommandIds::kValueTickGallery, kLineChoices, 1},
    {CommandIds::kDataLabelGallery, kLabelChoices, 1},
};

// Searching a plain array yields a pointer, which can be returned as it is; null tells callers
// that the command has no fixed choices.
const ChoiceGallery* ChoiceGalleryOf(int commandId) {
  const auto found = std::find_if(std::begin(kChoiceGalleries), std::end(kChoiceGalleries),
                                  [commandId](const ChoiceGallery& gallery) { return gallery.commandId == commandId; });
  return found == std::end(kChoiceGalleries) ? nullptr : found;
}

// {kBar, kStacked} loads the bar text and puts it into the stacked pattern, while {0,
// kLabelPosition, 2} puts in "2" and loads no text for it.
std::wstring CaptionOf(const ChoiceText& choice) {
  if (!choice.pattern) return LoadResString(choice.text);
  return FormatResString(choice.pattern, {choice.number ? std::to_wstring(choice.number) : LoadResString(choice.text)});
}

void FillLayouts(CRibbonListButton& gallery, const ChartLayoutCollection* layouts) {
  // Emptied first, so that null layouts or a failed strip leave no entries of an earlier chart
  // behind.
  gallery.RemoveAllItems();
  if (!layouts) return;
  const gallery::Strip strip = gallery::CreateChartLayoutGalleryImage(*layouts);
  if (!strip) return;
  gallery::Captions captions;
  // Layouts are numbered from 1, so Count() itself is the last number.
  for (int i = 1; i <= layouts->Count(); ++i)
    captions.push_back(FormatResString(TextIds::Frame::kLayoutNumber, {std::to_wstring(i)}));
  gallery.SetItems(L"", captions, strip, gallery::kChartLayoutCell);
}

}  // namespace

bool IsChartGallery(int commandId) {
  return commandId == CommandIds::kChartLayoutGallery || ChoiceGalleryOf(commandId);
}

void FillChartGallery(CRibbonListButton& gallery, const ChartLayoutCollection* layouts) {
  const int id = gallery.GetCommandId();
  if (id == CommandIds::kChartLayoutGallery) return FillLayouts(gallery, layouts);
  const ChoiceGallery* choices = ChoiceGalleryOf(id);
  // The fixed choices do not depend on the chart, so a gallery that already has entries is left
  // alone and repeated calls do not redraw its pictures.
  if (!choices || gallery.GetCount() > 0) return;
  gallery::Captions captions;
  for (const ChoiceText& choice : choices->choices) captions.push_back(CaptionOf(choice));
  gallery.SetListLook(false);
  gallery.SetItemsPerRow(choices->itemsPerRow);
  gallery.SetItems(L"", captions, gallery::CreateCaptionGalleryImage(captions), gallery::kCaptionCellWidth);
}
