#pragma once
// Where library files lie. Library lists and library files name paths
// under the program folder by a leading backslash, as the installed
// catalogue was written on Windows.
#include <string>

// The path with a leading backslash taken under the program folder (its
// backslashes made native); any other path as it stands.
std::wstring ResolveLibraryPath(const std::wstring& path);
// The same for a UTF-8 path from a file.
std::wstring ResolveLibraryPath(const std::string& path);
// A thumbnail archive named by a library file: always under the program
// folder, whether the name begins with a backslash, a slash or neither.
std::wstring ThumbnailArchivePath(const std::string& reference);
