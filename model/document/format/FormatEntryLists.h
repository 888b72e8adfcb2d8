#pragma once
// The localised entry lists of the number-format dialogs: currencies such
// as "USD[$][US Dollar](US)" and units such as "mm(millimetre)", the last
// entry of each standing for none. Finding the entry a format code's
// quoted text names.
#include <string>
#include <vector>

// The position of the entry whose code, symbol or name equals the symbol:
// 0 for an empty symbol or list, the last position when no entry has it.
int FindCurrencySymbolIndex(const std::vector<std::wstring>& currencies, const std::wstring& symbol);
// The same for units, by the unit or its local name.
int FindUnitIndex(const std::vector<std::wstring>& units, const std::wstring& unit);
