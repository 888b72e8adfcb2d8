/*
 * Writes and reads an item's attachment element in two forms, one with the file's path and one
 * with a reference into a package. Writing chooses by whether a package save is under way; reading
 * goes by the Res attribute alone and turns a reference back into a path by copying the file out.
 */
#include "model/document/AttachmentRecord.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/StringConversions.h"
#include "model/document/DGDocument.h"
#include "model/document/package/PackageMedia.h"
#include "model/document/support/TempFileManager.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace AttachmentRecord {

void SaveTo(const DGAttachment& attachment, rapidxml::xml_node<>* parent, DGDocument* document) {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Attachment");
  if (!element) return;
  SectionXml::AddAttribute(element, "Name", WCSToUTF8(attachment.Name));
  if (!PackageMedia::IsSaving()) {
    SectionXml::AddAttribute(element, "Path", WCSToUTF8(attachment.Path));
    return;
  }
  const std::string stored = PackageMedia::StoreAttachment(attachment.Path, attachment.Name);
  if (!stored.empty())
    PackageMedia::AddReference(element, stored);
  else if (document)
    document->ReportMissingAttachment(attachment.Name);
}

void Parse(DGAttachment& attachment, const rapidxml::xml_node<>& element, DGDocument* document) {
  const std::string_view name = SectionXml::AttributeText(element, "Name");
  // Read before the file is copied, as the temporary file's name is built from it; an empty name
  // leaves the one already there.
  if (!name.empty()) attachment.Name = UTF8ToWCS(std::string(name));
  const std::string_view reference = SectionXml::AttributeText(element, "Res");
  if (reference.empty()) {
    attachment.Path = UTF8ToWCS(std::string(SectionXml::AttributeText(element, "Path")));
    return;
  }
  // Emptied first so that each early return below leaves no path from before.
  attachment.Path.clear();
  const std::wstring* extracted = PackageMedia::FindReference(reference);
  if (!extracted) return;
  // The copy keeps the attachment's name as far as it is a file name, so
  // the program shows and opens it as the user knows it.
  const std::wstring copy = TempFileManager::GenTempFileName(PackageMedia::SafeFileName(attachment.Name));
  std::error_code error;
  if (!fs::copy_file(Platform::PathFromWide(*extracted), Platform::PathFromWide(copy),
                     fs::copy_options::overwrite_existing, error)) {
    // A failed copy may leave part of a file behind. The error argument keeps remove from throwing
    // in its turn.
    fs::remove(Platform::PathFromWide(copy), error);
    return;
  }
  attachment.Path = copy;
  if (document) document->AddTemplateFileName(copy);
}

}  // namespace AttachmentRecord
