/*
 * Maps an interface language and a topic name to paths under the help folder. A table holds the
 * folder names per language, with a default row for the rest; TopicsFolder and IndexPage each read
 * one column of the row found, and TopicPage appends the topic once IsPageName has accepted it.
 * The paths are only put together, without a look at whether the page exists.
 */
#include "app/frame/HelpPages.h"

#include <wx/string.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/HtmlText.h"
#include "model/core/TextIds.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace fs = std::filesystem;

namespace {

struct LanguageFolders {
  std::string_view language;
  const char* topics;
  const char* index;
};
constexpr LanguageFolders kLanguageFolders[] = {
    {"cn", "ContextHelp_cn", "ContextHelp_cn"},
    {"jp", "ContextHelp_jp", "ContextHelp_jp"},
    {"fr", "ContextHelp", "ContextHelp_fr"},
};
constexpr LanguageFolders kDefaultFolders = {"", "ContextHelp", "ContextHelp"};

// The whole code is compared, so "FR" finds the French row but "fr-CA" gets the default. The
// reference is to a constant and stays valid.
const LanguageFolders& FoldersOf(std::wstring_view language) {
  const std::string code = Platform::WideToUtf8(language);
  for (const LanguageFolders& folders : kLanguageFolders)
    if (Platform::EqualsIgnoringAsciiCase(code, folders.language)) return folders;
  return kDefaultFolders;
}

fs::path HelpFolder() { return Platform::ProgramFolder() / "help"; }

}  // namespace

namespace HelpPages {

fs::path TopicsFolder(std::wstring_view language) { return HelpFolder() / FoldersOf(language).topics; }

fs::path IndexPage(std::wstring_view language) { return HelpFolder() / FoldersOf(language).index / "index.htm"; }

// A folder part makes the path differ from its last component: "a/b.htm" against "b.htm". The
// names "." and ".." equal their own last component and so are refused one by one.
bool IsPageName(std::wstring_view name) {
  const fs::path path = Platform::PathFromWide(name);
  return !name.empty() && path == path.filename() && path != "." && path != "..";
}

std::optional<fs::path> TopicPage(std::wstring_view language, std::wstring_view topic) {
  // Topics come from the program's own commands, yet a name with a folder
  // part would show any file of the disk; only plain names are pages.
  if (!IsPageName(topic)) return std::nullopt;
  return TopicsFolder(language) / Platform::PathFromWide(topic);
}

std::wstring MissingTopicPage(std::wstring_view topic) {
  const wxString title = LoadResString(TextIds::Shell::kHelpTopicMissingTitle);
  // The topic is escaped because it lands inside markup.
  const wxString text = FormatResString(TextIds::Shell::kHelpTopicMissing, {HtmlEscaped(topic)});
  return (wxString("<html><head><title>") + title + "</title></head><body><h3>" + title + "</h3><p>" + text +
          "</p></body></html>")
      .ToStdWstring();
}

}  // namespace HelpPages
