#pragma once
// What a move of an item breaks, let go of before it moves: the drags of
// the tools and the moves made by code (DGOpeAssist::MoveShape) share it.
class DGItem;

// Detaches what a move of the item breaks: its superior, its ends' glue, a
// wall's T-joints, its sides' guide glue; for a multiple selection, what
// each member's move breaks (a follower keeps a superior that moves with
// it). Nothing for null. The pending step, if any, records the changes.
void DetachBeforeMove(DGItem* item);
// A line lets go of its superior and of the shape glued to that superior
// through it; a drag of its end does so too.
void DetachLineFromSuperior(DGItem& line);
