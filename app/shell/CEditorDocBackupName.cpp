// The name of a document's automatic backup: the auto-save folder, then
// "backup_", the document's title and the moment of naming, so that the
// recovery pane can tell the backups of one title apart and read the title
// back out of the name.
#include <ctime>

#include "app/shell/CEditorDoc.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/LocalTime.h"

namespace {

// The file name between the last separator and the last dot; nothing when
// the name has no extension.
std::wstring TitlePart(const std::wstring& path) {
  const size_t separator = path.find_last_of(L'/');
  const size_t dot = path.find_last_of(L'.');
  const size_t start = separator == std::wstring::npos ? 0 : separator + 1;
  if (dot == std::wstring::npos || dot < start) return {};
  return path.substr(start, dot - start);
}

std::wstring NamingMoment() {
  std::tm fields{};
  if (!Platform::LocalTime(std::time(nullptr), fields)) return {};
  wchar_t text[32] = {};
  return std::wcsftime(text, std::size(text), L"_%y%m%d%H%M%S", &fields) ? std::wstring(text) : std::wstring();
}

}  // namespace

void CEditorDoc::ComputeBackupName(const std::wstring& path) {
  const std::wstring title = path.empty() ? GetTitle().ToStdWstring() : TitlePart(path);
  SetBackupPath(TempFileManager::GetAutoSaveDirName() + L"backup_" + title + NamingMoment() + L".dgdx");
}
