#include "app/frame/ribbon/RibbonOwnElements.h"

#include <wx/ribbon/control.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/textentry.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/format/RibbonColorLists.h"
#include "app/frame/ribbon/CDGRibbonFontComboBox.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButtonEx.h"
#include "app/frame/ribbon/CRibbonTableButton.h"
#include "app/frame/ribbon/CToolbarLabel.h"
#include "app/frame/ribbon/RibbonBuilder.h"
#include "app/frame/ribbon/RibbonEditBox.h"
#include "app/frame/ribbon/RibbonFontSizeBox.h"
#include "app/frame/ribbon/RibbonGalleryStrips.h"
#include "app/frame/ribbon/RibbonKeyTips.h"
#include "app/frame/ribbon/RibbonMenu.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"

namespace {

using Kind = RibbonElementKind;

constexpr int kEditBoxWidth = 60;

wxString OwnCaption(unsigned label) { return label ? wxString(LoadResString(label)) : wxString(); }

// The picker's command carries the size picked; the view inserts the size
// it was last given.
wxWindow* MakeTablePicker(wxWindow& parent, const RibbonElement& element) {
  auto* picker = new CRibbonTableButton(&parent, OwnCaption(element.label));
  picker->Bind(
      wxEVT_MENU,
      [](wxCommandEvent& event) {
        CEditorView::SetTableGridSize(event.GetInt(), static_cast<int>(event.GetExtraLong()));
        event.Skip();
      },
      CommandIds::kInsertTableGrid);
  return picker;
}

std::function<void(wxWindow&)> NestedOpener(wxWindow& parent, const RibbonElement& item);

// A drop-down's sub-items: buttons run their commands; a gallery or colour
// button among them opens a drop-down of its own.
std::vector<RibbonSubItem> SubItemsOf(wxWindow& parent, RibbonItems items) {
  std::vector<RibbonSubItem> subItems;
  for (const RibbonElement& item : items) {
    const std::string keys = ElementKeys(item).keys;
    subItems.push_back({item.id, MenuTextWithKeyTip(RibbonItemText(item.label, item.id).ToStdWstring(), keys),
                        keys.size() == 1 ? keys.front() : '\0', NestedOpener(parent, item)});
  }
  return subItems;
}

// The palette starts from the fixed theme colours; the frame gives it the
// document's before it opens.
wxWindow* MakeColorButton(wxWindow& parent, const RibbonElement& element) {
  auto* button = new CRibbonColorButton(&parent, element.id, OwnCaption(element.label));
  RibbonColorLists lists;
  lists.InitColorLists();
  button->FillThemeColorPalette(lists);
  button->SetSubItems(SubItemsOf(parent, element.items));
  return button;
}

wxWindow* MakeGallery(wxWindow& parent, const RibbonElement& element) {
  auto* gallery = new CRibbonListButtonEx(&parent, element.id, !DrawsGalleryCaptions(element.id));
  gallery->SetSubItems(SubItemsOf(parent, element.items));
  return gallery;
}

// A gallery or colour button offered in a drop-down is made hidden beside
// the ribbon, in the window that holds it, so that no panel lays it out
// and its events still reach the frame; it opens where the drop-down that
// offered it stood.
std::function<void(wxWindow&)> NestedOpener(wxWindow& parent, const RibbonElement& item) {
  if (item.kind != Kind::kGallery && item.kind != Kind::kColourButton) return {};
  wxWindow* nested = MakeRibbonOwnElement(*wxGetTopLevelParent(&parent), item);
  if (!nested) return {};
  nested->Hide();
  auto* control = dynamic_cast<wxRibbonControl*>(nested);
  if (const auto* ribbon = dynamic_cast<const wxRibbonControl*>(&parent); control && ribbon)
    control->SetArtProvider(ribbon->GetArtProvider());
  return [nested](wxWindow& anchor) {
    if (auto* colors = dynamic_cast<CRibbonColorButton*>(nested)) return colors->OpenPaletteUnder(anchor);
    if (auto* gallery = dynamic_cast<CRibbonListButton*>(nested)) gallery->OpenDropDownUnder(anchor);
  };
}

}  // namespace

wxWindow* MakeRibbonOwnElement(wxWindow& parent, const RibbonElement& element) {
  switch (element.kind) {
    case Kind::kTablePicker:
      return MakeTablePicker(parent, element);
    case Kind::kColourButton:
      return MakeColorButton(parent, element);
    case Kind::kGallery:
      return HasGalleryItems(element.id) ? MakeGallery(parent, element) : nullptr;
    case Kind::kFontComboBox:
      return new CDGRibbonFontComboBox(&parent);
    case Kind::kComboBox:
      return element.id == RibbonFontSizeBox::kCommandId ? new RibbonFontSizeBox(&parent) : nullptr;
    case Kind::kEditBox:
      return new RibbonEditBox(&parent, element.id, kEditBoxWidth);
    case Kind::kLabel:
      return new CToolbarLabel(&parent, element.id ? element.id : wxID_ANY, OwnCaption(element.label));
    default:
      return nullptr;
  }
}

void ActivateRibbonOwnElement(wxWindow& element) {
  if (auto* colors = dynamic_cast<CRibbonColorButton*>(&element)) return colors->OpenPalette();
  if (auto* gallery = dynamic_cast<CRibbonListButton*>(&element)) return gallery->OpenDropDown();
  if (auto* picker = dynamic_cast<CRibbonTableButton*>(&element)) return picker->OpenPicker();
  element.SetFocus();
  if (auto* box = dynamic_cast<wxTextEntry*>(&element)) box->SelectAll();
}

wxWindow* PlaceRibbonOwnElement(const RibbonOwnPlace& place) {
  wxWindow* element = MakeRibbonOwnElement(*place.panel, place.element);
  // Its room stays while its panel is shrunk (RibbonBuilder.cpp).
  if (element) place.place->Add(element, 0, wxRESERVE_SPACE_EVEN_IF_HIDDEN);
  return element;
}
