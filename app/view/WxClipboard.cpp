#include "app/view/WxClipboard.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include <memory>
#include <vector>

#include "model/render/emf/EmfDib.h"
#include "platform/core/AnsiCodePage.h"

namespace {

// Registered formats take numbers from here on, as on the system the
// formats were first defined for.
constexpr unsigned kFirstRegistered = 0xC000;
// The names of the desktop for the formats that have one.
constexpr const char* kRichTextName = "Rich Text Format";
constexpr const char* kRichTextMime = "text/rtf";
constexpr const char* kMetafileMime = "image/emf";
// The toolkit writes a bitmap as a BMP file, which is a packed bitmap
// behind a header of this size.
constexpr size_t kBmpFileHeader = 14;

// Registered names by number, the same for the whole run.
std::vector<std::string>& RegisteredNames() {
  static std::vector<std::string> names;
  return names;
}

// Holds the clipboard open for a scope.
class OpenClipboard {
 public:
  OpenClipboard() : m_open(wxTheClipboard->Open()) {}
  ~OpenClipboard() {
    if (m_open) wxTheClipboard->Close();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  explicit operator bool() const { return m_open; }

 private:
  bool m_open;
};

// The packed bitmap as a picture; an invalid one for bytes that are none.
wxBitmap DibToBitmap(const std::string& dib) {
  const auto image = Emf::DecodePackedDib({reinterpret_cast<const Gdiplus::BYTE*>(dib.data()), dib.size()},
                                          {.MonoColors = {}, .KeepAlpha = true});
  if (!image || image->Width <= 0 || image->Height <= 0) return {};
  wxImage picture(image->Width, image->Height);
  picture.InitAlpha();
  for (int y = 0; y < image->Height; ++y)
    for (int x = 0; x < image->Width; ++x) {
      const uint32_t argb =
          image->Pixels[static_cast<size_t>(y) * static_cast<size_t>(image->Width) + static_cast<size_t>(x)];
      picture.SetRGB(x, y, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
      picture.SetAlpha(x, y, argb >> 24);
    }
  return wxBitmap(picture);
}

// The picture as a packed bitmap; empty when it cannot be written.
std::string BitmapToDib(const wxBitmap& bitmap) {
  wxMemoryOutputStream stream;
  if (!bitmap.IsOk() || !bitmap.ConvertToImage().SaveFile(stream, wxBITMAP_TYPE_BMP)) return {};
  std::string file(stream.GetSize(), '\0');
  stream.CopyTo(file.data(), file.size());
  return file.size() > kBmpFileHeader ? file.substr(kBmpFileHeader) : std::string();
}

std::unique_ptr<wxDataObjectSimple> DataObjectFor(unsigned format) {
  switch (format) {
    case Platform::Clipboard::kText:
    case Platform::Clipboard::kUnicodeText:
      return std::make_unique<wxTextDataObject>();
    case Platform::Clipboard::kBitmap:
    case Platform::Clipboard::kDib:
      return std::make_unique<wxBitmapDataObject>();
    default: {
      const std::optional<wxDataFormat> toolkit = WxClipboard::ToolkitFormat(format);
      if (!toolkit) return nullptr;
      return std::make_unique<wxCustomDataObject>(*toolkit);
    }
  }
}

// The model's bytes of what the toolkit's object holds.
std::string BytesOf(unsigned format, const wxDataObjectSimple& object) {
  switch (format) {
    case Platform::Clipboard::kText:
      return Platform::WideToAnsi(static_cast<const wxTextDataObject&>(object).GetText().ToStdWstring());
    case Platform::Clipboard::kUnicodeText:
      return static_cast<const wxTextDataObject&>(object).GetText().utf8_string();
    case Platform::Clipboard::kBitmap:
    case Platform::Clipboard::kDib:
      return BitmapToDib(static_cast<const wxBitmapDataObject&>(object).GetBitmap());
    default: {
      const auto& custom = static_cast<const wxCustomDataObject&>(object);
      return {static_cast<const char*>(custom.GetData()), custom.GetSize()};
    }
  }
}

}  // namespace

// The desktop hands bitmaps around as PNG files, which the toolkit
// writes and reads only with its PNG handler.
WxClipboard::WxClipboard() {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
}

std::optional<wxDataFormat> WxClipboard::ToolkitFormat(unsigned format) {
  switch (format) {
    case kText:
    case kUnicodeText:
      return wxDataFormat(wxDF_UNICODETEXT);
    case kBitmap:
    case kDib:
      return wxDataFormat(wxDF_BITMAP);
    case kEnhancedMetafile:
      return wxDataFormat(kMetafileMime);
    default:
      break;
  }
  const std::vector<std::string>& names = RegisteredNames();
  if (format < kFirstRegistered || format - kFirstRegistered >= names.size()) return std::nullopt;
  const std::string& name = names[format - kFirstRegistered];
  return wxDataFormat(name == kRichTextName ? kRichTextMime : name);
}

unsigned WxClipboard::RegisterFormat(const std::string& name) {
  if (name.empty()) return 0;
  std::vector<std::string>& names = RegisteredNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return kFirstRegistered + static_cast<unsigned>(i);
  names.push_back(name);
  return kFirstRegistered + static_cast<unsigned>(names.size() - 1);
}

bool WxClipboard::CanOpen() const { return static_cast<bool>(OpenClipboard()); }

bool WxClipboard::IsAvailable(unsigned format) const {
  const std::optional<wxDataFormat> toolkit = ToolkitFormat(format);
  if (!toolkit) return false;
  const OpenClipboard open;
  return open && wxTheClipboard->IsSupported(*toolkit);
}

std::optional<std::string> WxClipboard::GetData(unsigned format) const {
  std::unique_ptr<wxDataObjectSimple> object = DataObjectFor(format);
  const OpenClipboard open;
  if (!object || !open || !wxTheClipboard->IsSupported(object->GetFormat()) || !wxTheClipboard->GetData(*object))
    return std::nullopt;
  return BytesOf(format, *object);
}

bool WxClipboard::SetContent(Content content) {
  auto all = std::make_unique<wxDataObjectComposite>();
  // The desktop has one text and one bitmap format: the Unicode text and
  // the device-independent bitmap speak for their older forms.
  if (content.count(kUnicodeText)) content.erase(kText);
  if (content.count(kDib)) content.erase(kBitmap);
  for (const auto& [format, bytes] : content) {
    if (format == kText || format == kUnicodeText) {
      all->Add(new wxTextDataObject(format == kText ? wxString(Platform::AnsiToWide(bytes))
                                                    : wxString::FromUTF8(bytes.data(), bytes.size())));
    } else if (format == kDib || format == kBitmap) {
      const wxBitmap bitmap = DibToBitmap(bytes);
      if (bitmap.IsOk()) all->Add(new wxBitmapDataObject(bitmap));
    } else if (const std::optional<wxDataFormat> toolkit = ToolkitFormat(format); toolkit && !bytes.empty()) {
      // The desktop cannot hand over data of no bytes: such a format is
      // left out, as if it were not there.
      auto* custom = new wxCustomDataObject(*toolkit);
      custom->SetData(bytes.size(), bytes.data());
      all->Add(custom);
    }
  }
  const OpenClipboard open;
  if (!open) return false;
  if (all->GetFormatCount() == 0) {
    wxTheClipboard->Clear();
    return true;
  }
  return wxTheClipboard->SetData(all.release());
}
