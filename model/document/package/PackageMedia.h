#pragma once
// How records store binary content while a package is written, and find it
// again while one is read. Every picture, metafile, OLE presentation picture,
// fill picture and attachment of a package lives as a file in its "media"
// folder; the record that owns it writes a reference "rId" + N in its "Res"
// attribute, and the page part being written lists that reference in its
// relationship part. Reading, the package loader maps each reference of the
// page being built to the extracted file.
//
// Records ask IsSaving() and, when it is true, hand their content over here
// (StoreBitmap, StoreBytes, StoreAttachment) and then write the reference
// with AddReference; readers resolve a "Res" with FindReference. A media file
// that cannot be written marks the running save failed, so the save never
// reports success with content missing.
#include <optional>
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace PackageMedia {

// True while a package is being written.
bool IsSaving();

// The media file name of the bitmap: the file of a bitmap with the same
// pixels written earlier in this save, else a new file "image" + N + "." +
// the extension of the format (the undefined and the memory-bitmap formats
// take the picture's own). Empty when it cannot be written.
std::string StoreBitmap(Gdiplus::Bitmap* bitmap, const Gdiplus::GUID& format);
// The bytes as a new media file "image" + N + "." + extension, for content
// that is already encoded (metafiles, OLE presentation pictures). Empty when
// it cannot be written.
std::string StoreBytes(std::string_view bytes, const std::string& extension);
// As StoreBytes for a picture file, except that a picture of the same bytes
// stored earlier in this save gives that file, so a picture shown by many
// items is stored once.
std::string StorePicture(const std::string& bytes, const std::string& extension);
// The attached file copied into the media folder under the attachment's
// name made safe as a file name, with a number added when a media file of
// that name exists already, so that no attachment or picture replaces
// another. Empty when the attached file cannot be read (the save goes on:
// the user's file is gone, the document is not damaged).
std::string StoreAttachment(const std::wstring& source, const std::wstring& name);

// Adds "Res" = "rId" + N to the element, appends the relationship to the
// part being written (when one is), advances N and gives the id.
std::string AddReference(rapidxml::xml_node<>* element, const std::string& fileName);

// The extracted file of a reference of the part being read; null when the
// reference is not listed.
const std::wstring* FindReference(std::string_view id);
// That file's bytes; nothing when the reference is not listed or the file
// cannot be read.
std::optional<std::string> ReadReference(std::string_view id);

// The name a user-chosen text may be stored under: separators, drive colons
// and control characters become "_", and names that are empty or all dots
// become "attachment", so the name stays one file inside its folder.
std::wstring SafeFileName(const std::wstring& name);

}  // namespace PackageMedia
