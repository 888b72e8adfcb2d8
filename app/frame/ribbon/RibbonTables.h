#pragma once
// The ribbon's content as tables: each category lists its panels and each
// panel its elements, by command id, string id and image index. The
// builder (RibbonBuilder) turns a table into a wxRibbonPage.
#include <span>

// How an element shows on the ribbon. wxRibbonButtonBar offers the first
// four; the elements it lacks are our own controls, which take the place
// the builder leaves for them in the panel's sizer (RibbonOwnPlace).
enum class RibbonElementKind {
  kButton,    // runs its command
  kDropDown,  // only opens its menu
  kSplit,     // runs its command from its upper part, opens its menu from its arrow
  kToggle,    // a checked state (check and radio boxes), checked by its update handler
  kSeparator,
  kColourButton,  // a colour picker with the theme's palette
  kComboBox,      // font size and the like
  kFontComboBox,
  kEditBox,  // a value box (cell sizes, scale, wall thickness)
  kLabel,
  kTablePicker,  // the grid of rows and columns
  kGallery,      // a list button or palette of pictures, with its menu
};

inline constexpr int kNoImage = -1;

struct RibbonElement;
// The items of a drop-down that the table gives itself: buttons, toggles
// as check items, separators and labels as headings; a gallery's are the
// buttons its drop-down shows under its entries.
using RibbonItems = std::span<const RibbonElement>;

struct RibbonElement {
  RibbonElementKind kind;
  int id = 0;
  // The caption's string id; 0 for none.
  unsigned label = 0;
  int smallImage = kNoImage;
  int largeImage = kNoImage;
  // The menu resource a drop-down or split button opens; 0 for a menu the
  // frame makes itself (the undo list, the page commands).
  unsigned menu = 0;
  RibbonItems items = {};
  // The key tips the category gives the element itself and its drop-down
  // (RibbonKeyTips.h); empty for none.
  const char* keys = "";
  const char* menuKeys = "";
  // Which of the menu resource's sub-menus the drop-down shows.
  int menuPopup = 0;
};

struct RibbonPanelSpec {
  unsigned title;
  // The image of the panel icon strip shown while the panel is collapsed.
  int icon;
  std::span<const RibbonElement> elements;
  // The launcher's command id, 0 for none; a launcher with a menu opens it.
  int launcher = 0;
  unsigned launcherMenu = 0;
  // The key tips of the panel (shown while it is shrunk to one button) and
  // of its launcher; empty for none.
  const char* keys = "";
  const char* launcherKeys = "";
};

struct RibbonCategorySpec {
  unsigned title;
  // The category's image strips, 16 and 32 pixels square.
  unsigned smallStrip;
  unsigned largeStrip;
  std::span<const RibbonPanelSpec> panels;
  // The panels (numbered from 1) in the order the window's narrowing
  // shrinks them; empty lets every panel shrink.
  std::span<const int> collapseOrder = {};
  // The tab's key tip.
  const char* keyTip = "";
};

// A contextual category: shown only while its kind of object is selected.
struct RibbonContextSpec {
  int contextId;
  const RibbonCategorySpec& category;
};

// Short forms for the category tables.
constexpr RibbonElement Button(int id, unsigned label, int small, int large) {
  return {RibbonElementKind::kButton, id, label, small, large};
}
constexpr RibbonElement DropDown(int id, unsigned label, int small, int large, unsigned menu) {
  return {RibbonElementKind::kDropDown, id, label, small, large, menu};
}
constexpr RibbonElement Split(int id, unsigned label, int small, int large, unsigned menu) {
  return {RibbonElementKind::kSplit, id, label, small, large, menu};
}
constexpr RibbonElement DropDown(int id, unsigned label, int small, int large, RibbonItems items) {
  return {RibbonElementKind::kDropDown, id, label, small, large, 0, items};
}
constexpr RibbonElement Split(int id, unsigned label, int small, int large, RibbonItems items) {
  return {RibbonElementKind::kSplit, id, label, small, large, 0, items};
}
constexpr RibbonElement Toggle(int id, unsigned label) { return {RibbonElementKind::kToggle, id, label}; }
// A button that stays pressed while its command is checked: a tool, a mode.
constexpr RibbonElement ToggleButton(int id, unsigned label, int small, int large) {
  return {RibbonElementKind::kToggle, id, label, small, large};
}
constexpr RibbonElement Separator() { return {RibbonElementKind::kSeparator}; }
// The element with key tips of its own and of its drop-down.
constexpr RibbonElement WithKeys(RibbonElement element, const char* keys, const char* menuKeys = "") {
  element.keys = keys;
  element.menuKeys = menuKeys;
  return element;
}
// The element whose drop-down shows another sub-menu of its menu resource
// than the first.
constexpr RibbonElement WithMenuPopup(RibbonElement element, int popup) {
  element.menuPopup = popup;
  return element;
}
constexpr RibbonElement Own(RibbonElementKind kind, int id, unsigned label, int small = kNoImage,
                            int large = kNoImage) {
  return {kind, id, label, small, large};
}
// A gallery with the buttons its drop-down shows under its entries: its
// sub-items, which may be galleries and colour buttons of their own.
constexpr RibbonElement OwnGallery(int id, unsigned label, int small, int large, RibbonItems subItems) {
  return {RibbonElementKind::kGallery, id, label, small, large, 0, subItems};
}
// A colour button with the sub-items its palette shows under the colours.
constexpr RibbonElement OwnColourButton(int id, unsigned label, int small, int large, RibbonItems subItems) {
  return {RibbonElementKind::kColourButton, id, label, small, large, 0, subItems};
}
