#pragma once
// The item that embeds an object of another program (OLE). No program
// that edits embedded objects exists here: the item keeps the object's
// stored data (the archive of its client item, as bytes) and its
// presentation picture exactly as read and writes both back unchanged;
// the picture is what the item shows. Asking to edit the object answers
// that editing is unavailable. Unlike images it is a plain item without
// geometry, and it paints no fill of its own under the picture.
#include <string>
#include <utility>

#include "model/core/DGItem.h"
#include "model/picture/SharedPicture.h"
#include "platform/gdiplus/imaging/Bitmap.h"

class DGOleObject : public DGItem {
 public:
  // Copy flags of Assign and Clone, as for images.
  static constexpr int kCopyPicture = 0x20;
  static constexpr int kCopyNoPicture = 0x200;

  DGOleObject();
  ~DGOleObject() override;

  const DGOleObject* ObjToOle() const override { return this; }
  DGOleObject* ObjToOle() override { return this; }
  // The item part, the pixel size, the picture as the flags say (a deep
  // copy, none, or the other item's picture shared) and, when other is on
  // a page, its stored data; nothing at all when other is no OLE item.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // The shadow and fill, then the presentation picture on the box with its
  // key colour transparent, then the texts; only the texts without
  // embedded data (DGOleObjectDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The item record with "Type" "OLE", the extent in "X" and "Y", the
  // stored data in "Data" and the picture file in "Emf"; each of the two
  // elements only when the item has what it holds.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  void OnSetAttribute(int name, const char* value, unsigned flags) override;
  // Takes the other item's picture over; the other is left without one.
  // The stored data stay where they are.
  void GetUndoImage(DGItem* other) override;

  // Editing opens the object in the program that made it, which does not
  // exist here: always false, nothing changed; the caller tells the user
  // that the object cannot be edited.
  bool StartEditOleItem();

  Gdiplus::Bitmap* GetBitmap() const { return m_picture.Get(); }
  // The object's extent in device pixels as read or as last reported.
  int GetPixelWidth() const { return m_pixelWidth; }
  int GetPixelHeight() const { return m_pixelHeight; }
  // The stored data of the embedded object; empty when there are none.
  const std::string& GetOleData() const { return m_oleData; }
  void SetOleData(std::string data) { m_oleData = std::move(data); }
  // The presentation picture as a picture file, kept with the bytes;
  // bytes that do not decode are kept without a picture. False for no
  // bytes and for bytes that do not decode.
  bool SetPictureFile(std::string bytes);
  // The picture file a document stores and its extension, as for images;
  // false without a picture.
  bool GetPictureFile(std::string& bytes, std::string& extension) const;

 protected:
  // The stored data as base64; empty without data.
  std::string SaveOleToString() const;
  // Keeps the data of a base64 text; false for a null or empty text and
  // for an item on no page, which keep the data they have.
  bool LoadOleFromString(const char* text);
  // Releases the picture and the stored data.
  void Clear();

 private:
  SharedPicture<Gdiplus::Bitmap> m_picture;
  std::string m_oleData;
  int m_pixelWidth = 0;
  int m_pixelHeight = 0;
};
