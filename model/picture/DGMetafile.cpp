/*
 * Holds an item's metafile as a shared picture and converts between it and the bytes of a picture
 * file. Bytes from documents enter through SetPictureFile and keep the format they came in. A
 * metafile object enters through SetMetafile, which sends a WMF through SetWMF and SetEMF and gets
 * it back as a recorded EMF. GetPictureFile is the way out for saving, and it also returns bytes
 * that could not be read as a metafile.
 */
#include "model/picture/DGMetafile.h"

#include <memory>
#include <utility>
#include <vector>

#include "model/picture/PictureGeometry.h"
#include "model/picture/PictureXml.h"
#include "model/render/emf/EmfParser.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

using Gdiplus::Metafile;

namespace {

Gdiplus::GUID RawFormatOf(const Metafile* metafile) {
  Gdiplus::GUID format = Gdiplus::ImageFormatUndefined;
  if (metafile) metafile->GetRawFormat(&format);
  return format;
}

const char* ExtensionOf(const Metafile* metafile) {
  const Gdiplus::GUID format = RawFormatOf(metafile);
  if (format == Gdiplus::ImageFormatWMF) return "wmf";
  if (format == Gdiplus::ImageFormatEMF) return "emf";
  if (format == Gdiplus::ImageFormatEXIF) return "exif";
  return "unknow";
}

bool IsReadable(const Metafile& metafile) {
  Gdiplus::GUID format;
  return metafile.GetLastStatus() == Gdiplus::Ok && metafile.GetRawFormat(&format) == Gdiplus::Ok;
}

}  // namespace

DGMetafile::DGMetafile() : DGShape(eObjMetafile) {}

DGMetafile::~DGMetafile() = default;

void DGMetafile::Assign(const DGObject& other, int flags) {
  const DGMetafile* source = other.ObjToMetafile();
  if (!source) return;
  DGShape::Assign(other, flags);
  // The deep copy is tested first and wins when both flags are set: 0x220 copies the picture,
  // 0x200 alone leaves none, and neither flag shares the source's metafile.
  if (flags & kCopyPicture)
    m_picture = source->m_picture.DeepCopy();
  else if (flags & kCopyNoPicture)
    m_picture.Reset();
  else
    m_picture = source->m_picture;
}

DGObject* DGMetafile::Clone(int flags) {
  auto* copy = new DGMetafile;
  copy->Assign(*this, flags);
  return copy;
}

void DGMetafile::UpdateOutline(bool notify) { PictureGeometry::UpdateOutline(*this, notify); }

bool DGMetafile::IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) {
  return PictureGeometry::IsPtOnObj(*this, point, ignoreSelectLock);
}

void DGMetafile::GetUndoImage(DGItem* other) {
  DGMetafile* source = other ? other->ObjToMetafile() : nullptr;
  if (!source) return;
  m_picture = std::move(source->m_picture);
  source->m_picture.Reset();
}

void DGMetafile::SetMetafile(Metafile* metafile) {
  // Taking the held metafile again would give one object two owners, and it would be freed twice.
  if (!metafile || metafile == GetMetafile()) return;
  std::unique_ptr<Metafile> taken(metafile);
  // The old picture goes before the checks below, so an unreadable metafile or a conversion that
  // yields no bits leaves the item empty.
  m_picture.Reset();
  if (!IsReadable(*taken)) return;
  if (RawFormatOf(taken.get()) == Gdiplus::ImageFormatWMF) {
    std::vector<Gdiplus::BYTE> bits;
    // Only a metafile still being recorded has no bytes to give.
    if (taken->GetBytes(&bits) != Gdiplus::Ok) return;
    taken.reset();
    // SetEMF hands its recording back to SetMetafile; that one is an EMF, so this branch is not
    // entered a second time.
    SetWMF(bits);
    return;
  }
  m_picture = SharedPicture<Metafile>(std::move(taken));
}

void DGMetafile::SetWMF(const std::vector<Gdiplus::BYTE>& bits) {
  SetEMF(Emf::EmfParser::ConvertWMFtoEMF(bits.size(), bits.data()));
}

void DGMetafile::SetEMF(const std::vector<Gdiplus::BYTE>& bits) {
  if (bits.empty()) return;
  const Metafile source(bits.data(), bits.size());
  // The frame takes the source's size, so a picture of 200 by 100 pixels is recorded in the
  // rectangle 0, 0, 200, 100.
  const Gdiplus::RectF frame(0, 0, Gdiplus::REAL(source.GetWidth()), Gdiplus::REAL(source.GetHeight()));
  auto recorded = std::make_unique<Metafile>(frame, Gdiplus::MetafileFrameUnitPixel, Gdiplus::EmfTypeEmfPlusDual);
  Emf::EmfParser::ToEmfPlus(&source, recorded.get());
  SetMetafile(recorded.release());
}

bool DGMetafile::SetPictureFile(std::string bytes) {
  if (bytes.empty()) {
    Clear();
    return false;
  }
  auto metafile = std::make_unique<Metafile>(reinterpret_cast<const Gdiplus::BYTE*>(bytes.data()), bytes.size());
  if (!IsReadable(*metafile)) {
    // The null picture makes the item draw nothing, while the bytes stay available to
    // GetPictureFile for the next save.
    m_picture = SharedPicture<Metafile>(nullptr, std::move(bytes));
    return false;
  }
  // The metafile holds the bytes itself.
  m_picture = SharedPicture<Metafile>(std::move(metafile));
  return true;
}

bool DGMetafile::GetPictureFile(std::string& bytes, std::string& extension) const {
  const Metafile* metafile = GetMetafile();
  std::vector<Gdiplus::BYTE> own;
  // The metafile's own bytes come first. The kept file bytes serve when there is no metafile, and
  // ExtensionOf then answers "unknow".
  if (metafile && metafile->GetBytes(&own) == Gdiplus::Ok && !own.empty())
    bytes.assign(own.begin(), own.end());
  else if (!m_picture.FileBytes().empty())
    bytes = m_picture.FileBytes();
  else
    return false;
  extension = ExtensionOf(metafile);
  return true;
}

bool DGMetafile::SaveToFile(const std::wstring& path, std::wstring& extension) const {
  std::string bytes, ext;
  // Bytes kept without a readable metafile are not exported, although GetPictureFile alone would
  // return them.
  if (!GetMetafile() || !GetPictureFile(bytes, ext)) return false;
  extension = Platform::Utf8ToWide(ext);
  std::error_code error;
  return Platform::ReplaceFileContent(Platform::PathFromWide(path + L"." + extension), bytes, error);
}

bool DGMetafile::LoadImageFromString(const char* text) {
  if (!text || !*text) return false;
  return SetPictureFile(PictureXml::DecodeText(text));
}
