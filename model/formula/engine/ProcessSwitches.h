#pragma once
// Two process-wide switches that other subsystems set and read.

// True unless an item undo or redo step is restoring the selection; the
// item undo actions set the action-select flag for that time.
bool IsNotActionSelect();
void SetActionSelect(bool restoring);

// While on (printing to a printer), line-end markers are built as for a line
// wider than 2 units whatever its real width.
void SetEspecialForArrow(bool printing);
bool IsEspecialForArrow();
