#pragma once
// The delete and cut commands' deletion of the selected item, as one undo
// step of the document, sparing what is locked against deletion.
class DGItem;

namespace DeleteEdit {

bool IsLocked(const DGItem& item);

// What a deletion kept for its lock, for the user to be told.
enum class Kept { kNothing, kTheItem, kSomeMembers };

// Of a multiple selection the members not locked against deletion, else
// the item itself, filed as a cut. Nothing for an item locked against
// deletion.
Kept Cut(DGItem& item);

// As Cut, filed as a deletion, and a group left empty goes with its last
// member (a table goes alone: its selected cells are the table command's).
Kept Delete(DGItem& item);

}  // namespace DeleteEdit
