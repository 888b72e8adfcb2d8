#pragma once
// The localised currency list of the format dialogs: entries such as
// "USD[$][US Dollar](US)", the last one standing for no currency.
#include <string>
#include <vector>

// The position of the entry whose code, symbol or name equals the symbol:
// 0 for an empty symbol or list, the last position when no entry has it.
int FindCurrencySymbolIndex(const std::vector<std::wstring>& currencies, const std::wstring& symbol);
