#pragma once
// The vector-picture item: a shape that shows one metafile. Metafiles read
// from documents keep their bytes exactly as read (EMF, and WMF as well),
// so documents write them back unchanged; bytes that are no metafile are
// kept without a picture. A Windows metafile handed over as a metafile
// (an inserted file, a pasted picture) is converted to an enhanced one.
// Without geometry sections the item is its box; with sections the picture
// shows and hits only inside them. Copies made without a deep copy share
// one metafile.
#include <string>
#include <vector>

#include "model/geometry/DGShape.h"
#include "model/picture/SharedPicture.h"
#include "platform/gdiplus/emf/Metafile.h"

class DGMetafile : public DGShape {
 public:
  // Copy flags of Assign and Clone, as for images.
  static constexpr int kCopyPicture = 0x20;
  static constexpr int kCopyNoPicture = 0x200;

  DGMetafile();
  ~DGMetafile() override;

  const DGMetafile* ObjToMetafile() const override { return this; }
  DGMetafile* ObjToMetafile() override { return this; }
  // The shape part and the metafile as the flags say (a deep copy, which
  // leaves the item without one when other has none; none; or the other
  // item's metafile shared); nothing at all when other is no metafile item.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // The shadow, then the metafile played onto the box, clipped to the
  // shown geometry, then the texts; nothing without a picture
  // (DGMetafileDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The shape record with "Type" "MetaFile" and "Data" with the metafile's
  // bytes while it has any.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  void OnSetAttribute(int name, const char* value, unsigned flags) override;
  void UpdateOutline(bool notify) override;
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // Takes the other item's metafile over; the other is left without one.
  void GetUndoImage(DGItem* other) override;

  Gdiplus::Metafile* GetMetafile() const { return m_picture.Get(); }
  // Takes the metafile over. Null and the held metafile change nothing; a
  // metafile whose format cannot be read is released and leaves the item
  // without one; a Windows metafile is released once converted (SetWMF).
  void SetMetafile(Gdiplus::Metafile* metafile);
  // Reads the bytes of a metafile file and keeps them; bytes that are no
  // metafile are kept without a picture. False for no bytes and for bytes
  // that are no metafile.
  bool SetPictureFile(std::string bytes);
  // The bytes a document stores and their file extension ("emf", "wmf",
  // "exif", else "unknow"): those read, or the EMF of a metafile recorded
  // in the program. False while the item holds no metafile.
  bool GetPictureFile(std::string& bytes, std::string& extension) const;
  // Writes the metafile's bytes to path + "." + extension; false without
  // bytes or when the file cannot be written.
  bool SaveToFile(const std::wstring& path, std::wstring& extension) const;

 protected:
  // The metafile of a base64 metafile text; a null or empty text gives
  // false and changes nothing.
  bool LoadImageFromString(const char* text);
  // The bits of a Windows metafile converted to an enhanced metafile, which
  // SetEMF takes.
  void SetWMF(const std::vector<Gdiplus::BYTE>& bits);
  // The bits of an enhanced metafile replayed into a recording framed by
  // the picture's size in pixels, which the item keeps; no bits change
  // nothing.
  void SetEMF(const std::vector<Gdiplus::BYTE>& bits);
  void Clear() { m_picture.Reset(); }

 private:
  SharedPicture<Gdiplus::Metafile> m_picture;
};
