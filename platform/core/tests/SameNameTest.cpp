// Names are compared in words that overlap at the end; every size class
// must agree with a byte-wise comparison wherever the two names differ, and
// no load may leave either name (each name here is a heap block of exactly
// its size, so the sanitizer build catches a load past its end).
#include "platform/core/SameName.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// A copy of `text` in a block of its own, exactly as long as the text.
std::unique_ptr<char[]> Block(std::string_view text) {
  auto block = std::make_unique<char[]>(text.size());
  std::memcpy(block.get(), text.data(), text.size());
  return block;
}

TEST(SameName, AgreesWithByteWiseEqualityAtEverySizeAndPosition) {
  constexpr std::string_view kText = "BeginArrowSizeEndArrowID";
  for (std::size_t size = 0; size <= kText.size(); ++size) {
    SCOPED_TRACE(size);
    const std::string_view name = kText.substr(0, size);
    const auto copy = Block(name);
    EXPECT_TRUE(SameName(name, std::string_view(copy.get(), size)));
    for (std::size_t at = 0; at < size; ++at) {
      SCOPED_TRACE(at);
      const auto changed = Block(name);
      changed[at] ^= 0x20;
      EXPECT_FALSE(SameName(name, std::string_view(changed.get(), size)));
      EXPECT_FALSE(SameName(std::string_view(changed.get(), size), name));
    }
  }
}

TEST(SameName, NamesOfOtherSizesDiffer) {
  const struct {
    std::string_view a, b;
  } cases[] = {{"", "X"}, {"X", "XY"}, {"Width", "Widths"}, {"LocPinX", "LocPinXY"}, {"TxtLocPinX", "LocPinX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_FALSE(SameName(c.a, c.b));
    EXPECT_FALSE(SameName(c.b, c.a));
  }
}

}  // namespace
