#pragma once
// The document sent as the attachment of a new mail: written as a single
// file named by its title into a new temporary folder, then handed to the
// desktop's mail composer. The mail program opens the file only later, so
// the folder is kept until the program ends; when no composer starts, it
// is removed at once.
#include <filesystem>
#include <string>

class DGDocument;

namespace MailAttachment {

// The document as "<title>.dgx" (the title made a safe file name) with its
// preview, in a new temporary folder; empty, with nothing left behind,
// when the folder or the file cannot be made.
std::filesystem::path Write(DGDocument& document, const std::wstring& title);

// Starts the composer with the title as subject and the file attached;
// true when it started.
bool SendMailWithAttachment(const std::filesystem::path& attachment, const std::wstring& title);

// Write, then SendMailWithAttachment; the attachment's folder is kept
// until the program ends when the composer started, else removed. Quiet
// whatever fails: the mail program tells its own errors.
void SendDocument(DGDocument& document, const std::wstring& title);

}  // namespace MailAttachment
