#pragma once
// The parts of a packaged drawing (".vsdx"), read from its ZIP archive into
// memory at once: the import reads some parts more than once (a master for
// every page that uses it) and nothing is ever written to a work folder.
// Part names are the archive's entry names, "/" between folders.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/document/DocumentLoadResult.h"

// One XML part parsed: the tree reads its names and values in its own copy
// of the text, which lives as long as the tree.
struct VsdxXml {
  std::vector<char> text;
  rapidxml::xml_document<> tree;
};

class VsdxPackage {
 public:
  VsdxPackage() = default;
  // A package of the entries given, by name, as if read from an archive.
  explicit VsdxPackage(std::map<std::string, std::string> entries) : m_entries(std::move(entries)) {}

  // All entries together may hold at most this many bytes once inflated:
  // no drawing comes near it, and a hostile archive must not fill memory
  // (each entry is held to the archive layer's own limits as well).
  static constexpr uint64_t kMaxSize = uint64_t{512} << 20;

  // Reads every entry of the archive. kUnreadable for a file that cannot
  // be opened, kNotADocument for one that is no ZIP archive, kDamaged for
  // entries beyond kMaxSize or an entry list that cannot be read. A damaged
  // entry alone is left out, so that the rest of the drawing still opens.
  // An archive cut short, or whose entry list cannot be read, names its
  // list of contents in damage.
  DocumentLoadResult Read(const std::wstring& path);
  DocumentLoadResult Read(const std::wstring& path, DamageSpot& damage);

  // The entry's bytes; null when there is none.
  const std::string* Find(const std::string& name) const;
  // Parses the part into xml; false for a missing part and one that is not
  // well formed.
  bool Parse(const std::string& name, VsdxXml& xml) const;

  // The relationship part of a part: "visio/pages/page1.xml" has
  // "visio/pages/_rels/page1.xml.rels".
  static std::string RelationshipPartOf(const std::string& part);
  // The part a relationship target names, relative to the folder of the
  // part whose relationship it is (a leading "/" from the package's root);
  // ".." steps up. Empty when the target leads out of the package.
  static std::string Resolve(const std::string& part, const std::string& target);

 private:
  std::map<std::string, std::string> m_entries;
};
