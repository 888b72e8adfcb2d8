#pragma once
// What the website template commands need without a window: the
// configuration that names the site's working folder and, when it wants
// one, the registration address; the file names each command derives from
// the document's title; the page pictures; the web pages filled from their
// templates; and the one registration request.
//
// The configuration is the INI file "WebsiteExport.ini" in the user's
// configuration folder:
//   [wwwfolder]
//   SiteFolder=/path/of/the/site/working/folder
//   [registration]
//   Address=https://host/www/reg/admin_add_share_item.php
// Without the file the folder is empty, so the files go under the current
// folder; without an address (or with one that is no plain web address)
// no request is ever made.
#include <filesystem>
#include <string>

class DGPage;

namespace WebsiteExport {

struct Settings {
  std::filesystem::path siteFolder;
  std::string registrationAddress;  // empty: no registration request
};

std::filesystem::path SettingsFile();
// The file's settings; empty ones when it is missing or unreadable. An
// address that is not an "http" or "https" address of printable characters
// without blanks is dropped.
Settings ReadSettings(const std::filesystem::path& file);

// The names the commands give their files, from the title without its
// extension: the template export removes the blanks; the example exports
// turn them into "-"; the shared template exports first remove "-", "%",
// "(" and ")", then turn blanks into "-". All in lower case.
std::wstring TemplateName(const std::wstring& title);
std::wstring ExampleName(const std::wstring& title);
std::wstring SharedTemplateName(const std::wstring& title);
std::wstring LowerCase(const std::wstring& text);

// The active page on its background colour at its own size, scaled to the
// width (the height in proportion) and written as PNG, or as JPEG when the
// format is "JPEG" in any case. False when nothing was written.
bool SavePageThumbnail(DGPage& page, int width, const std::filesystem::path& path, const std::wstring& format);

// Writes the page of a template: its UTF-8 text with every "YYVYY"
// replaced by the title, every "xxvxx" by the lower-case title and every
// "xxxx" by the name, into the file whose name is the template's with
// "xxxxmaker" and "xxxxstudio" turned into "xxxx" and then "xxxx" into the
// name, beside the template. False, and nothing written, when the
// template cannot be read or the page cannot be written.
bool FillWebPageTemplate(const std::filesystem::path& templatePath, const std::wstring& title,
                         const std::wstring& lowerTitle, const std::wstring& name);

// What the registration request tells the site of a shared template.
struct Registration {
  std::wstring title;
  std::wstring name;  // the shared template name of its files
  std::wstring category;
  std::wstring subCategory;
};
// The request's address: the registration address with the fields as its
// query, each value percent-encoded (without "#"), so that no typed text
// can add or change a field.
std::string RegistrationUrl(const std::string& address, const Registration& registration);
// Sends the request and reads at most 1,024 bytes of the answer; the site's
// answer and any failure are of no further use to the command.
void SendRegistration(const std::string& url);

}  // namespace WebsiteExport
