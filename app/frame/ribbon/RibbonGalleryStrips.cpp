#include "app/frame/ribbon/RibbonGalleryStrips.h"

#include <array>
#include <string>
#include <vector>

#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "model/render/Theme.h"
#include "model/render/Themes.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/render/gallery/SymbolStrip.h"
#include "model/render/gallery/ThemeStrip.h"
#include "model/render/gallery/WatermarkStrip.h"

namespace {

// The text drawn into each shape style.
constexpr unsigned kQuickStyleSample = 4117;
// The watermark strip's texts, and its groups: four presets under each
// title, the texts of the first twelve cells flat and turned in turn.
constexpr std::array<unsigned, gallery::kWatermarkTexts> kWatermarkTextIds{517, 519, 521, 523, 524,
                                                                           525, 526, 527, 528, 529};
constexpr std::array<unsigned, 3> kWatermarkGroupTitles{2263, 2264, 2265};
constexpr int kWatermarksPerGroup = 4;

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

}  // namespace

bool HasRenderedStrip(int commandId) {
  return commandId == CommandIds::kThemeGallery || commandId == CommandIds::kQuickStyleGallery ||
         commandId == CommandIds::kInsertSymbolGallery || commandId == CommandIds::kWatermarkGallery;
}

void FillRibbonGallery(CRibbonListButton& gallery, const RibbonGallerySources& sources) {
  const int id = gallery.GetCommandId();
  if (!HasRenderedStrip(id)) return;
  gallery.RemoveAllItems();
  switch (id) {
    case CommandIds::kThemeGallery:
      FillThemes(gallery, sources);
      break;
    case CommandIds::kWatermarkGallery:
      FillWatermarks(gallery);
      break;
    case CommandIds::kQuickStyleGallery:
      FillUncaptioned(gallery,
                      gallery::CreateQuickStyleGalleryImage(sources.documentTheme, LoadResString(kQuickStyleSample)),
                      gallery::kQuickStyleCells, gallery::kQuickStyleCell);
      break;
    default:
      FillUncaptioned(gallery, gallery::CreateSymbolGalleryImage(), gallery::kSymbolCells, gallery::kSymbolCell);
      break;
  }
}
