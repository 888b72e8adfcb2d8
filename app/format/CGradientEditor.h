#pragma once
// The gradient controls that the fill and line colour pages share, with
// the same control ids on both: gradient type, predefined gradients,
// direction, angle, the stop list with add and remove, and the selected
// stop's position, colour and transparency; on the fill page also the
// brightness of a single-colour gradient's stops. The editor changes the
// page's preset gradient and lets the page copy it into the working paint
// and apply it under the page's own code for the change.
#include <functional>
#include <memory>

#include "model/render/format/Paint.h"

class ColorPaletteButton;
class FormatPageBase;
class LinkedNumberControls;
class wxButton;
class wxChoice;
class wxColour;
class wxSizer;
class wxSpinButton;
class wxTextCtrl;
class wxWindow;

class CGradientEditor {
 public:
  // What changed; each page has its own code for each.
  enum class Change { kKind, kDirection, kType, kStops, kStopColor, kStopPosition, kStopTransparency };
  // A page's codes of the changes; a stop's codes count up from the first.
  struct ChangeCodes {
    unsigned kind;
    unsigned direction;
    unsigned type;
    unsigned stops;
    unsigned firstColor;
    unsigned firstPosition;
    unsigned firstTransparency;
    unsigned Of(Change change, int stop) const;
  };
  struct Host {
    // The preset gradient of the page's kind; null without one.
    std::function<Paint*()> preset;
    // The working paint becomes a copy of the preset and is applied under
    // the code, unless the page holds its changes.
    std::function<void(unsigned code)> commit;
    // The page's drag mark.
    std::function<void(bool dragging)> setDragging;
    std::function<DGColor(const wxColour&)> picked;
    // A single-colour gradient keeps its kind when its type changes.
    std::function<bool()> singleKind;
  };

  CGradientEditor(FormatPageBase* page, Host host, const ChangeCodes& codes, bool singleColourControls);
  ~CGradientEditor();
  CGradientEditor(const CGradientEditor&) = delete;
  CGradientEditor& operator=(const CGradientEditor&) = delete;

  wxSizer* MakeLayout(FormatPageBase& page);
  // Shows or hides every control; in the single-colour kind the predefined
  // list and the stop colour give way to the brightness.
  void ShowControls(bool on, bool singleKind);
  // The preset read into the controls, as choosing a gradient kind does.
  void LoadPreset();
  int SelectedStop() const;
  // The single-colour gradient's base colour, on which brightness works.
  Gdiplus::Color GetBaseColor() const { return m_base; }
  void SetBaseColor(Gdiplus::Color base) { m_base = base; }

 private:
  void Bind();
  void FillStopList(int count, int selected);
  void ShowStop();
  void RefreshDirectionList();
  void OnType();
  void OnDirection();
  void OnAngle(int degrees);
  void OnPredefined();
  void OnAddStop();
  void OnRemoveStop();
  void OnStopColor();
  void OnPosition(int percent, bool apply);
  void OnTransparency(int percent, bool apply);
  void OnBrightness(int brightness, bool apply);
  void UpdateRemoveButton();
  void Commit(Change change, int stop = 0);

  FormatPageBase* m_page;
  Host m_host;
  ChangeCodes m_codes;
  bool m_refreshing = false;
  Gdiplus::Color m_base{0xFF000000};

 public:
  wxChoice* m_predefined;
  wxChoice* m_type;
  wxChoice* m_direction;
  wxChoice* m_stops;
  wxButton* m_add;
  wxButton* m_remove;
  ColorPaletteButton* m_stopColor;
  wxTextCtrl* m_angleEdit;
  wxSpinButton* m_angleSpin;
  std::unique_ptr<LinkedNumberControls> m_position;
  std::unique_ptr<LinkedNumberControls> m_transparency;
  std::unique_ptr<LinkedNumberControls> m_brightness;
};
