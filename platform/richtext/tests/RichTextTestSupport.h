#pragma once
// What the rich-text tests share: reading RTF into a fresh document and
// building formats in one expression.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/gdiplus/text/FontSystem.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfReader.h"

namespace RichText::Testing {

inline RichTextDocument ReadDocument(std::string_view rtf) {
  RichTextDocument document;
  RtfReader(DefaultCharFormat(), DefaultParaFormat()).Read(rtf, document);
  return document;
}

inline std::string FixtureBytes(const std::string& name) {
  std::ifstream file(std::string(QUILLO_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A change of the masked attributes only.
inline CHARFORMAT2W Change(uint32_t mask, uint32_t effects) {
  CHARFORMAT2W change;
  change.dwMask = mask;
  change.dwEffects = effects;
  return change;
}

// Layout tests measure over the drawing layer's pinned fonts, so that sizes
// are the same on every machine that ran setup.
class PinnedFontsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
};

}  // namespace RichText::Testing
