/*
 * Builds the dialogs' palette buttons along two paths. Colour groups are moved into a new button
 * by one shared helper, which also adds the entry for further colours; theme colours are gathered
 * in a RibbonColorLists first and then filled into a button the helper made without groups.
 */
#include "app/format/DialogColorButtons.h"

#include <utility>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"

namespace DialogColorButtons {

namespace {

ColorPaletteButton* MakeButton(wxWindow* parent, int id, std::vector<PaletteGroup> groups) {
  auto* button = new ColorPaletteButton(parent, id);
  button->SetPalette(std::move(groups));
  button->OfferFurtherColors(LoadResString(TextIds::Format::kMoreColors));
  return button;
}

}  // namespace

ColorPaletteButton* WithThemeColors(wxWindow* parent, int id, const DGDocument* document) {
  RibbonColorLists lists;
  lists.InitColorLists();
  // Without a document the lists keep what InitColorLists gave them.
  if (document) lists.FillFromTheme(document->GetTheme().GetThemeColor());
  auto* button = MakeButton(parent, id, {});
  button->FillThemeColorPalette(lists);
  return button;
}

ColorPaletteButton* WithDocumentColors(wxWindow* parent, int id) {
  // The parameter is taken by value, so the later moves empty a copy and the shared list stays
  // whole.
  return WithDocumentColors(parent, id, SharedDocumentColors());
}

ColorPaletteButton* WithDocumentColors(wxWindow* parent, int id, std::vector<PaletteColor> colours) {
  return MakeButton(parent, id, {{LoadResString(TextIds::Format::kShadowColors), std::move(colours), false}});
}

ColorPaletteButton* WithColors(wxWindow* parent, int id, std::vector<PaletteColor> colours) {
  return MakeButton(parent, id, {{L"", std::move(colours), false}});
}

std::vector<PaletteColor> ColorsOfRgb(const std::vector<unsigned>& rgbValues) {
  std::vector<PaletteColor> colours;
  for (const unsigned rgb : rgbValues) {
    // Red sits in the top byte: 0xD2F0B3 becomes 210, 240, 179 and is named "RGB(210, 240, 179)".
    const wxColour colour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    colours.push_back(
        {colour, wxString::Format("RGB(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue()).ToStdWstring()});
  }
  return colours;
}

const std::vector<PaletteColor>& SharedDocumentColors() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<PaletteColor> colours =
      ColorsOfRgb({0xD2F0B3, 0x97C0EA, 0xCBA0E0, 0xDF9FBF, 0xF3E0B9, 0xBEB2F0, 0xE8E8D8, 0xF7DAD6, 0xBDE7E0, 0xD6EADA,
                   0xFFF0AB, 0xF2F6D5});
  return colours;
}

}  // namespace DialogColorButtons
