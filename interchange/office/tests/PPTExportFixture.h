#pragma once
// What the PowerPoint writer's tests share: a document of pages whose
// export folder lies in the test's own folder, the writers opened to the
// test, the markup one writer gives under a scratch parent, and whole
// packages written, zipped and checked as a strict reader opens them.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "archive/PackageZip.h"
#include "archive/ZipReader.h"
#include "base/XmlPrinter.h"
#include "interchange/office/PPTExport.h"
#include "interchange/office/tests/PPTWriterFixture.h"
#include "interchange/testing/PackageCheck.h"
#include "model/document/page/DGConnect.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace ppt_test {

namespace fs = std::filesystem;

// The first element of that name in the markup, whole; empty when none.
// Elements of the name must not nest in one another.
inline std::string FirstElement(const std::string& markup, const std::string& name) {
  size_t at = markup.find("<" + name);
  while (at != std::string::npos) {
    const char next = markup[at + 1 + name.size()];
    if (next == ' ' || next == '>' || next == '/') break;
    at = markup.find("<" + name, at + 1);
  }
  if (at == std::string::npos) return {};
  const size_t tagEnd = markup.find('>', at);
  if (markup[tagEnd - 1] == '/') return markup.substr(at, tagEnd + 1 - at);
  const std::string close = "</" + name + ">";
  const size_t end = markup.find(close, tagEnd);
  return end == std::string::npos ? std::string() : markup.substr(at, end + close.size() - at);
}

// The exporter with the package's writers opened to the tests as well.
class OpenPPTExport : public ReachableWriters {
 public:
  using PPTExport::ExportConnector;
  using PPTExport::ExportGroup;
  using PPTExport::ExportHyperlink;
  using PPTExport::ExportItem;
  using PPTExport::ExportPage;
  using PPTExport::ExportShape;
  using PPTExport::ExportTextGroup;
  using PPTExport::ExportTransform;
  using ReachableWriters::ReachableWriters;
};

class PPTExportTest : public export_test::ExportTest {
 protected:
  PPTExportTest() { setenv("XDG_DOCUMENTS_DIR", (folder.Path() / "documents").c_str(), 1); }
  ~PPTExportTest() override { unsetenv("XDG_DOCUMENTS_DIR"); }

  // A straight line from one box's right side to the other's left side,
  // glued at both ends.
  void Connect(DGPage* target, DGRect& from, DGRect& to) {
    auto* line = static_cast<DGLine*>(target->CreateObject("Line", true));
    target->GetActiveLayer()->AppendChild(line, true);
    const Gdiplus::RectF a = from.GetOutline2(0), b = to.GetOutline2(0);
    line->SetLineSize(Gdiplus::PointF(a.X + a.Width, a.Y + a.Height / 2), Gdiplus::PointF(b.X, b.Y + b.Height / 2));
    line->GetFormat().m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF000000)));
    for (const auto& [end, glued, point] : {std::tuple{9, &from, 2}, {12, &to, 4}}) {
      DGConnect record;
      record.FromShape = line->GetID();
      record.FromPart = end;
      record.ToShape = glued->GetID();
      record.ToPart = 100 + point;
      target->AddConnect(record);
    }
  }

  // What a writer appends under a scratch root, printed on one line.
  template <typename Write>
  static std::string Markup(Write write) {
    rapidxml::xml_document<> scratch;
    auto* root = scratch.allocate_node(rapidxml::node_element, "root");
    scratch.append_node(root);
    write(root);
    std::string out;
    for (auto* child = root->first_node(); child; child = child->next_sibling()) PrintXmlNode(out, *child, true);
    return out;
  }

  // The package of the exporter's document exported, zipped to name.pptx in
  // the test folder and checked; the package folder is kept until the
  // exporter removes it.
  fs::path WritePackage(PPTExport& exporter, const std::string& name) {
    const fs::path target = File(name + ".pptx");
    EXPECT_TRUE(exporter.Export(L"testPPT"));
    std::string reason;
    EXPECT_TRUE(ZipPackageFolder(exporter.m_strRootDir, {L"_rels", L"docProps", L"ppt"}, Platform::WideFromPath(target),
                                 reason))
        << reason;
    const std::string problems = PackageProblems(target);
    EXPECT_TRUE(problems.empty()) << problems;
    return target;
  }

  // The content part of an archive.
  static std::string Entry(const fs::path& archive, const char* name) {
    auto handle = ZipReader::Open(Platform::WideFromPath(archive));
    ZipEntry entry;
    for (int i = 0; handle && ZipReader::GetItem(i, entry, handle.get()) == ZR_OK; ++i) {
      std::string content;
      if (Platform::WideToUtf8(entry.name) == name && ZipReader::ExtractItemToMemory(handle.get(), i, content) == ZR_OK)
        return content;
    }
    return {};
  }

  // A part of the package folder of the latest export.
  static std::string Part(const PPTExport& exporter, const std::string& name) {
    return TestFolder::Read(Platform::PathFromWide(exporter.m_strRootDir) / name);
  }
};

}  // namespace ppt_test
