#pragma once
// The edits of an org chart that the program offers as commands: members
// added beside or below a shape, members made assistants and back, a
// shape disconnected from its superior, moved among its siblings, a
// branch's layout style, the page's spacings and its charts laid out
// again. Each is one undo step of its page and returns the area to
// repaint; all zero when nothing changed. The Can... checks say when a
// command applies.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;

namespace OrgChartCommands {

enum class Relation { kSubordinate, kColleague, kAssistant };

bool CanAddShape(const DGItem& selected, Relation relation);
// A copy of the superior's last member (or last assistant for an
// assistant), else of its first sub-shape or itself, joined under the
// superior: the selected shape, or its own superior for a colleague, who
// follows the selected shape in the sub list.
Gdiplus::RectF AddShape(DGItem& selected, Relation relation);
// The shape, let go on the owner's add button, joins the chart as
// AddShape's copy would, fitted to the document's field display, within
// the step the caller opened; zero when the owner takes no such shape.
Gdiplus::RectF JoinDropped(DGItem& shape, DGItem& owner, Relation relation);
// A chart shape moved onto the owner's add button leaves its superior and
// its hierarchy connector, and joins there with its branch through a new
// one, within the step the caller opened. Never below its own branch, and
// never as an assistant.
bool CanJoinMoved(const DGItem& shape, const DGItem& owner, Relation relation);
Gdiplus::RectF JoinMoved(DGItem& shape, DGItem& owner, Relation relation);

// A member without sub-shapes becomes an assistant, an assistant a member.
bool CanMakeAssistant(const DGItem& shape);
bool CanMakeSubordinate(const DGItem& shape);
Gdiplus::RectF SetKind(DGItem& shape, int kind);

// The shape leaves its superior, whose hierarchy connector to it goes.
bool CanDisconnect(const DGItem& shape);
Gdiplus::RectF Disconnect(DGItem& shape);

// One place earlier or later among the superior's sub-shapes of its kind.
bool CanMove(const DGItem& shape, bool earlier);
Gdiplus::RectF Move(DGItem& shape, bool earlier);

// The branch's layout style by the gallery's item (0 to 9).
Gdiplus::RectF SetLayoutStyle(DGItem& shape, int galleryItem);

// Every chart of the page laid out again, with every hierarchy connector.
Gdiplus::RectF ReLayout(DGPage& page);
// The spacings a step wider or narrower (kind 0 across, 1 down), or back
// to the program's defaults.
Gdiplus::RectF StepSpacing(DGPage& page, bool narrower, int kind);
Gdiplus::RectF ResetSpacing(DGPage& page);

}  // namespace OrgChartCommands
