/*
 * Keeps two independent parts of an embedded object, its presentation picture and its stored data,
 * and copies, loads and releases them. The picture passes through BitmapFile in both directions,
 * the data through base64 text.
 */
#include "model/picture/DGOleObject.h"

#include <utility>

#include "base/Base64Util.h"
#include "model/picture/BitmapFile.h"
#include "model/picture/PictureXml.h"

DGOleObject::DGOleObject() : DGItem(eObjOle) { GetFillFormat().SetType(Paint::ePaintNone); }

DGOleObject::~DGOleObject() = default;

void DGOleObject::Assign(const DGObject& other, int flags) {
  const DGOleObject* source = other.ObjToOle();
  if (!source) return;
  // Both parts must be empty first, because the code below only fills them: with kCopyNoPicture,
  // or with a source on no page, nothing is assigned and the old part would remain.
  Clear();
  DGItem::Assign(other, flags);
  m_pixelWidth = source->m_pixelWidth;
  m_pixelHeight = source->m_pixelHeight;
  if (flags & kCopyPicture)
    m_picture = source->m_picture.DeepCopy();
  else if (!(flags & kCopyNoPicture))
    m_picture = source->m_picture;
  // The embedded object belongs to a document: a copy of an item on no
  // page has none.
  if (source->GetPage()) m_oleData = source->m_oleData;
}

DGObject* DGOleObject::Clone(int flags) {
  auto* copy = new DGOleObject;
  copy->Assign(*this, flags);
  return copy;
}

void DGOleObject::GetUndoImage(DGItem* other) {
  DGOleObject* source = other ? other->ObjToOle() : nullptr;
  if (!source) return;
  m_picture = std::move(source->m_picture);
  source->m_picture.Reset();
}

bool DGOleObject::StartEditOleItem() { return false; }

bool DGOleObject::SetPictureFile(std::string bytes) {
  // The previous picture is replaced even when the new bytes do not decode; the result only tells
  // whether a bitmap came out.
  m_picture = BitmapFile::Decode(std::move(bytes));
  return GetBitmap() != nullptr;
}

bool DGOleObject::GetPictureFile(std::string& bytes, std::string& extension) const {
  return BitmapFile::Encode(m_picture, bytes, extension);
}

std::string DGOleObject::SaveOleToString() const {
  return Base64Util::Encode(m_oleData.data(), static_cast<int>(m_oleData.size()));
}

bool DGOleObject::LoadOleFromString(const char* text) {
  // The page is required here, so an item must be put on its page before its data are read.
  if (!text || !*text || !m_page) return false;
  m_oleData = PictureXml::DecodeText(text);
  return true;
}

void DGOleObject::Clear() {
  m_picture.Reset();
  m_oleData.clear();
}
