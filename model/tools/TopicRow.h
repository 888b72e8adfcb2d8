#pragma once
// A shape held in a mind-map topic's row of sub-shapes: the topic places
// it through the shape's "Pos" cell, and counts every change to the row so
// that its layout runs again.
class DGItem;

// Misc flag of a shape put into a topic as a sized sub-shape.
constexpr unsigned kMiscSizedIntoTopic = 0x800;

// Ties the shape's pin to its place in its parent topic's row and locks
// what the topic decides: its place, and its size too unless it was sized
// into the topic (misc flag 0x800).
void AnchorInTopicRow(DGItem& item);
// Counts a change to the topic's row; false when the topic keeps no count.
bool CountTopicRowChange(DGItem& topic);
