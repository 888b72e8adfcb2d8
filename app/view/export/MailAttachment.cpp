/*
 * Saves the document into a new temporary folder and hands the file to the desktop's mail
 * composer. The folder, not just the file, is what has to be looked after: Write deletes it when
 * saving fails, and once Write succeeds its caller must keep or delete it, as SendDocument does.
 */
#include "app/view/export/MailAttachment.h"

#include <system_error>

#include "base/FileHelpers.h"
#include "model/document/DGDocument.h"
#include "model/document/package/PackageMedia.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/DesktopMail.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace MailAttachment {

std::filesystem::path Write(DGDocument& document, const std::wstring& title) {
  const std::wstring folder = TempFileManager::GenTempFolder();
  if (!IsFolderExist(folder)) return {};
  const std::wstring file = folder + PackageMedia::SafeFileName(title) + L".dgx";
  if (!document.SaveTo(file, false)) {
    DeleteFolder(folder);
    return {};
  }
  return Platform::PathFromWide(file);
}

bool SendMailWithAttachment(const std::filesystem::path& attachment, const std::wstring& title) {
  std::error_code error;  // a desktop without a mail composer only sends nothing
  return Platform::ComposeMailWithAttachment(attachment, Platform::WideToUtf8(title), error);
}

void SendDocument(DGDocument& document, const std::wstring& title) {
  const std::filesystem::path attachment = Write(document, title);
  if (attachment.empty()) return;
  // Write puts the file directly inside its temporary folder, so the parent path is exactly the
  // folder to keep or delete.
  const std::wstring folder = Platform::WideFromPath(attachment.parent_path());
  if (SendMailWithAttachment(attachment, title))
    TempFileManager::KeepFolderUntilExit(folder);
  else
    DeleteFolder(folder);
}

}  // namespace MailAttachment
