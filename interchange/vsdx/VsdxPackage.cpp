/*
 * Loads a drawing's archive into memory in one pass and afterwards answers from that map alone.
 * Read fills the map and comes first, unless the object was built from entries; any outcome but
 * kLoaded leaves the map empty. Find and Parse then look parts up by name, while
 * RelationshipPartOf and Resolve only compute such names, so that a caller can go from a part to
 * its relationships and on to their targets.
 */
#include "interchange/vsdx/VsdxPackage.h"

#include <string_view>

#include "archive/ZipReader.h"
#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

// True when the file begins with a ZIP entry's header: an archive that
// cannot be read then is damaged, any other file is no archive at all.
bool BeginsAsZip(const std::wstring& path) {
  constexpr std::string_view kLocalHeader = "PK\x03\x04";
  return Platform::ReadFileStart(Platform::PathFromWide(path), kLocalHeader.size()) == kLocalHeader;
}

}  // namespace

DocumentLoadResult VsdxPackage::Read(const std::wstring& path) {
  DamageSpot ignored;  // the caller wants the outcome alone
  return Read(path, ignored);
}

DocumentLoadResult VsdxPackage::Read(const std::wstring& path, DamageSpot& damage) {
  m_entries.clear();
  damage = {};
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  if (!archive) {
    if (ZipReader::LastResult() == ZR_OPEN_FAILED) return DocumentLoadResult::kUnreadable;
    if (!BeginsAsZip(path)) return DocumentLoadResult::kNotADocument;
    damage.kind = DamageSpot::Kind::kContents;
    return DocumentLoadResult::kDamaged;
  }
  uint64_t total = 0;
  ZipEntry entry;
  int found = ZR_OK;
  DocumentLoadResult result = DocumentLoadResult::kLoaded;
  for (int index = 0; (found = ZipReader::GetItem(index, entry, archive.get())) == ZR_OK; ++index) {
    if ((entry.attributes & ZA_DIRECTORY) != 0) continue;
    // The declared size is counted before the entry is unpacked, so the entry that passes the
    // limit is not extracted. A total of exactly 536870912 bytes (512 << 20) is still accepted.
    total += entry.uncompressedSize;
    if (total > kMaxSize) {
      result = DocumentLoadResult::kDamaged;
      break;
    }
    std::string content;
    // An entry that fails to extract is skipped without changing the result; of two entries with
    // one name the later replaces the earlier.
    if (ZipReader::ExtractItemToMemory(archive.get(), index, content) == ZR_OK)
      m_entries.insert_or_assign(WCSToUTF8(entry.name), std::move(content));
  }
  // Past the last entry the reader answers that there is none; any other
  // answer is an entry record that cannot be read.
  if (result == DocumentLoadResult::kLoaded && found != ZR_BAD_ARGUMENT) {
    result = DocumentLoadResult::kDamaged;
    damage.kind = DamageSpot::Kind::kContents;
  }
  ZipReader::Close(archive);
  if (result != DocumentLoadResult::kLoaded) m_entries.clear();
  return result;
}

const std::string* VsdxPackage::Find(const std::string& name) const {
  const auto found = m_entries.find(name);
  return found == m_entries.end() ? nullptr : &found->second;
}

bool VsdxPackage::Parse(const std::string& name, VsdxXml& xml) const {
  const std::string* bytes = Find(name);
  if (!bytes || bytes->empty()) return false;
  // The old tree points into the old text, so it is emptied before the text is replaced.
  xml.tree.clear();
  xml.text.assign(bytes->begin(), bytes->end());
  // rapidxml reads up to a terminating null, which the size passed below does not count.
  xml.text.push_back('\0');
  return XmlParser::LoadBuffer(xml.text.data(), bytes->size(), &xml.tree, 0);
}

std::string VsdxPackage::RelationshipPartOf(const std::string& part) {
  const size_t slash = part.rfind('/');
  if (slash == std::string::npos) return "_rels/" + part + ".rels";
  return part.substr(0, slash + 1) + "_rels/" + part.substr(slash + 1) + ".rels";
}

std::string VsdxPackage::Resolve(const std::string& part, const std::string& target) {
  std::vector<std::string> steps;
  if (!target.starts_with('/')) {
    // Only the part's folders are taken: visio/pages/page1.xml gives visio and pages, without the
    // file name.
    for (size_t start = 0, slash = 0; (slash = part.find('/', start)) != std::string::npos; start = slash + 1)
      steps.push_back(part.substr(start, slash - start));
  }
  // From those two steps, ../media/image1.png drops pages and adds media and image1.png, giving
  // visio/media/image1.png. Empty steps, such as the one before a leading slash, add nothing.
  for (size_t start = 0; start <= target.size();) {
    const size_t end = std::min(target.find_first_of("/\\", start), target.size());
    const std::string step = target.substr(start, end - start);
    if (step == "..") {
      if (steps.empty()) return {};
      steps.pop_back();
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    start = end + 1;
  }
  std::string resolved;
  for (const std::string& step : steps) resolved += (resolved.empty() ? "" : "/") + step;
  return resolved;
}
