#pragma once
// The libraries a library list file names, for the tools that write the
// library-name tables (LocalizeUtil::GenerateLibNameTable). The list's
// reader lies above the lower model (model/library), which installs it here
// when the library loads.
#include <string>
#include <utility>
#include <vector>

namespace ListedLibraries {

// Each library of the list once, in list order, with the path of its file
// (name, path); separators are no libraries. None when the list is missing
// or does not parse.
using Libraries = std::vector<std::pair<std::string, std::string>>;
using Reader = Libraries (*)(const std::wstring& listPath);

// Installs the reader; null removes it.
void Install(Reader reader);
// The installed reader's libraries; none while none is installed.
Libraries Read(const std::wstring& listPath);

}  // namespace ListedLibraries
