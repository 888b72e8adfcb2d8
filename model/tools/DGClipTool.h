#pragma once
// The clip tool: a drag on the page draws a clip frame that is never part
// of the page but the tool's selected item, blinking while it is shown;
// a double click saves the page under it as a picture through the view.
// A drag on the frame moves it and its handles resize it; the frame is
// dropped when another tool becomes active.
#include "model/tools/DGSelectTool.h"

class DGClipTool : public DGSelectTool {
 public:
  static constexpr unsigned kTimerClipBlinkMs = 500;

  explicit DGClipTool(DGToolSet* toolSet);
  ~DGClipTool() override;

  // Starts with nothing selected: the frame is not the previous tool's
  // selection.
  bool SetActive() override;
  void LostActive() override;
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDblClk(Gdiplus::PointF point, unsigned keys) override;
  void OnTimer(unsigned id) override;
  // The frame, with its veil over the rest of the page, under the pointer
  // tool's overlay; a frame being drawn shows only the dashed rectangle.
  void Draw(Gdiplus::Graphics& g) override;
  // The pointer tool's timers would start text editing on the frame.
  void SetTimer(bool /*start*/) override {}

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;

 private:
  DGItem* ClipFrame() const;
  // Whether the point is on one of the frame's eight resize handles.
  bool IsOnResizeHandle(Gdiplus::PointF point);
  // Deselects the frame and frees it.
  void DropFrame();
  static void MoveFrame(DGItem& frame, Gdiplus::PointF offset);
  static void PlaceFrameAnew(DGItem& frame);
  void StartBlinking();
  void StopBlinking();

  bool m_blinking = false;
};
