#pragma once
// Where the context help pane finds its pages: the "help" folder beside the
// program holds one folder of topics per interface language and an index
// page in each. French has an index of its own over the default topics.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace HelpPages {

// The folder of the topics for the interface language ("cn", "jp", ...,
// any case); the default folder for any other language.
std::filesystem::path TopicsFolder(std::wstring_view language);
// The index page for the interface language.
std::filesystem::path IndexPage(std::wstring_view language);
// Whether the name is a plain file name, which cannot reach outside the
// folder it is looked up in.
bool IsPageName(std::wstring_view name);
// The page of a topic, a plain file name such as "select.htm"; none for a
// name that would reach outside the topics folder.
std::optional<std::filesystem::path> TopicPage(std::wstring_view language, std::wstring_view topic);
// The stand-in page shown for a topic that has no page, naming the topic.
std::wstring MissingTopicPage(std::wstring_view topic);

}  // namespace HelpPages
