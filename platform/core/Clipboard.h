#pragma once
// The system clipboard as the model reaches it: the data of each format as
// bytes. The program implements it over its toolkit's clipboard, tests
// with a map; the model reaches it through its view's host.
//
// The formats keep the numbers they have on Windows. What each carries is
// fixed here, so that the toolkit side converts at its own boundary:
//   kText             text in the ANSI code page (Windows-1252);
//   kUnicodeText      UTF-8 text;
//   kBitmap, kDib     a packed device-independent bitmap (info header,
//                     colour table or masks, rows bottom-up), since there
//                     are no device bitmaps to hand around;
//   kEnhancedMetafile the bytes of an EMF file;
//   registered formats (RegisterFormat) the bytes their users put there.
#include <map>
#include <optional>
#include <string>

namespace Platform {

class Clipboard {
 public:
  static constexpr unsigned kText = 1;
  static constexpr unsigned kBitmap = 2;
  static constexpr unsigned kMetafilePicture = 3;
  static constexpr unsigned kDib = 8;
  static constexpr unsigned kUnicodeText = 13;
  static constexpr unsigned kEnhancedMetafile = 14;

  // Format number -> data.
  using Content = std::map<unsigned, std::string>;

  virtual ~Clipboard() = default;
  // The number of a format known by its name, the same for the same name
  // while the program runs; 0 when no format can be registered.
  virtual unsigned RegisterFormat(const std::string& name) = 0;
  // Whether the clipboard can be read now (another program may hold it).
  virtual bool CanOpen() const = 0;
  // Whether the clipboard holds data of the format.
  virtual bool IsAvailable(unsigned format) const = 0;
  // The data of the format; none when the clipboard cannot be read or does
  // not hold that format.
  virtual std::optional<std::string> GetData(unsigned format) const = 0;
  // Replaces everything the clipboard holds; false when it cannot be
  // written.
  virtual bool SetContent(Content content) = 0;
};

}  // namespace Platform
