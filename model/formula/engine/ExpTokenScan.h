#pragma once
// One token of the formula language scanned on its own, for translators
// that rewrite formulas token by token without evaluating them.

// Scans the token that begins at cursor (not a space, not the terminating
// NUL) and leaves cursor on the byte after it; the token's code (ExpToken).
// A byte that starts no token is consumed as TokError.
int ScanExpToken(const char*& cursor);
