// Texts placed into the program's HTML pages show as they are.
#include <gtest/gtest.h>

#include "app/shell/HtmlText.h"

namespace {

TEST(HtmlTextTest, MarkupCharactersBecomeEntitiesAndOthersStay) {
  const struct {
    const wchar_t* text;
    const wchar_t* escaped;
  } cases[] = {
      {L"", L""},
      {L"plain Größe 名前", L"plain Größe 名前"},
      {L"<script>&\"'", L"&lt;script&gt;&amp;&quot;'"},
      {L"&amp;", L"&amp;amp;"},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
}

}  // namespace
