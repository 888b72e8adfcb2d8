#pragma once
// The mind-map topic edits as the program's commands make them, each one
// undo step of the view's active page: a topic beside the selected one, a
// sub-topic below it, several sub-topics from lines of text, an item put
// into a topic and where a topic's pictures sit. A new topic docks under a
// target shown again when it was collapsed.
#include <optional>
#include <string>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;
class DGView;

namespace MindMapTopicEdit {

// On a selected topic below another, the new topic becomes its sibling;
// otherwise it docks under the central topic. On a page without one, the
// topic comes with a new central topic, or alone in the middle of the
// page. The new topic; null, and no step, when the library gives none.
DGItem* InsertTopic(DGView& view, DGItem* selected);

// Below the selected topic (the reference member of a selection); below
// the central topic when nothing or no topic is selected. Only on a mind
// map or a plain page; null, and no step, elsewhere.
DGItem* InsertSubtopic(DGView& view, DGItem* selected);

// A sub-topic of the topic for each text, in order, shown again when the
// topic was collapsed.
void AddTopics(DGView& view, DGItem& topic, const std::vector<std::wstring>& texts);

// The item built on the page goes into the topic, the topic as it was kept
// for undo; the map is laid out again when relayout says so. The area to
// repaint; nothing, with the item released and no step, when the topic
// cannot hold it.
std::optional<Gdiplus::RectF> PutIntoTopic(DGPage& page, DGItem& topic, DGItem& item, bool relayout);

// Where the topic's pictures sit (its "mmPP" cell: 0 left, 1 top, 2 right,
// 3 bottom); nothing for a topic without the cell.
std::optional<int> PicturePlace(DGItem& topic);

// Sets that place and lays the map out again: the place changes the
// topic's size. The area to repaint; empty, and no step, for a topic
// without the cell or with the place already.
Gdiplus::RectF SetPicturePlace(DGPage& page, DGItem& topic, int place);

}  // namespace MindMapTopicEdit
