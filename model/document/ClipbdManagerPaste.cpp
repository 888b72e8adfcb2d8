// Pasting from the clipboard: the private format's objects with their glue
// records, text as a text block, pictures as picture items.
#include <algorithm>
#include <cstring>
#include <memory>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/core/XmlFlags.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/render/DGView.h"
#include "model/render/emf/EmfDib.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Clipboard.h"
#include "platform/gdiplus/emf/Metafile.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Platform::Clipboard;

namespace {

using Node = rapidxml::xml_node<>;

// Each paste on the source page moves the copies this much further.
constexpr float kPasteStep = 10;
// Floor-plan dimension shapes, which show their numbers in the page's
// precision.
constexpr int kFloorPlanDimension = 38;
// A metafile wider than this is taken to be in tenths of pixels.
constexpr float kLargeMetafile = 1000;

// The centre of the view's client area in page units.
PointF ViewCentre(DGView& view) {
  const CRect client = view.GetClientRect();
  const RectF area = view.ClientToPage(&client);
  return {area.X + area.Width / 2, area.Y + area.Height / 2};
}

// A new item of the kind on the page; null when the kind makes no item.
DGItem* CreateItem(DGPage& page, const std::string& kind) { return page.Create<DGItem>(kind).release(); }

// The centre of the items' joint box.
PointF CentreOf(DGPage& page, const std::vector<DGItem*>& items) {
  DGMulSel selection(&page, true);
  selection.AddSubObjs(items);
  const PointF topLeft = selection.GetTopLeftPt();
  return {topLeft.X + selection.GetWidth() / 2, topLeft.Y + selection.GetHeight() / 2};
}

// One move past the locks for all pasted items, so that whatever depends on
// any of them follows once. Each item moves itself: the selection's own
// move would move only the selection.
void MovePasted(DGPage& page, const std::vector<DGItem*>& items, float dx, float dy) {
  DGMulSel selection(&page, true);
  selection.AddSubObjs(items);
  DGOpeAssist::StartMoveIgnoreLock(&selection);
  for (DGItem* item : items) item->Move(dx, dy, true);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
}

// The items joined to the page's active layer; false, with the items
// deleted, on a page without an active layer.
bool AddToPage(DGPage& page, const std::vector<DGItem*>& items) {
  if (page.AddObjects(items, true)) return true;
  for (DGItem* item : items) item->Release();
  return false;
}

// Items already on the page filed as the paste's one undo step, selected
// and shown.
void FilePaste(DGPage& page, const std::vector<DGItem*>& items) {
  DGOpeAssist::AddShapes(&page, items, StepNames::Load(TextIds::Steps::kPaste));
}

// True when a pasted central topic would join one on the active layer: a
// mind map has one only.
bool SecondCentralTopic(DGPage& page, const std::vector<DGItem*>& pasted) {
  const auto central = [](const DGItem* item) { return item && ShapeKinds::Of(*item) == ShapeKinds::kCentralTopic; };
  if (std::none_of(pasted.begin(), pasted.end(), central)) return false;
  const DGLayer* layer = page.GetActiveLayer();
  for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext())
    if (central(child->ObjToItem())) return true;
  return false;
}

// Pasted dimension shapes take the page's display precision into their
// "Prec" cell unless it is guarded.
void TakeDimensionPrecision(DGPage& page, const std::vector<DGItem*>& pasted) {
  for (DGItem* item : pasted) {
    if (ShapeKinds::Of(*item) != kFloorPlanDimension) continue;
    DGVariant* precision = item->GetUserSheet().GetByName("Prec", true);
    if (!precision || precision->Value.IsGuard()) continue;
    precision->Value.SetResultStringU8(page.GetHpPrecision());
    std::vector<FValue*> cells{&precision->Value, &page.GetDGPageUnit()};
    DGOpeAssist::UpdateFormulaValueHS(item, cells, true, true);
  }
}

// The picture of a packed device-independent bitmap: its header, colour
// table or masks, then the rows. Null for anything that does not decode.
std::unique_ptr<Gdiplus::Bitmap> BitmapFromDib(const std::string& bytes) {
  const auto u32 = [&bytes](size_t at) {
    uint32_t value = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + at, 4);
    return value;
  };
  const auto u16 = [&u32](size_t at) { return static_cast<uint16_t>(u32(at) & 0xFFFF); };
  constexpr uint32_t kCoreHeader = 12;
  constexpr uint32_t kInfoHeader = 40;
  constexpr uint32_t kBitFields = 3;
  const uint32_t headerSize = u32(0);
  if (headerSize != kCoreHeader && headerSize < kInfoHeader) return nullptr;
  const bool core = headerSize == kCoreHeader;
  const unsigned bitCount = core ? u16(10) : u16(14);
  const uint32_t used = core ? 0 : u32(32);
  const uint64_t entries = used ? used : bitCount <= 8 ? (uint64_t(1) << bitCount) : 0;
  const uint64_t masks = !core && headerSize == kInfoHeader && u32(16) == kBitFields ? 12 : 0;
  const uint64_t infoSize = headerSize + masks + entries * (core ? 3 : 4);
  if (infoSize > bytes.size()) return nullptr;
  const auto* data = reinterpret_cast<const Gdiplus::BYTE*>(bytes.data());
  const auto image = Emf::DecodeDib({data, static_cast<size_t>(infoSize)},
                                    {data + infoSize, bytes.size() - static_cast<size_t>(infoSize)});
  return image ? image->ToBitmap() : nullptr;
}

}  // namespace

void ClipbdManager::Paste(DGView* view, unsigned short format) {
  DGPage* page = m_document->GetActivePage();
  Clipboard* clipboard = view ? view->GetClipboard() : nullptr;
  if (!page || !clipboard || !clipboard->CanOpen()) return;
  const auto wanted = [format](unsigned kind) { return format == 0 || format == kind; };
  const auto data = [clipboard, &wanted](unsigned kind) -> std::optional<std::string> {
    if (kind == 0 || !wanted(kind)) return std::nullopt;
    return clipboard->GetData(kind);
  };

  const unsigned privateFormat = clipboard->RegisterFormat(kPrivateFormat);
  if (auto text = data(privateFormat)) {
    // An empty block is the end of it: no other format stands in.
    if (text->empty()) return;
    text->resize(std::strlen(text->c_str()));
    PasteDGItems(view, *text);
    return;
  }
  if (auto rtf = data(clipboard->RegisterFormat("Rich Text Format")); rtf && !rtf->empty())
    if (PasteText(*view, *page, UTF8ToWCS(rtf->c_str()), true)) return;
  if (auto text = data(Clipboard::kUnicodeText); text && !text->empty())
    if (PasteText(*view, *page, UTF8ToWCS(text->c_str()), false)) return;
  // The ANSI format holds text in the code page, whatever the paste of
  // other programs' text once assumed.
  if (auto text = data(Clipboard::kText); text && !text->empty())
    if (PasteText(*view, *page, Platform::AnsiToWide(text->c_str()), false)) return;
  if (auto emf = wanted(Clipboard::kMetafilePicture) ? clipboard->GetData(Clipboard::kEnhancedMetafile)
                                                     : data(Clipboard::kEnhancedMetafile)) {
    auto metafile =
        std::make_unique<Gdiplus::Metafile>(reinterpret_cast<const Gdiplus::BYTE*>(emf->data()), emf->size());
    float w = static_cast<float>(metafile->GetWidth());
    float h = static_cast<float>(metafile->GetHeight());
    // Bytes that are no picture have no size.
    if (w <= 0 || h <= 0) return;
    if (w > kLargeMetafile) w /= 10, h /= 10;
    DGItem* item = CreateItem(*page, "MetaFile");
    if (!item) return;
    item->ObjToMetafile()->SetMetafile(metafile.release());
    PastePicture(*view, *page, item, w, h);
    return;
  }
  for (const unsigned kind : {Clipboard::kDib, Clipboard::kBitmap}) {
    const auto dib = data(kind);
    if (!dib) continue;
    std::unique_ptr<Gdiplus::Bitmap> bitmap = BitmapFromDib(*dib);
    if (!bitmap) return;
    const auto w = static_cast<float>(bitmap->GetWidth());
    const auto h = static_cast<float>(bitmap->GetHeight());
    DGItem* item = CreateItem(*page, "Image");
    if (!item) return;
    item->ObjToImage()->SetBitmap(bitmap.release());
    PastePicture(*view, *page, item, w, h);
    return;
  }
}

bool ClipbdManager::PasteText(DGView& view, DGPage& page, const std::wstring& text, bool rich) {
  const PointF c = ViewCentre(view);
  DGItem* item = CreateItem(page, "TextBlock");
  auto* box = dynamic_cast<DGRect*>(item);
  if (!box) return false;
  box->SetRectSize(PointF(c.X - 10, c.Y - 20), PointF(c.X + 190, c.Y + 30));
  DGText* block = box->GetTextSheet().GetAt(0);
  if (!block) {
    box->Release();
    return true;
  }
  if (rich)
    block->CreateTextFromRTF(text);
  else
    block->CreateTextFromPlainText(text);
  AddOne(page, box);
  return true;
}

void ClipbdManager::PastePicture(DGView& view, DGPage& page, DGItem* item, float w, float h) {
  const PointF c = ViewCentre(view);
  item->InitData(RectF(c.X - w / 2, c.Y - h / 2, w, h), true, false);
  AddOne(page, item);
}

void ClipbdManager::AddOne(DGPage& page, DGItem* item) {
  if (!AddToPage(page, {item})) return;
  if (m_pastePoint) CentreOnPastePoint(page, {item});
  FilePaste(page, {item});
  page.ExtendPageBreaks();
}

void ClipbdManager::PasteDGItems(DGView* view, std::string& text) {
  DGPage* page = m_document->GetActivePage();
  if (!page || !view) return;
  ClearIdsMap();
  rapidxml::xml_document<> document;
  // Another program's data is read as warily as a file.
  if (!XmlParser::LoadBuffer(text.data(), text.size(), &document, 0)) return;
  const unsigned flags = m_document->GetVersion().ToParseFlag() | XmlFlags::kPasteIDs;
  std::vector<DGItem*> pasted;
  std::vector<DGConnect> records;
  for (const Node* element = SectionXml::FirstElement(document); element; element = SectionXml::NextElement(*element)) {
    const std::string_view name(element->name(), element->name_size());
    if (name == "Page") {
      const std::string_view id = SectionXml::Text(element);
      const unsigned source = id.empty() ? page->GetID() : static_cast<unsigned>(SectionXml::ToInt(id));
      if (m_sourcePage == 0) m_sourcePage = source;
    } else if (name == "Items") {
      for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
        DGItem* item = CreateItem(*page, std::string(SectionXml::AttributeText(*child, "Type")));
        if (!item) continue;
        pasted.push_back(item);
        item->Build(child, flags);
        item->SetMaster();
      }
    } else if (name == "ConnectMap") {
      DGPage::ReadConnects(records, element);
    }
  }
  if (SecondCentralTopic(*page, pasted)) {
    for (DGItem* item : pasted) item->Release();
    ClearIdsMap();
    DGPage::s_vecConnects.clear();
    return;
  }
  if (!AddToPage(*page, pasted)) {
    ClearIdsMap();
    return;
  }
  ReplaceIDInConnects(page, records);
  for (DGItem* item : pasted) item->ReplaceParseIDs();
  for (DGItem* item : pasted) item->OnPostPageBuild(flags);
  // The glue holds while the copies move; the step then records the table
  // without it, so that undo takes the pasted glue away with the items.
  const std::vector<DGConnect> before = page->GetConnects();
  if (!records.empty()) page->AddConnects(records);
  PlacePasted(*view, *page, pasted);
  if (!records.empty()) page->GetConnects() = before;
  FilePaste(*page, pasted);
  if (!records.empty()) page->AddConnects(records);
  page->ExtendPageBreaks();
  ClearIdsMap();
  TakeDimensionPrecision(*page, pasted);
  const auto charted =
      std::find_if(pasted.begin(), pasted.end(), [](const DGItem* item) { return ShapeKinds::IsOrgChartShape(*item); });
  if (charted != pasted.end()) m_document->InitFieldsFromShape(*charted);
}

void ClipbdManager::PasteAt(DGView* view, PointF point) {
  // The point holds for this paste only, also when it ends in an exception.
  struct PointForThisPaste {
    std::optional<PointF>& point;
    ~PointForThisPaste() { point.reset(); }
  } forThisPaste{m_pastePoint};
  m_pastePoint = point;
  Paste(view, 0);
}

void ClipbdManager::PlacePasted(DGView& view, DGPage& page, const std::vector<DGItem*>& items) {
  if (m_pastePoint) return CentreOnPastePoint(page, items);
  if (page.GetID() != m_sourcePage) {
    m_pasteCount = 0;
    m_sourcePage = page.GetID();
    return;
  }
  const PointF centre = CentreOf(page, items);
  const float mx = centre.X;
  const float my = centre.Y;
  const CRect client = view.GetClientRect();
  const RectF area = view.ClientToPage(&client);
  float dx = 0;
  float dy = 0;
  if (mx >= area.X && mx < area.X + area.Width && my >= area.Y && my < area.Y + area.Height) {
    ++m_pasteCount;
    dx = dy = kPasteStep * static_cast<float>(m_pasteCount);
  } else {
    // Out of sight: the copy comes to the middle of the view.
    dx = area.X + area.Width / 2 + kPasteStep * static_cast<float>(m_pasteCount) - mx;
    dy = area.Y + area.Height / 2 + kPasteStep * static_cast<float>(m_pasteCount) - my;
    ++m_pasteCount;
  }
  MovePasted(page, items, dx, dy);
}

void ClipbdManager::CentreOnPastePoint(DGPage& page, const std::vector<DGItem*>& items) {
  const PointF centre = CentreOf(page, items);
  MovePasted(page, items, m_pastePoint->X - centre.X, m_pastePoint->Y - centre.Y);
}

void ClipbdManager::ReplaceIDInConnects(DGPage* page, std::vector<DGConnect>& records) const {
  if (page) DGPage::ReplaceTempConnect(records);
}
