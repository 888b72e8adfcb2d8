#pragma once
// What the document file tests share: a document holding every kind of
// object the model has, with a note, an attachment and fill pictures, and
// the reading of a package's entries.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/ZipReader.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/testing/ModifiedDocument.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace document_file_test {

namespace fs = std::filesystem;

// The kinds of item a page can hold today. Curves are left out: the line
// record writes them as lines, so they come back as lines.
inline const std::vector<const char*>& ItemKinds() {
  static const std::vector<const char*> kinds = {"Shape",   "Connector", "ConnectLine", "Rectangle",    "TextBlock",
                                                 "Line",    "Bezier",    "Arc",         "FlexibleLine", "GuideLine",
                                                 "Ellipse", "FreeLine",  "Group"};
  return kinds;
}

inline DGLayer& UserLayer(DGPage& page) { return *page.GetLastChild()->ObjToLayer(); }

// A new page whose layers carry their universal names, as pages read from
// files do.
inline DGPage& AppendNamedPage(DGDocument& document, const std::wstring& name) {
  DGPage* page = document.AppendPage(name);
  for (DGObject* child = page->GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) layer->SetNameU8(layer->GetName8());
  return *page;
}

inline DGShape& AddItem(DGObject& parent, const char* kind, float x, float y) {
  auto* shape = static_cast<DGShape*>(parent.GetPage()->CreateObject(kind, true));
  parent.AppendChild(shape, true);
  shape->SetMaster();
  shape->GetDGWidth().SetResultFloat(40);
  shape->GetDGHeight().SetResultFloat(30);
  shape->GetDGParentPin().SetResultPointF({x, y});
  return *shape;
}

// A small picture of four colours, made anew each time: equal pixels, other
// objects.
inline std::unique_ptr<Gdiplus::Bitmap> Picture(Gdiplus::ARGB tint = 0xFF3366CC) {
  auto picture = std::make_unique<Gdiplus::Bitmap>(4, 4, Gdiplus::PixelFormat32bppARGB);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      picture->SetPixel(x, y, Gdiplus::Color(x < 2 ? tint : 0xFFFFFFFF - static_cast<Gdiplus::ARGB>(y)));
  return picture;
}

inline void FillWithTexture(DGShape& shape, Gdiplus::ARGB tint = 0xFF3366CC) {
  Paint& fill = shape.GetFormat().m_fill;
  fill.SetTexture(L"", 255, -1);
  fill.SetTextureBitmap(Picture(tint).get());
}

// The picture items: two images of the same picture file, a metafile and
// an embedded object with its presentation picture.
inline void AddPictureItems(DGLayer& layer) {
  const std::string png = PictureTest::PictureFile("image/png");
  for (float x : {300.0f, 360.0f}) AddItem(layer, "Image", x, 60).ObjToImage()->SetPictureFile(png);
  AddItem(layer, "MetaFile", 420, 60).ObjToMetafile()->SetPictureFile(PictureTest::EmfFile());
  auto* object = static_cast<DGOleObject*>(layer.GetPage()->CreateObject("OLE", true));
  layer.AppendChild(object, true);
  object->SetMaster();
  object->SetOleData(std::string("\x00stored object\xFF", 15));
  object->SetPictureFile(PictureTest::PictureFile("image/bmp", 3, 2, 0xFF20A040));
}

// A document with a theme of its own (with a fill picture when asked), a
// picture watermark and two pages: the first holds every kind of item, a group with a child, a
// text, glue, a note, an attachment and (when asked) a fill picture; the second the same picture again, a second
// attachment of the same name, one named like a picture's media file and the picture items.
inline void FillDocument(DGDocument& document, const fs::path& attachments, bool fillPictures = true) {
  document.GetDocConfig().ShowGrid = true;
  document.GetPrintInfo().m_paperIndex = 9;
  document.GetPrintInfo().m_autoFitPage = false;
  document.SetPageNumbering(2, 1);
  document.GetStencils() = {"shapes/basic.dgl"};
  document.GetTheme().SetName(L"Harbour");
  DGWatermark& watermark = document.GetWatermark();
  watermark.SetWatermarkPicture();
  watermark.SetImage(Picture(0xFF102030).get());
  watermark.SetGray(false);
  watermark.SetZoom(1.5f);
  if (fillPictures) {
    Paint& themeFill = document.GetTheme().GetThemeEffect().RowAt(0).m_fill;
    themeFill.SetTexture(L"", 255, -1);
    themeFill.SetTextureBitmap(Picture(0xFF884422).get());
  }
  DGPage* first = &AppendNamedPage(document, L"First");
  DGLayer& layer = UserLayer(*first);
  float x = 50;
  for (const char* kind : ItemKinds()) AddItem(layer, kind, x += 60, 80);
  DGShape& group = *layer.GetLastChild()->ObjToItem()->ObjToShape();
  AddItem(group, "Ellipse", 10, 10);
  table_test::AddSampleTable(layer, 500, 300);
  DGShape& noted = AddItem(layer, "Shape", 100, 200);
  DGText* text = DGText::AttachToItem(std::make_unique<DGText>(&noted), &noted);
  text->CreateTextFromPlainText(L"Caf\u00e9");
  text->SetTextRTF(L"{\\rtf1 Caf\\'e9}");
  auto note = std::make_unique<DGComment>();
  note->SetText(L"Check \u00e4 this");
  note->SetSize(120, 80);
  noted.SetComment(std::move(note));
  DGShape& link = *layer.GetFirstChild()->GetNext()->GetNext()->ObjToItem()->ObjToShape();
  first->AddConnect({link.GetID(), noted.GetID(), "", "", 9, 101});
  DGShape& attached = AddItem(layer, "Rectangle", 300, 200);
  std::filesystem::create_directories(attachments / "one");
  std::filesystem::create_directories(attachments / "two");
  std::ofstream(attachments / "one" / "notes.txt", std::ios::binary) << "first attachment";
  std::ofstream(attachments / "two" / "notes.txt", std::ios::binary) << "second attachment";
  std::ofstream(attachments / "image1.png", std::ios::binary) << "not a picture";
  auto attachment = std::make_unique<DGAttachment>();
  attachment->Path = (attachments / "one" / "notes.txt").wstring();
  attachment->Name = L"notes.txt";
  attached.SetAttachment(std::move(attachment));
  if (fillPictures) FillWithTexture(attached);

  DGPage* second = &AppendNamedPage(document, L"Second");
  DGLayer& other = UserLayer(*second);
  DGShape& again = AddItem(other, "Shape", 60, 60);
  if (fillPictures) FillWithTexture(again);
  auto clash = std::make_unique<DGAttachment>();
  clash->Path = (attachments / "two" / "notes.txt").wstring();
  clash->Name = L"notes.txt";
  again.SetAttachment(std::move(clash));
  DGShape& mediaNamed = AddItem(other, "Ellipse", 160, 60);
  auto lookalike = std::make_unique<DGAttachment>();
  lookalike->Path = (attachments / "image1.png").wstring();
  lookalike->Name = L"image1.png";
  mediaNamed.SetAttachment(std::move(lookalike));
  AddPictureItems(other);
}

// Every entry of a ZIP archive by name, in archive order.
inline std::vector<std::pair<std::string, std::string>> Entries(const fs::path& archivePath) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(archivePath.wstring());
  if (!archive) return entries;
  ZipEntry entry;
  for (int i = 0; ZipReader::GetItem(i, entry, archive.get()) == ZR_OK; ++i) {
    std::string bytes;
    ZipReader::ExtractItemToMemory(archive.get(), i, bytes);
    entries.emplace_back(fs::path(entry.name).string(), bytes);
  }
  ZipReader::Close(archive);
  return entries;
}

inline std::map<std::string, std::string> EntryMap(const fs::path& archivePath) {
  std::map<std::string, std::string> map;
  for (auto& [name, bytes] : Entries(archivePath)) map[name] = bytes;
  return map;
}

}  // namespace document_file_test
