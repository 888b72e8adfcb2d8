#pragma once
// Random damage to a file's bytes, as the fuzz tests of readers and
// writers apply it to documents.
#include <random>
#include <string>

// One to eight changes: bytes overwritten or flipped, a stretch cut out or
// repeated, the end cut off.
inline std::string Damaged(std::string bytes, std::mt19937& random) {
  const int changes = std::uniform_int_distribution<int>(1, 8)(random);
  for (int i = 0; i < changes && !bytes.empty(); ++i) {
    const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
    const size_t length = std::min<size_t>(bytes.size() - at, std::uniform_int_distribution<size_t>(1, 64)(random));
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 0:
        bytes[at] = static_cast<char>(random());
        break;
      case 1:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
        break;
      case 2:
        bytes.erase(at, length);
        break;
      case 3:
        bytes.insert(at, bytes.substr(at, length));
        break;
      default:
        bytes.resize(at);
        break;
    }
  }
  return bytes;
}
