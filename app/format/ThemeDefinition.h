#pragma once
// What the theme definition sheet edits, apart from any window. In the
// default-format mode it edits the default shape and connector formats of
// the document's theme; in the effects mode it builds a new effect set of
// six effect styles and a connector style from a copy of the theme's. Two
// sheet states host the format pages: the shape's (fill, line, shadow)
// and the connector's (line, shadow); each offers presets in the theme's
// Line colours.
#include <string>

#include "app/format/FormatSheetState.h"
#include "model/render/ThemeEffect.h"

class DGView;
class Theme;

class ThemeDefinition {
 public:
  enum Mode { kDefaultFormat = 0, kEffects = 1 };
  // The effect slots of the effects mode: "Effect 1" to "Effect 6" and
  // "Connector"; the middle effect comes first.
  static constexpr int kSlots = ThemeEffect::kRows;
  static constexpr int kFirstSlot = 3;

  // Without a document behind the view there is no theme: the formats and
  // presets stay empty and applying only accepts.
  ThemeDefinition(DGView* view, Mode mode);
  ThemeDefinition(const ThemeDefinition&) = delete;
  ThemeDefinition& operator=(const ThemeDefinition&) = delete;

  Mode GetMode() const { return mode_; }
  FormatSheetState& ShapeSheet() { return shape_; }
  FormatSheetState& ConnectorSheet() { return connector_; }

  // Effects mode: the slot (0 to 6) the pages edit from now on; its
  // formats are loaded for style slot * 7 + 1. Outside 0 to 6 nothing
  // changes.
  void SelectEffect(int slot);
  int GetSelectedEffect() const { return slot_; }

  bool IsSaveAsTheme() const { return saveAsTheme_; }
  void SetSaveAsTheme(bool on) { saveAsTheme_ = on; }

  // OK: the effects mode names the set (an empty name keeps its own) and
  // marks every slot as set by hand; the default-format mode gives the
  // theme the two formats and, saved as a theme, the name, default mark
  // and no predefined mark. Both accept.
  void Apply(const std::wstring& name);
  bool IsAccepted() const { return accepted_; }

  // The document's theme (null without one) and the effect set being
  // built.
  Theme* GetTheme() const { return theme_; }
  const ThemeEffect& GetEffectSet() const { return effects_; }

 private:
  void LoadWorkingFormats(int style);
  void LoadPresets(const ShapeFormat& shape, const ShapeFormat& connector);

  Mode mode_;
  Theme* theme_ = nullptr;
  ThemeEffect effects_;
  FormatSheetState shape_;
  FormatSheetState connector_;
  // The document's style for new shapes, whose format the default-format
  // mode defines.
  int defaultStyle_ = 0;
  int slot_ = kFirstSlot;
  bool saveAsTheme_ = true;
  bool accepted_ = false;
};
