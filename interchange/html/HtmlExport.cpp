/*
 * Builds each HTML page in memory as a TinyXML tree and writes it in one go, with a PNG picture
 * for every document page. ExportDocumentToHtml drives the rest: the frameset, the folder, the
 * navigation page and then the pages in order, ending at the first failure. The root of each tree
 * is a local element that owns what is linked below it, so the tree goes when its writer returns.
 * The page file names in frames, links, image maps and on disk come from one helper, which keeps
 * them in step.
 */
#include "interchange/html/HtmlExport.h"

#include <tinyxml.h>

#include <memory>
#include <sstream>
#include <system_error>

#include "base/StringConversions.h"
#include "base/TinyXmlExtensions.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr unsigned kPictureFlags = 0x701C6;
constexpr Gdiplus::ARGB kPictureBackground = 0xFFFFFFFF;

// The text without the characters XML 1.0 cannot hold: control characters
// other than tab and line ends, lone surrogates and the two non-characters
// U+FFFE and U+FFFF.
std::string XmlText(const std::wstring& text) {
  std::wstring kept;
  kept.reserve(text.size());
  for (const wchar_t c : text) {
    const auto code = static_cast<unsigned long>(c);
    const bool control = code < 0x20 && c != L'\t' && c != L'\n' && c != L'\r';
    // Surrogates go whether paired or not. This rests on wchar_t holding a whole code point, as on
    // Linux; in 16-bit units a character above U+FFFF would be lost. Markup characters stay, since
    // TinyXML escapes them when printing.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (!control && !surrogate && code != 0xFFFE && code != 0xFFFF) kept += c;
  }
  return WCSToUTF8(kept);
}

std::string PageFile(int index, const char* extension) { return "page_" + std::to_string(index + 1) + extension; }

// The parent takes ownership of the new element, so the pointer returned is only good while the
// tree lives and must not be deleted.
TiXmlElement* Append(TiXmlNode& parent, const char* name) {
  return parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

void AppendText(TiXmlElement& element, const std::string& text) { element.LinkEndChild(new TiXmlText(text)); }

// The page printed with indentation, the process's printing switch left
// as it was for the other writers.
bool SaveHtml(const TiXmlElement& html, const std::filesystem::path& path) {
  // The switch is put back before the file is written, so a failed write cannot leave it changed.
  const bool oneLine = TinyXml::NoReturn();
  TinyXml::SetNoReturn(false);
  const std::string text = TinyXml::Print(html);
  TinyXml::SetNoReturn(oneLine);
  std::error_code error;
  return Platform::ReplaceFileContent(path, text, error);
}

// Numbers as a stream prints a float by default: 12.5, 30, 112.5.
std::string Coordinates(const Gdiplus::RectF& box) {
  std::ostringstream out;
  // The classic locale keeps the decimal sign a point; a decimal comma would run into the commas
  // between the numbers. A box at 10,20 of 102.5 by 10 gives "10,20,112.5,30": left, top, right,
  // bottom, not width and height.
  out.imbue(std::locale::classic());
  out << box.X << ',' << box.Y << ',' << box.X + box.Width << ',' << box.Y + box.Height;
  return out.str();
}

// A link inside the document goes to the page named before its "?"; a
// page no longer there gives the first page's document.
std::string LinkTarget(const DGHyperLink& link, DGDocument& document) {
  // An address outside the document wins over a page name. Among pages of the same name the first
  // one is the target.
  if (!link.Address.empty()) return XmlText(link.Address);
  const std::wstring pageName = link.GetLinkedPageName();
  for (int k = 0; k < document.GetPagesCount(); ++k)
    if (DGPage* page = document.GetPageByIndex(k); page && page->GetName() == pageName) return PageFile(k, ".htm");
  return PageFile(0, ".htm");
}

void AppendAreas(TiXmlElement& map, DGPage& page, DGDocument& document) {
  DGLayer* layer = page.GetActiveLayer();
  if (!layer) return;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    // The outline goes into the map unscaled, so its units must be the pixels of the picture
    // SavePagePicture writes. An item with two links gets two areas with the same coordinates.
    const std::string coordinates = Coordinates(item->GetOutline());
    for (const DGHyperLink* link : item->GetHyperLinkSheet()) {
      TiXmlElement* area = Append(map, "area");
      area->SetAttribute("shape", "rect");
      area->SetAttribute("coords", coordinates);
      area->SetAttribute("href", LinkTarget(*link, document));
      area->SetAttribute("alt", XmlText(link->Description));
    }
  }
}

bool SavePagePicture(DGPage& page, const std::filesystem::path& file) {
  const std::unique_ptr<Gdiplus::Bitmap> picture(
      page.ToBitmap(Gdiplus::Color(kPictureBackground), 1.0f, 1.0f, kPictureFlags));
  if (!picture) return false;
  const std::string bytes = ImageUtil::SaveImageToBytes(picture.get(), "image/png");
  std::error_code error;
  // Empty bytes mean there is no PNG to write, and the test comes first so that an empty file does
  // not replace an earlier picture.
  return !bytes.empty() && Platform::ReplaceFileContent(file, bytes, error);
}

}  // namespace

// The title goes in as given, so callers pass document text through XmlText first.
void WriteHtmlHead(const std::string& title, TiXmlElement& html) {
  if (html.ValueStr() != "html") return;
  TiXmlElement* head = Append(html, "head");
  AppendText(*Append(*head, "title"), title);
  TiXmlElement* meta = Append(*head, "meta");
  meta->SetAttribute("http-equiv", "Content-Type");
  meta->SetAttribute("content", "text/html");
  meta->SetAttribute("charset", "utf-8");
}

bool WriteHtmlFrameset(const std::filesystem::path& path, const std::string& folderName, const std::string& title) {
  TiXmlElement html("html");
  WriteHtmlHead(title, html);
  TiXmlElement* frameset = Append(html, "frameset");
  frameset->SetAttribute("cols", "200,*");
  TiXmlElement* nav = Append(*frameset, "frame");
  nav->SetAttribute("name", "nav");
  nav->SetAttribute("src", folderName + "/nav.htm");
  TiXmlElement* content = Append(*frameset, "frame");
  // The navigation links name this frame as their target; renaming it here alone would make them
  // open elsewhere.
  content->SetAttribute("name", "content");
  content->SetAttribute("src", folderName + "/" + PageFile(0, ".htm"));
  AppendText(*Append(*frameset, "noframes"), "Your browser does not handle frames!");
  return SaveHtml(html, path);
}

bool WriteHtmlNavPage(const std::filesystem::path& path, DGDocument& document) {
  TiXmlElement html("html");
  WriteHtmlHead("Page Navigation", html);
  TiXmlElement* body = Append(html, "body");
  for (int n = 0; n < document.GetPagesCount(); ++n) {
    DGPage* page = document.GetPageByIndex(n);
    TiXmlElement* link = Append(*body, "a");
    link->SetAttribute("href", PageFile(n, ".htm"));
    link->SetAttribute("target", "content");
    // A missing page still gets its number, with nothing after it, so the numbers stay in step
    // with the page files.
    AppendText(*link, std::to_string(n + 1) + ". " + (page ? XmlText(page->GetName()) : std::string()));
    Append(*body, "br");
  }
  return SaveHtml(html, path);
}

bool WriteHtmlPage(int index, DGDocument& document, const std::filesystem::path& folder) {
  DGPage* page = index >= 0 && index < document.GetPagesCount() ? document.GetPageByIndex(index) : nullptr;
  if (!page) return false;
  TiXmlElement html("html");
  WriteHtmlHead(XmlText(page->GetName()), html);
  TiXmlElement* body = Append(html, "body");
  TiXmlElement* map = Append(*body, "map");
  map->SetAttribute("name", "DrawArea");
  AppendAreas(*map, *page, document);
  TiXmlElement* image = Append(*body, "img");
  image->SetAttribute("src", PageFile(index, ".png"));
  image->SetAttribute("alt", "");
  image->SetAttribute("usemap", "#DrawArea");
  image->SetAttribute("border", "0");
  // The picture is drawn only once the page is written; if the picture then fails, the page file
  // stays behind.
  return SaveHtml(html, folder / PageFile(index, ".htm")) && SavePagePicture(*page, folder / PageFile(index, ".png"));
}

bool ExportDocumentToHtml(const std::wstring& path, DGDocument* document) {
  if (!document) return false;
  const std::filesystem::path target = Platform::PathFromWide(path);
  const std::string name = target.stem().string();
  const std::string folderName = name + ".files";
  // The frameset goes first, so a target that cannot be written fails before the folder is made.
  if (!WriteHtmlFrameset(target, folderName, XmlText(Platform::WideFromPath(target.stem())))) return false;
  const std::filesystem::path folder = target.parent_path() / folderName;
  std::error_code error;
  // The error is not looked at: success is judged by the writes into the folder. An existing
  // folder is kept with its files, so after a shorter export page_3.htm of a longer one remains.
  std::filesystem::create_directories(folder, error);
  if (!WriteHtmlNavPage(folder / "nav.htm", *document)) return false;
  for (int n = 0; n < document->GetPagesCount(); ++n)
    if (!WriteHtmlPage(n, *document, folder)) return false;
  return true;
}
