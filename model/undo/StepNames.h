#pragma once
// The display names of undo steps are texts of the program's language
// library, looked up by id when a step is made. The model cannot read the
// library itself; the program hands it a lookup. A name that is empty or
// has no text becomes "Unknow".
#include <functional>
#include <string>

namespace StepNames {

constexpr const wchar_t* kUnknown = L"Unknow";

// The program's lookup; an empty function forgets it.
void SetSource(std::function<std::wstring(unsigned)> lookup);
// The text of the id, "Unknow" without one.
std::wstring Load(unsigned id);
// The name as given, "Unknow" when empty.
inline std::wstring OrUnknown(std::wstring name) { return name.empty() ? std::wstring(kUnknown) : name; }

}  // namespace StepNames
