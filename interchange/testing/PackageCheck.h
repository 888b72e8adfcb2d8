#pragma once
// Checks an exported Office or Visio package as a strict reader opens it.
// Readers call a package damaged when a relationship names a part that is not
// there or a part has no content type, and neither fault shows when the
// parts are looked at one by one; every test that writes a package runs it.
#include <filesystem>
#include <string>
#include <vector>

// The problems found, each one sentence; empty for a sound package:
// - the archive opens with our reader and `unzip -t` accepts it;
// - every ".xml" and ".rels" part is well formed (`xmllint --noout`);
// - every part has a content type (a Default for its extension or an
//   Override), and every Override names a part that exists;
// - every internal relationship target of every relationship part, and
//   the part a relationship part belongs to, exists; ids are unique per part.
// The outside programs are skipped when absent.
std::vector<std::string> CheckPackage(const std::filesystem::path& package);

// The problems as one text for a test's failure message.
std::string PackageProblems(const std::filesystem::path& package);
