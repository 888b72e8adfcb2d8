// Copying to the clipboard and what tells whether copy and paste can run.
#include "model/document/ClipbdManager.h"

#include <memory>

#include "base/XmlPrinter.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/DGView.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/core/Clipboard.h"
#include "platform/gdiplus/emf/Metafile.h"

using Platform::Clipboard;

namespace {

using Node = rapidxml::xml_node<>;

// What a copy writes carries this selection flag while it is written.
constexpr unsigned kCopyMark = DGItem::kSelCopying;

// What the copied bitmap draws: the object as the page shows it, without
// selection marks.
constexpr unsigned kBitmapDrawFlags = 0x701C6;
// The flag word of the objects' records: a clipboard copy.
constexpr unsigned kCopyFlags = 0x2;

void AddNonEmptyAttribute(Node* element, const char* name, const std::string& value) {
  if (!value.empty()) SectionXml::AddAttribute(element, name, value);
}

// The object's bitmap over the page colour as a packed device-independent
// bitmap; empty when it cannot be drawn.
std::string BitmapBytes(DGItem& item, const DGPage& page) {
  // The page colour serves twice: the object is drawn over it, and GetHBITMAP blends with it
  // whatever is still transparent.
  const Gdiplus::Color background(page.GetPageBackColor());
  std::unique_ptr<Gdiplus::Bitmap> bitmap(item.ToBitmap(background, 1, 1, kBitmapDrawFlags));
  Gdiplus::DeviceBitmap bits;
  if (!bitmap || bitmap->GetHBITMAP(background, &bits) != Gdiplus::Ok) return {};
  const std::vector<uint8_t> dib = ImageUtil::DDBToDIB(bits);
  return {dib.begin(), dib.end()};
}

}  // namespace

bool ClipbdManager::CanCopy(DGView* view) const { return view && view->GetActiveObj(); }

// True says only that one of the formats is there. Paste can still end without an object, for
// instance when the private text does not parse.
bool ClipbdManager::CanPaste(DGView* view) const {
  Clipboard* clipboard = view ? view->GetClipboard() : nullptr;
  if (!clipboard || !clipboard->CanOpen()) return false;
  for (const unsigned format :
       {clipboard->RegisterFormat(kPrivateFormat), Clipboard::kEnhancedMetafile, Clipboard::kDib, Clipboard::kBitmap,
        clipboard->RegisterFormat("Rich Text Format"), Clipboard::kUnicodeText, Clipboard::kText})
    if (format && clipboard->IsAvailable(format)) return true;
  return false;
}

// Gathers the formats before the one SetContent at the end, so each early return leaves the
// clipboard's contents as they were. A failed metafile ends the copy, while a failed bitmap is
// only left out.
void ClipbdManager::Copy(DGView* view) {
  DGPage* page = m_document->GetActivePage();
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  Clipboard* clipboard = view ? view->GetClipboard() : nullptr;
  if (!page || !active || !clipboard) return;
  Clipboard::Content content;
  // Without the private format the pictures still go.
  if (const unsigned format = clipboard->RegisterFormat(kPrivateFormat)) {
    std::optional<std::string> text = PrivateText(*page, *active);
    if (!text) return;
    // Paste cuts the block at its first null character, so text that comes back with padding after
    // it still parses.
    content[format] = std::move(*text) + '\0';
    // Source page 0 lets the next paste take the ID from the text. When that is the page pasted on
    // and the copies are in view, the first paste moves them by 10, the second by 20.
    m_sourcePage = 0;
    m_pasteCount = 0;
  }
  std::unique_ptr<Gdiplus::Metafile> metafile(active->ToMetafile(1, 1, 0));
  std::vector<Gdiplus::BYTE> emf;
  if (!metafile || metafile->GetBytes(&emf) != Gdiplus::Ok || emf.empty()) return;
  content[Clipboard::kEnhancedMetafile] = std::string(emf.begin(), emf.end());
  if (std::string dib = BitmapBytes(*active, *page); !dib.empty()) {
    // Both formats carry the same bytes; the copy has to come before the move, which gives dib
    // away.
    content[Clipboard::kBitmap] = dib;
    content[Clipboard::kDib] = std::move(dib);
  }
  clipboard->SetContent(std::move(content));
}

// Marks the page and what is copied, writes Page, Items and ConnectMap, and takes the marks off
// again. SaveConnectMap chooses the glue by the mark, so it has to stay on until that call is
// over.
std::optional<std::string> ClipbdManager::PrivateText(DGPage& page, DGItem& active) const {
  rapidxml::xml_document<> document;
  SectionXml::AppendText(&document, "Page", std::to_string(page.GetID()));
  page.AddSelFlag(kCopyMark, false);
  bool written = true;
  // A topic with the shapes it toggles or its sub-shapes goes as a whole.
  if (std::unique_ptr<DGMulSel> group(active.GetToggleCloud(false)); group) {
    group->AddSelFlag(kCopyMark, true);
    group->SaveTo(SectionXml::AppendElement(&document, "Items"), kCopyFlags);
    SaveConnectMap(&page, SectionXml::AppendElement(&document, "ConnectMap"));
    group->RemoveSelFlag(kCopyMark, true);
  } else {
    active.AddSelFlag(kCopyMark, true);
    Node* items = SectionXml::AppendElement(&document, "Items");
    if (active.GetObjectType() == eObjMulSel) {
      DGMulSel* selection = active.ObjToMultiSel();
      // Without a selection object nothing is written, and the empty result makes Copy stop.
      written = selection != nullptr;
      if (selection) selection->SaveTo(items, kCopyFlags);
    } else {
      // The paste makes one item from each child of Items, so a single object gets an element of
      // its own, while a selection is handed Items itself.
      active.SaveTo(SectionXml::AppendElement(items, active.GetElementName()), kCopyFlags);
    }
    if (written) SaveConnectMap(&page, SectionXml::AppendElement(&document, "ConnectMap"));
    active.RemoveSelFlag(kCopyMark, true);
  }
  // Runs before the failure return, so the page keeps no mark either way.
  page.RemoveSelFlag(kCopyMark, false);
  if (!written) return std::nullopt;
  return PrintXml(document, true);
}

void ClipbdManager::SaveConnectMap(DGPage* page, Node* node) const {
  if (!page || !node || !node->document()) return;
  for (const DGConnect& record : page->GetConnects()) {
    const DGObject* from = page->GetObjectByID(record.FromShape);
    const DGObject* to = page->GetObjectByID(record.ToShape);
    const DGItem* fromItem = from ? from->ObjToItem() : nullptr;
    const DGItem* toItem = to ? to->ObjToItem() : nullptr;
    // If 5 is glued to 6 and only 5 is copied, the record is dropped, because the paste would have
    // no item for 6.
    if (!fromItem || !toItem || !fromItem->IsSelFlag(kCopyMark) || !toItem->IsSelFlag(kCopyMark)) continue;
    Node* element = SectionXml::AppendElement(node, "Connect");
    // These are the source page's IDs; the paste exchanges them for those of the new items.
    SectionXml::AddAttribute(element, "FromShape", std::to_string(record.FromShape));
    SectionXml::AddAttribute(element, "FromPart", std::to_string(record.FromPart));
    AddNonEmptyAttribute(element, "FromName", record.FromName);
    SectionXml::AddAttribute(element, "ToShape", std::to_string(record.ToShape));
    SectionXml::AddAttribute(element, "ToPart", std::to_string(record.ToPart));
    AddNonEmptyAttribute(element, "ToName", record.ToName);
  }
}
