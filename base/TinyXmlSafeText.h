#pragma once
// Text as TinyXML must be given it for the printed document to be
// well-formed: TinyXML escapes markup characters, but writes control
// characters as references XML 1.0 does not allow and copies malformed
// UTF-8 as it comes.
#include <string>
#include <string_view>

namespace TinyXml {

// The UTF-8 text with malformed sequences replaced by U+FFFD, the
// characters XML cannot hold (controls other than tab, line feed and
// carriage return; U+FFFE and U+FFFF) dropped.
std::string SafeText(std::string_view utf8);

}  // namespace TinyXml
