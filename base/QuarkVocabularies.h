#pragma once
// The fixed name lists behind QuarkManager's three tables.
#include <vector>

// The 164 names of the older file layout, numbers 1 to 164.
const std::vector<const char*>& OpenTableStartingNames();
// The current file layout's names, numbers 501 to 884.
const std::vector<const char*>& DocumentVocabulary();
// Units, value types, formula functions and reference words, numbers 10001 to 10167.
const std::vector<const char*>& FormulaVocabulary();
