#pragma once
// A clipboard kept in a map, a view whose window has it, and tools whose
// active tool holds the selection: what copy and paste need around a
// document, without a display.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/HeadlessView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/Clipboard.h"

namespace clipboard_test {

class MapClipboard : public Platform::Clipboard {
 public:
  unsigned RegisterFormat(const std::string& name) override {
    if (!registrable) return 0;
    const auto found = names.emplace(name, 0xC000 + static_cast<unsigned>(names.size()));
    return found.first->second;
  }
  bool CanOpen() const override { return openable; }
  bool IsAvailable(unsigned format) const override { return content.count(format) != 0; }
  std::optional<std::string> GetData(unsigned format) const override {
    const auto found = content.find(format);
    if (!openable || found == content.end()) return std::nullopt;
    return found->second;
  }
  bool SetContent(Content replacement) override {
    content = std::move(replacement);
    ++writes;
    return true;
  }
  // The private format's text without its closing NUL.
  std::string PrivateText() {
    const std::string& data = content[RegisterFormat(ClipbdManagerName())];
    return data.empty() ? data : data.substr(0, data.size() - 1);
  }
  static const char* ClipbdManagerName() { return "Quillo Drawing Data"; }

  Content content;
  std::map<std::string, unsigned> names;
  bool registrable = true;
  bool openable = true;
  int writes = 0;
};

class ClipboardHost : public HeadlessViewHost {
 public:
  Platform::Clipboard* GetClipboard() override { return &clipboard; }
  MapClipboard clipboard;
};

// A view of 800 by 600 pixels over the document, scrolled to show the
// page's top left corner at its own, with a tool set whose active tool is
// `tool`.
class ClipboardView : public HeadlessView {
 public:
  explicit ClipboardView(DGDocument& document) {
    clipboardHost.client = CRect(0, 0, 800, 600);
    clipboardHost.scroll = Gdiplus::Point(500, 500);
    SetHost(&clipboardHost);
    SetToolHost(&tools);
    tools.SetCurrentTool(&tool);
    AttachDocument(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }

  ClipboardHost clipboardHost;
  DGToolSet tools;
  DGTool tool{&tools};
};

// A document with the page "One" shown in a clipboard view.
class ClipboardPage : public ::testing::Test {
 protected:
  ClipboardPage() : m_page(m_document.AppendPage(L"One")), m_view(m_document) {}

  // A rectangle of 40 by 30 with its top left corner at (x, y) on the page
  // (the first one when null).
  DGRect& Box(float x, float y, DGPage* page = nullptr) {
    DGLayer* layer = (page ? page : m_page)->GetActiveLayer();
    auto* box = static_cast<DGRect*>(layer->GetPage()->CreateObject("Rectangle", true));
    layer->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + 40, y + 30));
    return *box;
  }
  std::vector<DGItem*> Items(DGPage* page = nullptr) const {
    std::vector<DGItem*> items;
    for (DGObject* child = (page ? page : m_page)->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      items.push_back(child->ObjToItem());
    return items;
  }
  void Copy(const std::vector<DGItem*>& items) {
    m_view.tool.SelectObjects(items);
    Manager().Copy(&m_view);
  }
  void Paste(unsigned short format = 0) { Manager().Paste(&m_view, format); }
  ClipbdManager& Manager() { return m_document.GetClipbdManager(); }
  MapClipboard& Board() { return m_view.clipboardHost.clipboard; }

  DGDocument m_document;
  DGPage* m_page;
  ClipboardView m_view;
};

}  // namespace clipboard_test
