/*
 * Opens in turn what the elements of a ribbon page's table can open, counts the entries shown and
 * closes galleries and palettes again before going on. WalkRibbonPage pairs the table's panels
 * with the page's panel windows; for each element the arrow's menu comes first, then its own
 * gallery or palette, then the sub-items under it, and a panel's launcher follows its elements.
 * Menus are opened by sending the ribbon's own events, galleries and palettes by calling their
 * open methods. Events are pumped after each opening, before anything is counted, and results
 * collect in one vector passed down by reference.
 */
#include "app/shell/tests/RibbonWalk.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include "app/format/ColorPaletteGrid.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/testing/RibbonButtons.h"

namespace {

using Kind = RibbonElementKind;

// Empty strings do not count, so a menu of "Cut", "" and "Paste" has 2 entries.
size_t MenuEntries(const std::vector<std::wstring>& items) {
  size_t entries = 0;
  for (const std::wstring& item : items) entries += item.empty() ? 0 : 1;
  return entries;
}

// The entries of the menu the action opened, 0 when none opened.
template <typename Action>
size_t OpenedMenuEntries(const Action& open) {
  // Has to exist before the action runs, as the count is read from what it gathered meanwhile.
  // Only the first menu gathered is counted.
  OpenedMenus menus;
  open();
  QuilloGuiTest::PumpEvents();
  return menus.items.empty() ? 0 : MenuEntries(menus.items.front());
}

size_t GalleryEntries(CRibbonListButton& gallery) {
  // Counted before the drop-down is closed: 12 items and 2 sub-items give 14, while a gallery that
  // did not open gives 0 however many items it holds.
  const size_t entries = gallery.GetDropDown() ? gallery.GetItemCount() + gallery.GetSubItems().size() : 0;
  gallery.CloseDropDown();
  QuilloGuiTest::PumpEvents();
  return entries;
}

size_t PaletteEntries(CRibbonColorButton& button) {
  size_t entries = 0;
  if (ColorPaletteGrid* grid = button.GetPalette()) {
    // The grid is probed until a box comes back empty: groups of 10 and 5 boxes give 15. A group
    // whose first box is empty ends the count, so groups must follow each other without a gap.
    for (size_t group = 0; !grid->BoxRect(group, 0).IsEmpty(); ++group)
      for (size_t colour = 0; !grid->BoxRect(group, colour).IsEmpty(); ++colour) ++entries;
    entries += button.GetSubItems().size();
  }
  button.ClosePalette();
  QuilloGuiTest::PumpEvents();
  return entries;
}

// The gallery or colour button a sub-item opened: made beside the ribbon,
// it is found from the frame.
void WalkOpeningSubItems(CMainFrame& frame, wxWindow& owner, const std::vector<RibbonSubItem>& subItems,
                         std::vector<WalkedElement>& walked) {
  for (const RibbonSubItem& subItem : subItems) {
    if (!subItem.open) continue;
    subItem.open(owner);
    QuilloGuiTest::PumpEvents();
    size_t entries = 0;
    // Stands unless a colour button with the command is found, so a sub-item that opened nothing
    // is noted as a "sub-gallery" with 0 entries.
    std::string kind = "sub-gallery";
    // Several elements may carry the same command; the one whose drop-down is open supplies the
    // count.
    ForEachRibbonElement<CRibbonListButton>(frame, subItem.command, [&](CRibbonListButton& gallery) {
      if (gallery.GetDropDown()) entries = GalleryEntries(gallery);
    });
    ForEachRibbonElement<CRibbonColorButton>(frame, subItem.command, [&](CRibbonColorButton& button) {
      kind = "sub-palette";
      if (button.GetPalette()) entries = PaletteEntries(button);
    });
    walked.push_back({subItem.command, kind, entries});
  }
}

void WalkOwnElement(CMainFrame& frame, wxRibbonPage& page, const RibbonElement& element,
                    std::vector<WalkedElement>& walked) {
  // The window's class picks the branch, not the kind in the table. A null window fails both casts
  // and reaches the last branch.
  wxWindow* window = FindRibbonElement(page, element.id);
  if (auto* gallery = dynamic_cast<CRibbonListButton*>(window)) {
    gallery->OpenDropDown();
    QuilloGuiTest::PumpEvents();
    // Copied while the drop-down is open, because GalleryEntries closes it before the sub-items
    // are walked.
    const std::vector<RibbonSubItem> subItems = gallery->GetSubItems();
    walked.push_back({element.id, "gallery", GalleryEntries(*gallery)});
    WalkOpeningSubItems(frame, *gallery, subItems, walked);
  } else if (auto* button = dynamic_cast<CRibbonColorButton*>(window)) {
    button->OpenPalette();
    QuilloGuiTest::PumpEvents();
    walked.push_back({element.id, "palette", PaletteEntries(*button)});
    WalkOpeningSubItems(frame, *button, button->GetSubItems(), walked);
  } else if (element.kind == Kind::kGallery || element.kind == Kind::kColourButton) {
    // The table names a gallery or palette but no such window was found: noting it with 0 entries
    // keeps it visible to the test instead of dropping it silently.
    walked.push_back({element.id, element.kind == Kind::kGallery ? "gallery" : "palette", 0});
  }
}

void WalkArrow(wxRibbonPage& page, const RibbonElement& element, std::vector<WalkedElement>& walked) {
  wxRibbonButtonBar* bar = QuilloGuiTest::BarWithButton(page, element.id);
  // Without a bar holding the button nothing is sent, and the element is still noted, with 0
  // entries.
  const size_t entries = !bar ? 0 : OpenedMenuEntries([&] {
    wxRibbonButtonBarEvent arrow(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, element.id, bar);
    arrow.SetEventObject(bar);
    bar->ProcessWindowEvent(arrow);
  });
  walked.push_back({element.id, "menu", entries});
}

// The event carries the panel's own id; the launcher's number serves only to label the result.
void WalkLauncher(wxRibbonPanel& panel, int launcher, std::vector<WalkedElement>& walked) {
  const size_t entries = OpenedMenuEntries([&] {
    wxRibbonPanelEvent activated(wxEVT_RIBBONPANEL_EXTBUTTON_ACTIVATED, panel.GetId(), &panel);
    activated.SetEventObject(&panel);
    panel.ProcessWindowEvent(activated);
  });
  walked.push_back({launcher, "menu", entries});
}

}  // namespace

std::vector<WalkedElement> WalkRibbonPage(CMainFrame& frame, wxRibbonPage& page) {
  wxRibbonBar& ribbon = *frame.GetRibbonBar();
  ribbon.SetActivePage(&page);
  QuilloGuiTest::PumpEvents();
  std::vector<WalkedElement> walked;
  const RibbonCategorySpec* spec = frame.GetCategorySpec(page);
  if (!spec) return walked;
  std::vector<wxRibbonPanel*> panels;
  for (wxWindow* child : page.GetChildren())
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child)) panels.push_back(panel);
  // Panels are matched by position, so the page's panel windows must stand in table order. With 4
  // panels in the table and 3 windows, the first 3 are walked.
  for (size_t n = 0; n < spec->panels.size() && n < panels.size(); ++n) {
    const RibbonPanelSpec& panelSpec = spec->panels[n];
    for (const RibbonElement& element : panelSpec.elements) {
      // Such an element goes on to WalkOwnElement as well, so one that also has a gallery or
      // palette is noted twice, under different kinds.
      if (element.kind == Kind::kDropDown || element.kind == Kind::kSplit) WalkArrow(page, element, walked);
      WalkOwnElement(frame, page, element, walked);
    }
    if (panelSpec.launcherMenu) WalkLauncher(*panels[n], panelSpec.launcher, walked);
  }
  return walked;
}
