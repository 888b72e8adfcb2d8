#pragma once
// The vector text dialog's values, apart from any window: the sizes its
// list offers and accepts and the font style of its boxes. The shape
// itself is made by VectorTextEdit.
#include <array>
#include <string>

namespace VectorText {

// The size list's entries, and the size and entry the dialog opens with.
inline constexpr std::array<int, 20> kSizeEntries{6,  7,  8,  9,  10, 11, 12, 14, 16, 18,
                                                  20, 22, 24, 26, 28, 32, 36, 48, 72, 144};
inline constexpr int kStartSize = 24;
inline constexpr int kStartSizeEntry = 12;
// The sizes a typed or chosen entry may give.
inline constexpr int kLeastSize = 1;
inline constexpr int kMostSize = 1638;
// The drawing layer's font style: 1 for bold, plus 2 for italic.
int StyleOf(bool bold, bool italic);
// The size a list entry's text gives; none for an empty text, anything but
// digits, or a size outside 1 to 1638.
bool ReadSize(const std::wstring& text, int& size);

}  // namespace VectorText
