#pragma once
// The floating buttons the view paints beside items while a pointer tool is
// current: the markers of hyperlinks, comments and attachments, the toggles
// of diagram hierarchies, the actions button and the directors that add a
// connected shape. Their rectangles mix units on purpose: the corner lies in
// page units, the size in view pixels at 100 % zoom, so a button keeps its
// size on screen whatever the zoom; the hit test divides the size by the
// view scale.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

enum FloatButtonKind {
  eFloatHyperlink = 0,
  eFloatComment = 1,
  eFloatAttachment = 2,
  eFloatExpand = 3,
  eFloatCollapse = 4,
  eFloatDrilled = 5,
  eFloatCollapsed = 6,
  eFloatActions = 7,
  eFloatCollapseDecoration = 8,
  eFloatAddBeside = 10,
  eFloatAddBelow = 11,
  eFloatAddAssistant = 12,
  eFloatAddSubTopic = 13,
  eFloatArrowUp = 14,
  eFloatArrowDown = 15,
  eFloatArrowLeft = 16,
  eFloatArrowRight = 17,
};

// The program's commands that floating buttons and menu rows stand for;
// the item they belong to goes with them.
inline constexpr int kFloatCmdComment = 800;
inline constexpr int kFloatCmdAttachment = 801;
inline constexpr int kFloatCmdOpenAttachment = 802;
inline constexpr int kFloatCmdFirstAction = 30520;
inline constexpr int kFloatCmdFirstHyperlink = 30620;

struct FloatButton {
  // The buttons from this kind on are decorations and directors, which
  // stay while the pointer lingers near their item.
  static constexpr int kFirstDirectorKind = eFloatActions;

  // A press at the page point hits the button at the view scale (zoom times
  // the screen's DPI factor). At scale 1 without margin the left and top
  // edges belong to the button and the right and bottom ones do not; with a
  // margin or at another scale no edge does.
  bool IsHit(Gdiplus::PointF point, float scale) const;

  DGItem* item = nullptr;
  // The item's ID, by which the button finds its item again once the page
  // may have changed under it.
  unsigned long itemID = 0;
  Gdiplus::RectF rect;
  // The task ID for the hyperlink markers of a Gantt chart, otherwise 0.
  int tag = 0;
  int kind = eFloatHyperlink;
  // Extra hit distance on every side, in page units.
  float margin = 0;
  // The pointer's distance from the button when it was built; the view
  // fades the button by it.
  float distance = 0;
  // The hyperlink row of a hyperlink marker, otherwise 0.
  int index = 0;
};

// The pointer's distance from a button as the view fades it: to the
// button's corner shifted by half its stored size.
float FloatDistance(Gdiplus::PointF pointer, const Gdiplus::RectF& rect);

// The opacity (0 to 255) the view paints a button with at the view scale:
// buttons far from the pointer stay half transparent and turn opaque as it
// comes within 12 pixels; the toggles of branches a little stronger;
// hyperlink markers and drilled marks never fade.
int FloatButtonAlpha(const FloatButton& button, float scale);

// The sides of an item where the four directors of a flowchart shape sit,
// in the order they are built.
enum DirectorSide { eDirectorTop, eDirectorRight, eDirectorBottom, eDirectorLeft };

// The page direction the arrow on the side of an item turned by the angle
// (degrees) points to: the arrow kind.
int DirectorArrowKind(DirectorSide side, float angleDegrees);

// The local corner of an item of the size turned by the angle (degrees)
// where its markers line up: the corner that stays top right on the page.
Gdiplus::PointF MarkerCorner(float angleDegrees, Gdiplus::SizeF size);
// The local corner where its toggles and drill marks sit: the one that
// stays bottom right on the page.
Gdiplus::PointF ToggleCorner(float angleDegrees, Gdiplus::SizeF size);
// The local point moved to the opposite edge on each axis the item is
// flipped on an odd number of times: a point on the near edge goes to the
// far one, any other point to the near one.
Gdiplus::PointF MirrorForFlips(Gdiplus::PointF local, Gdiplus::SizeF size, bool flippedX, bool flippedY);
