#pragma once
// The result codes of cells and of the formula interpreter. Cells answer a
// code from every evaluation, check and dependency scan; the interpreter
// throws every code but FR_Done as a DGException, whose code also picks the
// user-visible message from the catalogue. The numbers are stored and
// compared by callers and index that catalogue: never renumber them.
enum FormulaResult : unsigned {
  FR_Done = 1,
  // Nothing to do or not applicable here; also the interpreter being busy.
  FR_NothingToDo = 2,
  // CLONE of an item without parent, or a copy that could not be made.
  FR_CloneFailed = 2,
  // No formula, no owner item, or the cell is being evaluated already.
  FR_CannotRun = 3,
  // A required token is missing, or a name path ends after navigating
  // (Parent, Child<n> leading to no item).
  FR_Incomplete = 4,
  // No value can stand here: the token cannot start a factor, the name
  // names nothing that can be read, or the target cannot be assigned.
  FR_NoValue = 5,
  // A text offered as a formula was not accepted by the cell.
  FR_FormulaRefused = 6,
  // The arguments of a named function fit none of its forms.
  FR_WrongForm = 7,
  // A named function given another number of arguments than it takes.
  FR_WrongArgCount = 8,
  // The kinds of the values do not fit the operator or the cell.
  FR_WrongKinds = 9,
  // The formula's result is not of the kind the cell holds.
  FR_WrongResultKind = 10,
  // A number that no double can represent.
  FR_OutOfRange = 11,
  // Parentheses, signs or arguments nested deeper than the interpreter allows.
  FR_TooDeep = 15,
  // The reference has the wrong number of parts, or names a cell that the
  // row or block lacks; also Shape<id> as last part or without page.
  FR_WrongParts = 16,
  // No row (or text block of an older form) of that name or number.
  FR_NoRow = 17,
  // No cell is being evaluated.
  FR_NoCurrentCell = 18,
  // Shape<id> names no item.
  FR_NoSuchItem = 19,
  // A structure function of an item without the children or the parent it
  // works on.
  FR_NoChildren = 19,
  // An empty path, a cell without owner, or a navigation leading nowhere.
  FR_NoTarget = 20,
  // Begin and end points of an item that is not one-dimensional.
  FR_NotOneDimensional = 21,
  // A geometry reference on an item that is not a shape.
  FR_NotAShape = 22,
  // PrevShape or NextShape of an item without parent.
  FR_NoParent = 23,
  // A page reference from an item without page.
  FR_NoPage = 24,
  // No text block of that name.
  FR_NoTextBlock = 25,
  // A connection-point cell other than X or Y.
  FR_NotCPointCell = 26,
  // No connection point of that name.
  FR_NoCPointName = 27,
  // No connection point with that row ID.
  FR_NoCPointID = 28,
  // A view command for an item whose page is shown in no view.
  FR_NoView = 29,
};
