#pragma once
// The examples catalogue of the backstage New page and its thumbnail files.
// The catalogue (root "Examples") lists per category ("Gallery", name = the
// category key) and template ("Template", name = the template key) the
// example documents ("Sample": name, nameloc, path, image). A thumbnail
// file holds no header: one record per "Sample" carrying "image", in their
// order, each a 32-bit little-endian byte count and that many bytes of PNG
// (a count of 0: no picture).
//
// Reading never trusts either file: an unexpected element ends the reading
// as the format says, a record that claims more bytes than the file holds
// (or more than kMaxPictureBytes) ends the pictures there, and a category
// or template key that could name a file outside the thumbnail folder is
// refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ExampleEntry {
  std::wstring name;    // "nameloc" when not empty, else "name"
  std::wstring path;    // as stored: relative to the program folder, or whole
  std::string picture;  // PNG bytes; empty for none
};

namespace ExampleCatalogue {

constexpr size_t kMaxCatalogueBytes = 8u << 20;
constexpr uint32_t kMaxPictureBytes = 16u << 20;

// The thumbnail file of a template's examples under the program folder;
// nothing when either key is empty or could leave the folder.
std::optional<std::filesystem::path> ThumbnailFile(const std::filesystem::path& programFolder,
                                                   std::wstring_view categoryKey, std::wstring_view templateKey);

// The examples listed for the template (its name compared in any letter
// case) in the first category of that exact name, each with its picture
// from the thumbnail bytes. Nothing when the catalogue cannot be read or
// breaks the format; an empty list when the category or template is
// missing.
std::optional<std::vector<ExampleEntry>> Read(std::string_view catalogue, std::string_view thumbnails,
                                              std::wstring_view categoryKey, std::wstring_view templateKey);

// The pictures of a thumbnail file, at most `count`, in order; fewer when
// the bytes end or a record is damaged.
std::vector<std::string> ReadPictures(std::string_view thumbnails, size_t count);
// The records of the pictures, in order.
std::string WritePictures(const std::vector<std::string>& pictures);

// The catalogue text with the template's examples replaced by these (each
// numbered by "image" from 1), the category and template appended when
// missing; nothing when the catalogue breaks the format.
std::optional<std::string> ReplaceExamples(std::string_view catalogue, std::wstring_view categoryKey,
                                           std::wstring_view templateKey, const std::vector<ExampleEntry>& examples);

// How a document's path is stored: relative when it lies inside the program
// folder, else whole.
std::wstring StoredPath(const std::filesystem::path& file, const std::filesystem::path& programFolder);
// The file a stored path names.
std::filesystem::path ResolvedPath(const std::wstring& stored, const std::filesystem::path& programFolder);

// Reads the files under the program folder and the catalogue file.
std::optional<std::vector<ExampleEntry>> Load(const std::filesystem::path& catalogueFile,
                                              const std::filesystem::path& programFolder, std::wstring_view categoryKey,
                                              std::wstring_view templateKey);
// Writes the template's examples: the thumbnail file first, then the
// catalogue; false when the catalogue cannot be read, breaks the format or
// either file cannot be written.
bool Save(const std::filesystem::path& catalogueFile, const std::filesystem::path& programFolder,
          std::wstring_view categoryKey, std::wstring_view templateKey, const std::vector<ExampleEntry>& examples);

}  // namespace ExampleCatalogue
