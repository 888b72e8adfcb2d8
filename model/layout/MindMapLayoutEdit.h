#pragma once
// The mind-map layout edits as the program's commands make them: the
// direction and the connector style of a branch, the numbering and the
// spacing of a page's maps, each one undo step of the page that lays the
// maps out again and returns the area to repaint; and the lock that keeps
// the topic connectors of a document from being picked.
#include "model/core/eFlexoStyle.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
class DGPage;

namespace MindMapLayoutEdit {

// The layout code (mmLytBalanced ... mmLytHangRight) for the topics of the
// branch that may have it; empty, and no step, when none takes it.
Gdiplus::RectF SetDirection(DGPage& page, DGItem& branch, int layout);

// The connector style of the branch; empty, and no step, when nothing
// changes.
Gdiplus::RectF SetConnectorStyle(DGPage& page, DGItem& branch, eFlexoStyle style);

// Numbers every map of the page, or takes the numbers of all of them away
// when the page numbers them already; the page's numbering level comes
// back with the step's undo.
Gdiplus::RectF ToggleNumbering(DGPage& page);

// The spacing of the page's main or sub topics one step narrower or
// wider, or back to the page's defaults; empty, and no step, when nothing
// changes.
Gdiplus::RectF ChangeSpacing(DGPage& page, bool narrower, bool main);
Gdiplus::RectF ResetSpacing(DGPage& page);

// Turns the document's connector lock over; every connector below a topic
// of each page's topic layer follows it: locked against picking while it
// is on. No undo step: a setting of the document.
void ToggleConnectorLock(DGDocument& document);

}  // namespace MindMapLayoutEdit
