#pragma once
// The eight members of the figure dialogs, one per figure of the drawing
// mode's figure tool, and the one that a figure's sub type asks for.
#include <memory>

#include "app/view/CDMShapesDialog.h"

class wxChoice;
class wxRadioButton;
class wxSlider;

class CDMShapesLine : public CDMShapesDialog {
 public:
  explicit CDMShapesLine(DGView* view);
};

class CDMShapesArc : public CDMShapesDialog {
 public:
  static constexpr int kRateSlider = 4149;
  static constexpr int kClosedList = 4147;
  explicit CDMShapesArc(DGView* view);

 private:
  void AddOwnControls(wxFlexGridSizer& grid) override;
  void ReadOwnControls() override;
  void StoreOwnControls(Config& settings) const override;

  wxSlider* m_slider = nullptr;
  wxChoice* m_closed = nullptr;
  int m_closedChoice = 0;
};

class CDMShapesHelix : public CDMShapesDialog {
 public:
  static constexpr int kClockwise = 4138;
  static constexpr int kCounterClockwise = 4139;
  static constexpr int kCountEdit = 4137;
  explicit CDMShapesHelix(DGView* view);

 private:
  void AddOwnControls(wxFlexGridSizer& grid) override;
  void ReadOwnControls() override;
  void StoreOwnControls(Config& settings) const override;
  // The count box takes up to a thousand while typing; OK accepts less.
  void OnCountTyped();

  wxRadioButton* m_clockwise = nullptr;
  bool m_clockwiseChosen = true;
};

class CDMShapesRect : public CDMShapesDialog {
 public:
  explicit CDMShapesRect(DGView* view);
};

class CDMShapesRoundRect : public CDMShapesDialog {
 public:
  explicit CDMShapesRoundRect(DGView* view);
};

class CDMShapesEllipse : public CDMShapesDialog {
 public:
  explicit CDMShapesEllipse(DGView* view);
};

class CDMShapesPolygon : public CDMShapesDialog {
 public:
  explicit CDMShapesPolygon(DGView* view);
};

class CDMShapesStar : public CDMShapesDialog {
 public:
  explicit CDMShapesStar(DGView* view);
};

// The member for the figure (3 line to 10 star); null for any other.
std::unique_ptr<CDMShapesDialog> MakeFigureDialog(unsigned figure, DGView* view);
