// Where the root's start tag ends: past what comes before the root, past
// quoted '>' in attribute values, and nowhere while the tag is incomplete.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "base/XmlRootTag.h"

namespace {

TEST(XmlRootTag, TheStartTagEndsPastItsOwnCloser) {
  const struct {
    std::string_view text;
    std::string_view tag;  // the text up to the tag's end
  } cases[] = {
      {"<Page Name=\"A\">rest", "<Page Name=\"A\">"},
      {"<Page Name=\"A\"/>", "<Page Name=\"A\"/>"},
      {"\xEF\xBB\xBF  <Page>", "\xEF\xBB\xBF  <Page>"},
      {"<?xml version=\"1.0\"?>\n<!-- a > b --><Page a='>' b=\"x>\">",
       "<?xml version=\"1.0\"?>\n<!-- a > b --><Page a='>' b=\"x>\">"},
      {"<!DOCTYPE p [<!ENTITY e \"v>\">]><p name=\"&e;\">", "<!DOCTYPE p [<!ENTITY e \"v>\">]><p name=\"&e;\">"},
      {"<p\"q>", "<p\"q>"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlRootTag::End(c.text), std::optional<size_t>(c.tag.size())) << c.text;
}

TEST(XmlRootTag, AnIncompleteOrForeignStartHasNoEnd) {
  for (std::string_view text : {"", "<", "<Page Name=\"A>\"", "<?xml version=\"1.0\"", "<!-- open", "<!DOCTYPE p [>",
                                "plain words", "\xEF\xBB\xBF"})
    EXPECT_EQ(XmlRootTag::End(text), std::nullopt) << text;
}

}  // namespace
