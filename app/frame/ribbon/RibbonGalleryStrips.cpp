#include "app/frame/ribbon/RibbonGalleryStrips.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/ChartGalleries.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/GalleryFillPaints.h"
#include "model/core/TextIds.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColors.h"
#include "model/render/ThemeEffects.h"
#include "model/render/ThemeTexts.h"
#include "model/render/Themes.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/GradientStrip.h"
#include "model/render/gallery/HatchStrip.h"
#include "model/render/gallery/MindMapThemeStrip.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/render/gallery/SymbolStrip.h"
#include "model/render/gallery/TextureStrip.h"
#include "model/render/gallery/ThemeColorStrip.h"
#include "model/render/gallery/ThemeEffectStrip.h"
#include "model/render/gallery/ThemeFontStrip.h"
#include "model/render/gallery/ThemeStrip.h"
#include "model/render/gallery/WatermarkStrip.h"
#include "model/render/mmThemes.h"

namespace {

// The watermark strip's texts, and its groups: four presets under each
// title, the texts of the first twelve cells flat and turned in turn.
constexpr std::array<unsigned, gallery::kWatermarkTexts> kWatermarkTextIds{517, 519, 521, 523, 524,
                                                                           525, 526, 527, 528, 529};
constexpr std::array<unsigned, 3> kWatermarkGroupTitles{2263, 2264, 2265};
constexpr int kWatermarksPerGroup = 4;
// The effect sets' tiles per row of the drop-down.
constexpr int kEffectSetsPerRow = 4;
// The paper gallery offers the table's first papers under their names.
constexpr int kPaperGalleryEntries = 30;
constexpr unsigned kPaperStrip = 479;
constexpr int kPaperCellWidth = 40;

// The gradient galleries' groups: the paint as it is, then two runs of
// thirteen variations.
struct GradientGroup {
  unsigned title;
  int count;
};
constexpr GradientGroup kGradientGroups[] = {{2261, 1}, {2220, 13}, {2219, 13}};
constexpr int kGradientsPerRow = 5;
constexpr int kPatternsPerRow = 6;
// The hatch gallery shows each pattern in opaque blue.
constexpr Gdiplus::ARGB kHatchGalleryColor = 0xFF0000FF;

void FillGradients(CRibbonListButton& gallery, const Paint* selected, const Theme& documentTheme) {
  Paint shown;
  if (selected)
    shown = *selected;
  else
    shown.SetDefault();
  const gallery::Strip strip = gallery::CreateGradientGalleryImage(shown, &documentTheme.GetThemeColor());
  gallery.SetItemsPerRow(kGradientsPerRow);
  for (const GradientGroup& group : kGradientGroups)
    gallery.SetItems(LoadResString(group.title), std::vector<std::wstring>(static_cast<size_t>(group.count)), strip,
                     gallery::kGradientCell);
}

void FillHatches(CRibbonListButton& gallery) {
  gallery.SetItemsPerRow(kPatternsPerRow);
  gallery.SetItems(LoadResString(TextIds::Frame::kHatchesTitle), std::vector<std::wstring>(gallery::kHatchCells),
                   gallery::CreateHatchGalleryImage(kHatchGalleryColor), gallery::kHatchCell);
}

// The pictures of the folder the texture command takes its entries from,
// so that entry i shows what it applies; none without pictures.
void FillTextures(CRibbonListButton& gallery) {
  const std::filesystem::path folder = GalleryTextureFolder();
  const std::vector<std::wstring> names = gallery::ListTextureFiles(folder);
  if (names.empty()) return;
  const size_t shown = std::min(names.size(), static_cast<size_t>(gallery::kTextureCells));
  gallery.SetItemsPerRow(kPatternsPerRow);
  gallery.SetItems(LoadResString(TextIds::Frame::kTexturesTitle), std::vector<std::wstring>(shown),
                   gallery::CreateTextureGalleryImage(folder, names), gallery::kTextureCell);
}

// The document's theme first, then each theme of the list.
void FillThemes(CRibbonListButton& gallery, const RibbonGallerySources& sources) {
  const int count = sources.themes.GetCount() + 1;
  gallery::Strip strip = gallery::NewStrip(count, gallery::kThemeCellWidth, gallery::kThemeCellHeight);
  std::vector<std::wstring> names{sources.documentTheme.GetName()};
  {
    auto g = gallery::StripGraphics(strip);
    gallery::DrawThemeEffectPreview(sources.documentTheme, 0, *g);
    for (int i = 1; i < count; ++i) {
      gallery::DrawThemeEffectPreview(sources.themes[i - 1], i, *g);
      names.push_back(sources.themes[i - 1].GetName());
    }
  }
  gallery.SetItems(L"", names, strip, gallery::kThemeCellWidth);
}

// The strip's cells stay in list order, so that item i is position i of
// the list: the user's sets come first in the lists the frame reads. The
// document theme's own set is marked when the list holds it.
void FillThemeParts(CRibbonListButton& gallery, const gallery::Strip& strip, const gallery::Captions& custom,
                    const gallery::Captions& builtIn, int cellWidth, int documentPosition) {
  if (!strip) return;
  if (!custom.empty()) gallery.SetItems(LoadResString(TextIds::Frame::kCustomSetsTitle), custom, strip, cellWidth);
  if (!builtIn.empty()) gallery.SetItems(LoadResString(TextIds::Frame::kBuiltInSetsTitle), builtIn, strip, cellWidth);
  gallery.SelectPosition(documentPosition);
}

void FillColorSets(CRibbonListButton& gallery, const RibbonGallerySources& sources) {
  gallery::Captions custom, builtIn;
  const gallery::Strip strip = gallery::CreateThemeColorGalleryImage(sources.colorSets, custom, builtIn);
  gallery.SetListLook(true);
  FillThemeParts(gallery, strip, custom, builtIn, gallery::kThemeColorCellWidth,
                 sources.colorSets.GetThemeClrIdx(sources.documentTheme.GetThemeColor()));
}

void FillFontSets(CRibbonListButton& gallery, const RibbonGallerySources& sources) {
  gallery::Captions custom, builtIn;
  const gallery::Strip strip =
      gallery::CreateThemeTextGalleryImage(sources.fontSets, &sources.documentTheme.GetThemeColor(), builtIn, custom);
  gallery.SetListLook(true);
  FillThemeParts(gallery, strip, custom, builtIn, gallery::kThemeFontCellWidth,
                 sources.fontSets.GetThemeTxtIdx(sources.documentTheme.GetThemeText()));
}

void FillEffectSets(CRibbonListButton& gallery, const RibbonGallerySources& sources) {
  gallery::Captions custom, builtIn;
  const gallery::Strip strip =
      gallery::CreateThemeEffectGalleryImage(sources.effectSets, &sources.documentTheme, custom, builtIn);
  gallery.SetItemsPerRow(kEffectSetsPerRow);
  FillThemeParts(gallery, strip, custom, builtIn, gallery::kThemeEffectCellWidth,
                 sources.effectSets.GetThemeEffIdx(sources.documentTheme.GetThemeEffect()));
}

// A group of items cut from an image strip of the language library.
struct StripGroup {
  unsigned title;  // 0 for none
  unsigned strip;
  size_t count;
};

struct StripGallery {
  int commandId;
  int itemWidth;
  bool listLook;
  std::span<const StripGroup> groups;
  // The first group's captions, then those of the language library's
  // strings; empty ones for none.
  std::span<const wchar_t* const> captions = {};
  // Tiles per row of the drop-down; 0 leaves the gallery's own.
  int itemsPerRow = 0;
  std::span<const unsigned> captionStrings = {};
};

constexpr StripGroup kLineWeightItems[] = {{0, 423, 9}};
constexpr const wchar_t* kLineWeightCaptions[] = {L"0.25 pt", L"0.75 pt", L"1 pt", L"1.5 pt", L"2 pt",
                                                  L"3 pt",    L"4 pt",    L"5 pt", L"6 pt"};
constexpr StripGroup kDashItems[] = {{0, 424, 10}};
constexpr StripGroup kArrowItems[] = {{0, 425, 19}};
constexpr StripGroup kTextPositionItems[] = {{2274, 395, 9}};
constexpr StripGroup kBulletItems[] = {{2260, 189, 12}};
constexpr StripGroup kPresetShadowItems[] = {{294, 473, 1}, {2244, 474, 9}, {2245, 475, 9}, {2246, 476, 5}};
// The eight angles, then the two flips.
constexpr StripGroup kRotateItems[] = {{0, 246, 10}};
constexpr const wchar_t* kRotateCaptions[] = {L"-180", L"-135", L"-90", L"-45", L"0", L"45", L"90", L"135"};
constexpr unsigned kFlipCaptions[] = {2054, 2055};
constexpr StripGroup kAlignItems[] = {{0, 244, 6}};
constexpr unsigned kAlignCaptions[] = {2059, 2060, 2061, 2062, 2063, 2064};
constexpr StripGroup kDistributeItems[] = {{0, 245, 8}};
constexpr StripGroup kOrientationItems[] = {{0, 472, 2}};
constexpr unsigned kOrientationCaptions[] = {2133, 2134};
// A mind-map branch's direction (balanced, trees left, right and down,
// hanging both ways, left and right) and its connector style (the theme's
// line, straight, curved, S-curved, elbow, rounded elbow).
constexpr StripGroup kMindMapDirectionItems[] = {{698, 718, 7}};
constexpr unsigned kMindMapDirectionCaptions[] = {708, 709, 710, 711, 712, 752, 753};
constexpr StripGroup kMindMapConnectorItems[] = {{699, 719, 6}};
constexpr unsigned kMindMapConnectorCaptions[] = {750, 713, 714, 715, 716, 751};
// Where an org-chart manager's members stand, in the order of the model's
// layout codes 1, 8, 9, 6, 7, 5, 3, 4, 2 and 10.
constexpr StripGroup kOrgLayoutItems[] = {{4575, 4614, 10}};
constexpr unsigned kOrgLayoutCaptions[] = {31180, 31185, 31186, 31187, 31188, 31184, 31182, 31183, 31181, 31179};

constexpr StripGallery kStripGalleries[] = {
    {CommandIds::kLineWeightGallery, 96, true, kLineWeightItems, kLineWeightCaptions},
    {CommandIds::kLineDashGallery, 151, true, kDashItems},
    {CommandIds::kArrowGallery, 151, true, kArrowItems},
    {CommandIds::kPresetShadowGallery, 40, false, kPresetShadowItems},
    {CommandIds::kTextPositionGallery, 40, false, kTextPositionItems, {}, 3},
    {CommandIds::kBulletGallery, 76, false, kBulletItems, {}, 4},
    {CommandIds::kRotateGallery, 40, false, kRotateItems, kRotateCaptions, 4, kFlipCaptions},
    {CommandIds::kAlignGallery, 40, false, kAlignItems, {}, 3, kAlignCaptions},
    {CommandIds::kDistributeGallery, 40, false, kDistributeItems, {}, 4},
    {CommandIds::kOrientationGallery, 40, true, kOrientationItems, {}, 0, kOrientationCaptions},
    {CommandIds::kMindMapDirection, 40, false, kMindMapDirectionItems, {}, 4, kMindMapDirectionCaptions},
    {CommandIds::kMindMapConnectorStyle, 40, false, kMindMapConnectorItems, {}, 4, kMindMapConnectorCaptions},
    {CommandIds::kOrgLayoutStyleGallery, 40, false, kOrgLayoutItems, {}, 5, kOrgLayoutCaptions},
};

const StripGallery* StripGalleryOf(int commandId) {
  const auto found = std::find_if(std::begin(kStripGalleries), std::end(kStripGalleries),
                                  [commandId](const StripGallery& gallery) { return gallery.commandId == commandId; });
  return found == std::end(kStripGalleries) ? nullptr : found;
}

void FillFromStrips(CRibbonListButton& gallery, const StripGallery& items) {
  gallery.SetListLook(items.listLook);
  if (items.itemsPerRow > 0) gallery.SetItemsPerRow(items.itemsPerRow);
  std::vector<std::wstring> firstCaptions(items.captions.begin(), items.captions.end());
  for (const unsigned id : items.captionStrings) firstCaptions.push_back(LoadResString(id));
  for (const StripGroup& group : items.groups) {
    std::vector<std::wstring> captions(group.count);
    if (&group == &items.groups.front())
      std::copy_n(firstCaptions.begin(), std::min(firstCaptions.size(), group.count), captions.begin());
    gallery.LoadItems(group.title ? LoadResString(group.title) : std::wstring(), captions,
                      RibbonStripCells(group.strip, items.itemWidth, group.count));
  }
}

// The first papers of the model's table, by name, in table order.
void FillPapers(CRibbonListButton& gallery) {
  std::vector<std::wstring> names;
  for (int paper = 0; paper < kPaperGalleryEntries; ++paper) names.push_back(PreDefinedPaper[paper].m_wsName);
  gallery.SetListLook(true);
  gallery.LoadItems(L"", names, RibbonStripCells(kPaperStrip, kPaperCellWidth, names.size()));
}

bool HasRenderedStrip(int commandId) {
  switch (commandId) {
    case CommandIds::kThemeGallery:
    case CommandIds::kThemeColorGallery:
    case CommandIds::kThemeFontGallery:
    case CommandIds::kThemeEffectGallery:
    case CommandIds::kQuickStyleGallery:
    case CommandIds::kMindMapThemeGallery:
    case CommandIds::kInsertSymbolGallery:
    case CommandIds::kWatermarkGallery:
    case CommandIds::kFillGradientGallery:
    case CommandIds::kLineGradientGallery:
    case CommandIds::kHatchGallery:
    case CommandIds::kTextureGallery:
      return true;
    default:
      return false;
  }
}

void FillWatermarks(CRibbonListButton& gallery) {
  std::array<std::wstring, gallery::kWatermarkTexts> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = LoadResString(kWatermarkTextIds[i]);
  const gallery::Strip strip = gallery::CreateWatermarkGalleryImage(texts);
  for (const unsigned title : kWatermarkGroupTitles)
    gallery.SetItems(LoadResString(title), std::vector<std::wstring>(kWatermarksPerGroup), strip,
                     gallery::kWatermarkCellWidth);
}

// Cells without captions of their own: the pictures say it.
void FillUncaptioned(CRibbonListButton& gallery, const gallery::Strip& strip, int cells, int cellWidth) {
  gallery.SetItems(L"", std::vector<std::wstring>(static_cast<size_t>(cells)), strip, cellWidth);
}

// One theme a row: the pictures are wide.
void FillMindMapThemes(CRibbonListButton& gallery, const mmThemes* themes) {
  const gallery::Strip strip = themes ? gallery::CreateMindMapThemeGalleryImage(*themes) : nullptr;
  if (!strip) return;
  gallery.SetListLook(false);
  gallery.SetItemsPerRow(1);
  FillUncaptioned(gallery, strip, themes->Count(), gallery::kMindMapThemeCellWidth);
}

}  // namespace

// The library-topics gallery shows the library pane's symbols, which the
// main frame fills in before its drop-down opens.
bool HasGalleryItems(int commandId) {
  return HasRenderedStrip(commandId) || StripGalleryOf(commandId) || IsChartGallery(commandId) ||
         commandId == CommandIds::kInsertTopicSymbol || commandId == CommandIds::kPaperGallery;
}

bool DrawsGalleryCaptions(int commandId) {
  return commandId == CommandIds::kThemeColorGallery || commandId == CommandIds::kThemeFontGallery ||
         commandId == CommandIds::kInsertTopicSymbol;
}

void FillRibbonGallery(CRibbonListButton& gallery, const RibbonGallerySources& sources) {
  const int id = gallery.GetCommandId();
  if (!HasGalleryItems(id) || id == CommandIds::kInsertTopicSymbol) return;
  if (IsChartGallery(id)) return FillChartGallery(gallery, sources.chartLayouts);
  // The language's strips do not change: filled once, a gallery keeps the
  // entry the format controls marked.
  const StripGallery* fromStrips = StripGalleryOf(id);
  if (fromStrips && gallery.GetCount() > 0) return;
  gallery.RemoveAllItems();
  if (fromStrips) return FillFromStrips(gallery, *fromStrips);
  switch (id) {
    case CommandIds::kThemeGallery:
      FillThemes(gallery, sources);
      break;
    case CommandIds::kThemeColorGallery:
      FillColorSets(gallery, sources);
      break;
    case CommandIds::kThemeFontGallery:
      FillFontSets(gallery, sources);
      break;
    case CommandIds::kThemeEffectGallery:
      FillEffectSets(gallery, sources);
      break;
    case CommandIds::kWatermarkGallery:
      FillWatermarks(gallery);
      break;
    case CommandIds::kPaperGallery:
      FillPapers(gallery);
      break;
    case CommandIds::kFillGradientGallery:
      FillGradients(gallery, sources.selectedFill, sources.documentTheme);
      break;
    case CommandIds::kLineGradientGallery:
      FillGradients(gallery, sources.selectedLine, sources.documentTheme);
      break;
    case CommandIds::kHatchGallery:
      FillHatches(gallery);
      break;
    case CommandIds::kTextureGallery:
      FillTextures(gallery);
      break;
    case CommandIds::kMindMapThemeGallery:
      FillMindMapThemes(gallery, sources.mindMapThemes);
      break;
    case CommandIds::kQuickStyleGallery:
      FillUncaptioned(
          gallery,
          gallery::CreateQuickStyleGalleryImage(sources.documentTheme, LoadResString(TextIds::Frame::kQuickStyleSample),
                                                sources.quickStyleLine),
          gallery::kQuickStyleCells, gallery::kQuickStyleCell);
      break;
    default:
      FillUncaptioned(gallery, gallery::CreateSymbolGalleryImage(), gallery::kSymbolCells, gallery::kSymbolCell);
      break;
  }
}
