#pragma once
// What the Format Shape sheet's pages share, kept apart from any window:
// the working format the pages edit, the preset paint of every fill and
// line kind (so that switching kinds and back finds the kind's last
// settings), the item being formatted and the view whose document theme
// colours the presets. The sheet window holds one and hands it to its
// pages. The theme definition sheet holds two that host a theme: they
// have no item, their pages are on all the same, and they may edit a
// format of the theme being defined in place of their own.
#include <array>

#include "model/render/ShapeFormat.h"
#include "model/render/format/Paint.h"

class DGItem;
class DGView;
class ThemeColor;

class FormatSheetState {
 public:
  // The presets, in the order the sheet keeps them.
  enum Preset {
    kPresetSolidFill,
    kPresetGradientFill,
    kPresetSingleGradientFill,
    kPresetTextureFill,
    kPresetHatchFill,
    kPresetSolidLine,
    kPresetGradientLine,
    kPresetCount
  };

  explicit FormatSheetState(DGView* view = nullptr);

  DGView* GetView() const { return view_; }
  void SetView(DGView* view) { view_ = view; }
  DGItem* GetCurrentItem() const { return item_; }
  // The view and the item are plain pointers: whoever deletes one tells
  // the sheet first.
  void ForgetItem() { item_ = nullptr; }
  ShapeFormat& GetWorkingFormat() { return edited_ ? *edited_ : working_; }
  // Hosting a theme: the pages edit `edited` (null: the sheet's own
  // working format) and nothing reaches a document.
  void HostTheme(ShapeFormat* edited) {
    themeHost_ = true;
    edited_ = edited;
  }
  bool IsThemeHost() const { return themeHost_; }
  Paint& GetPreset(Preset preset) { return presets_[preset]; }
  // The preset fill of a fill kind (Paint type): single-colour gradient,
  // gradient, hatch and texture have their own; any other kind the solid.
  Paint& GetPresetFill(int kind);
  // The preset line of a line kind: solid for 1, gradient otherwise.
  Paint& GetPresetLine(int kind);
  // The colour set of the theme of the view's document; null without one.
  const ThemeColor* GetThemeColorSet() const;

  // The presets from the theme's Line colours; nothing changes without a
  // document behind the view.
  void InitThemePaints();
  // The item becomes the current one and the working format is read from
  // it (a table from its first selected cell); the presets follow the
  // working fill and line. A null item takes the active view given and the
  // effect scheme's middle format of its document.
  void LoadShapeFormat(DGItem* item, DGView* activeView);
  // A new colour set re-colours the theme colours of the solid, gradient
  // and hatch fill presets.
  void ApplyThemeColor(const ThemeColor& colors);

 private:
  void TakeView(DGView* view);
  void ReadFormatOf(DGItem& item);
  void DerivePresetsFromFill();
  void DerivePresetsFromLine();

  DGView* view_ = nullptr;
  DGItem* item_ = nullptr;
  bool themeHost_ = false;
  ShapeFormat* edited_ = nullptr;
  std::array<Paint, kPresetCount> presets_;
  ShapeFormat working_;
};
