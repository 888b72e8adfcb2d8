#pragma once
// What the FTP save dialog keeps between uses, and its rules that need no
// window: the server, the remote path, the user name and the port, kept in
// "FtpInfo.cfg" of the user's configuration folder as four strings in the
// archive string form (0xFF, the UTF-16 tag 0xFFFE, a length, UTF-16LE
// characters). The password is never stored. The file types the dialog
// offers, the port a typed text gives and the remote name with its type's
// extension.
#include <filesystem>
#include <optional>
#include <string>

namespace FtpConnection {

struct Settings {
  std::wstring server;
  std::wstring remotePath;
  std::wstring user;
  std::wstring port = L"21";

  bool operator==(const Settings&) const = default;
};

// The upload types in the dialog's order: the document in its two forms,
// the web site, PDF, the active page's pictures and metafiles, and SVG.
enum FileType : int {
  kPackage = 0,
  kSingleFile,
  kHtml,
  kPdf,
  kBmp,
  kJpeg,
  kGif,
  kTiff,
  kPng,
  kWmf,
  kEmf,
  kSvg,
  kFileTypeCount
};
const wchar_t* Caption(int type);
// ".dgdx", ".dgx", ".html", ".pdf", ".bmp", ".jpg", ".gif", ".tif", ".png",
// ".wmf", ".emf", ".svg"; empty outside the table.
const wchar_t* Extension(int type);

// "FtpInfo.cfg" in the user's configuration folder.
std::filesystem::path DefaultFile();

// The settings the file holds; nothing when it is missing, larger than a
// few kilobytes, cut short, not in the archive string form or holding
// control characters. A port that is not one (see PortOfText) reads as "21".
std::optional<Settings> Read(const std::filesystem::path& file);
// Replaces the file (its folder made when missing); false when it cannot
// be written.
bool Write(const std::filesystem::path& file, const Settings& settings);

// The port of a text of decimal digits alone, blanks around allowed, from
// 1 to 65535; nothing for any other text.
std::optional<int> PortOfText(const std::wstring& text);

// The remote path with the type's extension appended when the path holds
// no "." at all ("/drop/plan" becomes "/drop/plan.pdf", "/old.files/plan"
// stays).
std::wstring WithExtension(const std::wstring& remotePath, int type);

}  // namespace FtpConnection
