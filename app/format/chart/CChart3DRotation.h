#pragma once
// The 3-D rotation page: rotation about X and Y and perspective as typed
// or stepped angles, depth and height percentages and the right-angle axes
// switch, which turns the perspective controls off.
#include "app/format/chart/ChartPageBase.h"
#include "app/format/chart/ChartRotationValues.h"

class wxCheckBox;
class wxSpinButton;
class wxSpinCtrl;
class wxStaticText;

class CChart3DRotation final : public ChartPageBase {
 public:
  CChart3DRotation(wxWindow* parent, ChartSource chart);

  void OnSetActive() override;

 private:
  wxSizer* MakeAngleRow(ChartRotation::Angle angle);
  void TakeAngle(ChartRotation::Angle angle, const std::wstring& text);
  void EnablePerspective(bool on);

  wxTextCtrl* m_angles[ChartRotation::kAngleCount] = {};
  wxSpinButton* m_angleSpins[ChartRotation::kAngleCount] = {};
  wxSpinCtrl* m_percents[ChartRotation::kPercentCount] = {};
  wxCheckBox* m_rightAngleAxes;
  wxStaticText* m_perspectiveLabel = nullptr;
};
