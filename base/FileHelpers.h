#pragma once
// Small file-system helpers shared by loaders, savers, the temporary-file
// manager and the panes. Paths are wide text; none of them throws or shows a
// message. File paths split at the last "\" (or, in a path without one, at the
// last "/"), so paths stored by Windows builds split as native ones do.
#include <string>

// Creates one folder (not its parents); false when it exists or cannot be made.
bool CreateFolder(const std::wstring& path);
// Deletes the folder with everything in it, best effort; links are removed,
// never followed.
void DeleteFolder(const std::wstring& path);
// The file name part, without its last extension when keepExtension is 0.
std::wstring GetFileTitleFromFileName(const std::wstring& path, int keepExtension);
// The folder part including its separator; "/" for a bare name.
std::wstring GetFilePathFromFileName(const std::wstring& path);
// 0 nothing there, 1 a file, 2 a folder, -1 the path cannot be examined.
int CheckPath(const std::wstring& path);
bool IsFileExist(const std::wstring& path);
bool IsFolderExist(const std::wstring& path);
// Renames a folder, or a document (the new name gains ".dgdx"), in its own
// folder. False, moving nothing, when something already has the new name or
// the move fails.
bool RenameFolder(const std::wstring& oldPath, const std::wstring& newName);

// A drive path ("C:\...") or an absolute native path ("/..." but not "//...").
bool LooksLikeLocalFile(const wchar_t* text);
bool LooksLikeHTTP(const wchar_t* text);
bool LooksLikeFTP(const wchar_t* text);
