#pragma once
// Where the name tables of a library lie: the tables that give a library's
// symbols their local names and prompts (LocalizeUtil).
#include <string>

// The file name of a library's name tables: the library file's name with
// its last three characters replaced by "xml".
std::wstring NameTableFileName(const std::wstring& libraryPath);
// The name table of a library file: program folder, "LibNames_cn", the
// table's file name.
std::wstring NameTablePath(const std::wstring& libraryPath);
