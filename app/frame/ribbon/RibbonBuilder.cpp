#include "app/frame/ribbon/RibbonBuilder.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>

#include <algorithm>

#include "app/frame/ribbon/RibbonCategoryPage.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "app/frame/ribbon/WithKeptAttributes.h"
#include "app/shell/CLanguageLibrary.h"

namespace {

using Kind = RibbonElementKind;
using RibbonPanel = WithKeptAttributes<wxRibbonPanel>;
using RibbonButtonBar = WithKeptAttributes<wxRibbonButtonBar>;

bool IsButtonBarKind(Kind kind) {
  return kind == Kind::kButton || kind == Kind::kDropDown || kind == Kind::kSplit || kind == Kind::kToggle;
}

wxString Caption(unsigned label) { return label ? wxString(LoadResString(label)) : wxString(); }

struct ButtonImages {
  wxBitmap large;
  wxBitmap small;
};
// A button without an image of one size shows its other image at that size.
ButtonImages StripImagesOf(const RibbonElement& element, const RibbonCategorySpec& spec) {
  const bool hasLarge = element.largeImage != kNoImage;
  const bool hasSmall = element.smallImage != kNoImage;
  const unsigned largeStrip = hasLarge || !hasSmall ? spec.largeStrip : spec.smallStrip;
  const int largeIndex = hasLarge || !hasSmall ? element.largeImage : element.smallImage;
  const unsigned smallStrip = hasSmall || !hasLarge ? spec.smallStrip : spec.largeStrip;
  const int smallIndex = hasSmall || !hasLarge ? element.smallImage : element.largeImage;
  return {RibbonImage(largeStrip, largeIndex, kLargeImageSize), RibbonImage(smallStrip, smallIndex, kSmallImageSize)};
}

// The theme's picture of the command where it has one. Elsewhere the
// strip's, which the language library lacks for most buttons: those show
// their caption beside a transparent picture of the same size, so the
// buttons keep their layout and nothing pretends to tell the command.
ButtonImages ImagesOf(const RibbonElement& element, const RibbonCategorySpec& spec) {
  ButtonImages icons = {CommandIcon(element.id, kLargeImageSize), CommandIcon(element.id, kSmallImageSize)};
  return icons.large.IsOk() && icons.small.IsOk() ? icons : StripImagesOf(element, spec);
}

wxRibbonButtonKind ButtonKindOf(Kind kind) {
  switch (kind) {
    case Kind::kDropDown:
      return wxRIBBON_BUTTON_DROPDOWN;
    case Kind::kSplit:
      return wxRIBBON_BUTTON_HYBRID;
    case Kind::kToggle:
      return wxRIBBON_BUTTON_TOGGLE;
    default:
      return wxRIBBON_BUTTON_NORMAL;
  }
}

// A button stands large only where the table gives it a large picture;
// the others stand small, three to a column, with their caption beside the
// picture where they have one.
wxRibbonButtonBarButtonState LargestSizeOf(const RibbonElement& element) {
  return element.largeImage != kNoImage ? wxRIBBON_BUTTONBAR_BUTTON_LARGE : wxRIBBON_BUTTONBAR_BUTTON_MEDIUM;
}

void AddButton(wxRibbonButtonBar& bar, const RibbonElement& element, const RibbonCategorySpec& spec,
               RibbonLayout& layout) {
  const ButtonImages images = ImagesOf(element, spec);
  bar.AddButton(element.id, Caption(element.label), images.large, images.small, wxNullBitmap, wxNullBitmap,
                ButtonKindOf(element.kind));
  bar.SetButtonMaxSizeClass(element.id, LargestSizeOf(element));
  if (element.kind == Kind::kDropDown || element.kind == Kind::kSplit)
    layout.menus[element.id] = {element.menu, element.items, static_cast<size_t>(element.menuPopup)};
}

// Panels the collapse order names shrink as the window narrows; the others
// keep their buttons. Without an order every panel may shrink.
long PanelStyle(const RibbonCategorySpec& spec, int number, bool hasLauncher) {
  const auto& order = spec.collapseOrder;
  const bool shrinks = order.empty() || std::find(order.begin(), order.end(), number) != order.end();
  return (shrinks ? 0 : wxRIBBON_PANEL_NO_AUTO_MINIMISE) | (hasLauncher ? wxRIBBON_PANEL_EXT_BUTTON : 0);
}

// A panel of buttons alone holds one button bar, which the ribbon sizes
// itself; separators and our own elements split it into a row of parts.
// The parts keep their room while the panel hides them as shrunk: the
// toolkit measures a panel's full width on its row while the parts may be
// hidden (before the bar's first layout every panel counts as shrunk), and
// a row that skipped them would measure 0 wide.
void AddElements(wxRibbonPanel& panel, const RibbonPanelSpec& panelSpec, const RibbonCategorySpec& spec,
                 RibbonLayout& layout) {
  const auto& elements = panelSpec.elements;
  const bool single =
      !elements.empty() && std::all_of(elements.begin(), elements.end(), [&](const RibbonElement& element) {
        return IsButtonBarKind(element.kind) && LargestSizeOf(element) == LargestSizeOf(elements.front());
      });
  auto* row = single ? nullptr : new wxBoxSizer(wxHORIZONTAL);
  wxRibbonButtonBar* bar = nullptr;
  wxRibbonButtonBarButtonState barSize = wxRIBBON_BUTTONBAR_BUTTON_LARGE;
  // The place of the last own element and the element's kind.
  wxBoxSizer* place = nullptr;
  Kind previous = Kind::kSeparator;
  bool placeHoldsPair = false;
  for (const RibbonElement& element : elements) {
    if (IsButtonBarKind(element.kind)) {
      place = nullptr;
      // Large and small buttons stand in bars of their own: the toolkit
      // lays out a bar's small buttons in columns only among small ones.
      if (bar && LargestSizeOf(element) != barSize) bar = nullptr;
      barSize = LargestSizeOf(element);
      if (!bar) {
        bar = new RibbonButtonBar(&panel);
        if (row) row->Add(bar, 0, wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
      }
      AddButton(*bar, element, spec, layout);
      continue;
    }
    bar = nullptr;
    if (element.kind == Kind::kSeparator) {
      place = nullptr;
      continue;
    }
    // Two colour buttons side by side stand one above the other.
    const bool stacks =
        place && !placeHoldsPair && element.kind == Kind::kColourButton && previous == Kind::kColourButton;
    placeHoldsPair = stacks;
    if (!stacks) {
      place = new wxBoxSizer(wxVERTICAL);
      row->Add(place, 0, wxEXPAND | wxLEFT | wxRIGHT | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 2);
    }
    previous = element.kind;
    layout.ownPlaces.push_back({&panel, place, element, spec.smallStrip, spec.largeStrip});
  }
  if (row) panel.SetSizer(row);
}

}  // namespace

wxRibbonPage* AddRibbonCategoryPage(wxRibbonBar& ribbon, const RibbonCategorySpec& spec) {
  return new RibbonCategoryPage(&ribbon, Caption(spec.title), spec.collapseOrder);
}

wxRibbonPage* BuildRibbonCategory(wxRibbonBar& ribbon, const RibbonCategorySpec& spec, RibbonLayout& layout) {
  wxRibbonPage* page = AddRibbonCategoryPage(ribbon, spec);
  BuildRibbonPanels(*page, spec, layout);
  return page;
}

void BuildRibbonPanels(wxRibbonPage& page, const RibbonCategorySpec& spec, RibbonLayout& layout) {
  int number = 0;
  for (const RibbonPanelSpec& panelSpec : spec.panels) {
    ++number;
    const bool hasLauncher = panelSpec.launcher != 0;
    auto* panel = new RibbonPanel(&page, wxID_ANY, Caption(panelSpec.title),
                                  RibbonImage(kPanelIconStrip, panelSpec.icon, kSmallImageSize), wxDefaultPosition,
                                  wxDefaultSize, PanelStyle(spec, number, hasLauncher));
    if (hasLauncher) {
      layout.launchers[panel] = panelSpec.launcher;
      layout.menus[panelSpec.launcher] = {panelSpec.launcherMenu, {}};
    }
    AddElements(*panel, panelSpec, spec, layout);
  }
}
