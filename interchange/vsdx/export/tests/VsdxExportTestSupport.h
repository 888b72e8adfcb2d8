#pragma once
// What the Visio writer's tests share: a document of pages, the writer's
// private cell, formula and glue writers reached through a peer, the
// package written into a test folder as the user's documents folder, and
// the exported file opened again by the package checker and the import.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archive/PackageZip.h"
#include "base/XmlPrinter.h"
#include "interchange/testing/PackageCheck.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/core/Paths.h"

struct VsdxExportTestTag {};

template <>
struct VsdxExporterPeer<VsdxExportTestTag> {
  using Node = VsdxExporter::XmlNode;

  // The writer in the middle of a page part: its tree, page, item and text.
  static void Enter(VsdxExporter& writer, VsdxExporter::XmlDocument& tree, DGPage* page, DGItem* item,
                    DGText* text = nullptr) {
    writer.m_pXmlDoc = &tree;
    writer.m_pPage = page;
    writer.m_pItem = item;
    writer.m_pText = text;
    if (page) writer.UpdatePixelPerIn(page->GetPageUnit());
  }
  static float PixelPerIn(const VsdxExporter& writer) { return writer.m_fPixelPerIn; }
  static void UpdatePixelPerIn(VsdxExporter& writer, int unit) { writer.UpdatePixelPerIn(unit); }

  static Node* Float(VsdxExporter& writer, FFloat& cell, const char* name, vsInvertMode mode, int flags = 0) {
    return writer.CellFloatNode(cell, name, mode, flags);
  }
  static Node* FloatNF(VsdxExporter& writer, FFloat& cell, const char* name, vsInvertMode mode, int flags = 0) {
    return writer.CellFloatNodeNF(cell, name, mode, flags);
  }
  static Node* Bool(VsdxExporter& writer, FBool& cell, const char* name) { return writer.CellBoolNode(cell, name); }
  static Node* String(VsdxExporter& writer, FString& cell, const char* name) {
    return writer.CellStringNode(cell, name);
  }
  static Node* Variant(VsdxExporter& writer, FVariant& cell, const char* name) {
    return writer.CellVarNode(cell, name);
  }
  static Node* FV(VsdxExporter& writer, const char* name, float value, const char* formula, const char* unit) {
    return writer.CellFVNode(name, value, formula, unit);
  }
  static Node* ValFloat(VsdxExporter& writer, float value, const char* name) {
    return writer.CellValFloat(value, name);
  }
  static Node* ValInt(VsdxExporter& writer, int value, const char* name) { return writer.CellValInt(value, name); }
  static Node* ValString(VsdxExporter& writer, const char* value, const char* name) {
    return writer.CellValString(value, name);
  }

  static void SizeAndPin(VsdxExporter& writer, DGItem* group, std::string formulas[4]) {
    writer.CalcWHFormula(formulas[0], formulas[1], group);
    writer.CalcPinFormula(formulas[2], formulas[3], group);
  }
  static void Connects(VsdxExporter& writer, Node* node) { writer.ExportConnects(node); }
};

namespace vsdx_export_test {

using Peer = VsdxExporterPeer<VsdxExportTestTag>;
namespace fs = std::filesystem;

// How often the fragment occurs in the text.
inline size_t Count(const std::string& text, const std::string& fragment) {
  size_t n = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

inline std::string Printed(const rapidxml::xml_node<>* node) { return node ? PrintXml(*node, true) : "(null)"; }

// A document of one page, whose exports go to the test folder.
class VsdxExportTest : public export_test::ExportTest {
 protected:
  VsdxExportTest() {
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    if (documents) m_savedDocuments = documents;
    m_hadDocuments = documents != nullptr;
    setenv("XDG_DOCUMENTS_DIR", (folder.Path() / "Documents").c_str(), 1);
  }
  ~VsdxExportTest() override {
    if (writer) writer->RemoveTempFiles();
    if (m_hadDocuments)
      setenv("XDG_DOCUMENTS_DIR", m_savedDocuments.c_str(), 1);
    else
      unsetenv("XDG_DOCUMENTS_DIR");
  }

  // Exports the document into a work folder, kept until the test ends.
  bool Export(DGDocument& source, const std::wstring& name = L"Test") {
    writer = std::make_unique<VsdxExporter>(&source);
    const bool exported = writer->Export(name);
    failure = writer->GetFailure();
    untranslated = writer->GetUntranslatedCount();
    root = Platform::PathFromWide(writer->GetRoot());
    return exported;
  }
  bool Export() { return Export(document); }

  // The files of the work folder, relative to its root, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).string());
    std::sort(files.begin(), files.end());
    return files;
  }
  std::string Part(const std::string& name) const { return TestFolder::Read(root / name); }

  // The work folder zipped into the test folder as the export command
  // zips it; empty when the zipping failed.
  fs::path Zipped(const std::string& name = "drawing.vsdx") {
    const fs::path target = File(name);
    std::string reason;
    if (!ZipPackageFolder(writer->GetRoot(), {L"_rels", L"docProps", L"visio"}, target.wstring(), reason)) {
      zipFailure = reason;
      return {};
    }
    return target;
  }

  // The zipped package as the package checker finds it.
  ::testing::AssertionResult PassesChecks() {
    const fs::path package = Zipped();
    if (package.empty()) return ::testing::AssertionFailure() << "not zipped: " << zipFailure;
    const std::string problems = PackageProblems(package);
    if (!problems.empty()) return ::testing::AssertionFailure() << problems;
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<VsdxExporter> writer;
  fs::path root;
  std::string zipFailure;
  std::string failure;
  int untranslated = 0;

 private:
  std::string m_savedDocuments;
  bool m_hadDocuments = false;
};

}  // namespace vsdx_export_test
