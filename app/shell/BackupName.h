#pragma once
// The names of automatic backups: "backup_", the document's title, the
// moment of naming ("_%y%m%d%H%M%S", local time) and ".dgdx", in the
// auto-save folder. The recovery pane reads the title back out of such a
// name, so the title runs up to the name's last underscore.
#include <ctime>
#include <string>

namespace BackupName {

// The title a document file gives its backup: its file name without the
// last extension; empty when the file name has no extension. Only the file
// name counts, so a dot in a folder's name cuts nothing.
std::wstring TitleOfFile(const std::wstring& path);

// A backup path in the folder (which ends with a separator) for the title
// at the moment that no file in the folder and no earlier call of this
// process has taken: two documents of one title named in the same second
// get "-2", "-3" and so on after the time stamp.
std::wstring Unique(const std::wstring& folder, const std::wstring& title, std::time_t moment);

// The title part of a backup path: the text of its file name after the
// first "backup_" up to the last "_" (the rest of the name when no "_"
// follows); empty for a name without "backup_". Folders are not read, so
// one named "backup_..." changes nothing.
std::wstring TitleOfBackup(const std::wstring& path);

// The recovery pane's text of a backup: its title (the first 14
// characters and "..." when longer), a line break, then the label and the
// file's last change ("%Y-%m-%d %H:%M", local time); the title line alone
// when the file's time cannot be read.
std::wstring ListText(const std::wstring& path, const std::wstring& timeLabel);

}  // namespace BackupName
