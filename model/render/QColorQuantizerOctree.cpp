// The octree method of the quantizer: insertion with interleaved reduction,
// then the palette and the mapping of every pixel to its leaf.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/render/QColorQuantizer.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Bitmap;
using Gdiplus::BitmapData;

namespace {

constexpr int kRootLevel = 7;

struct OctreeNode {
  bool leaf = false;
  int level = 0;       // the bit of each channel that chooses among the children
  unsigned count = 0;  // pixels below; a leaf's palette index once the palette is made
  std::array<std::unique_ptr<OctreeNode>, 8> children;
  // A leaf's colour sums.
  uint64_t red = 0, green = 0, blue = 0;
  // The list of reducible (internal) nodes.
  OctreeNode* next = nullptr;
  OctreeNode* prev = nullptr;
};

int ChildIndex(int level, uint8_t r, uint8_t g, uint8_t b) {
  return 4 * ((r >> level) & 1) + 2 * ((g >> level) & 1) + ((b >> level) & 1);
}

class Octree {
 public:
  Octree() {
    m_root.level = kRootLevel;
    Link(&m_head, &m_root);
  }
  Octree(const Octree&) = delete;
  Octree& operator=(const Octree&) = delete;

  void Insert(uint8_t r, uint8_t g, uint8_t b) {
    OctreeNode* node = &m_root;
    for (;;) {
      ++node->count;
      if (node->leaf) break;
      MoveForward(node);
      std::unique_ptr<OctreeNode>& child = node->children[ChildIndex(node->level, r, g, b)];
      if (!child) child = MakeChild(node->level - 1);
      node = child.get();
    }
    node->red += r;
    node->green += g;
    node->blue += b;
  }

  // Folds the node with the lowest level and, within it, the fewest pixels
  // into a leaf; false when only the root is left to fold.
  bool ReduceOnce() {
    OctreeNode* first = m_head.next;
    if (!first || !first->next) return false;
    Unlink(first);
    for (std::unique_ptr<OctreeNode>& child : first->children) {
      if (!child) continue;
      first->red += child->red;
      first->green += child->green;
      first->blue += child->blue;
      child.reset();
      --m_leaves;
    }
    first->leaf = true;
    ++m_leaves;
    return true;
  }

  unsigned Leaves() const { return m_leaves; }

  // Numbers the leaves depth first, children in index order, and gives
  // each the average colour of its pixels.
  std::vector<Gdiplus::ARGB> MakePalette() {
    std::vector<Gdiplus::ARGB> palette;
    palette.reserve(m_leaves);
    Number(m_root, palette);
    return palette;
  }

  uint8_t IndexOf(uint8_t r, uint8_t g, uint8_t b) const {
    const OctreeNode* node = &m_root;
    while (!node->leaf) {
      const OctreeNode* child = node->children[ChildIndex(node->level, r, g, b)].get();
      if (!child) return 0;
      node = child;
    }
    return static_cast<uint8_t>(node->count);
  }

 private:
  std::unique_ptr<OctreeNode> MakeChild(int level) {
    auto child = std::make_unique<OctreeNode>();
    child->level = level;
    if (level == 0) {
      child->leaf = true;
      ++m_leaves;
    } else {
      Link(&m_head, child.get());
      MoveForward(child.get());
    }
    return child;
  }

  static void Link(OctreeNode* after, OctreeNode* node) {
    node->prev = after;
    node->next = after->next;
    if (after->next) after->next->prev = node;
    after->next = node;
  }

  static void Unlink(OctreeNode* node) {
    node->prev->next = node->next;
    if (node->next) node->next->prev = node->prev;
    node->next = node->prev = nullptr;
  }

  // Keeps the list sorted by level, then by pixel count, both ascending.
  static void MoveForward(OctreeNode* node) {
    OctreeNode* after = node;
    while (after->next && (after->next->level < node->level ||
                           (after->next->level == node->level && after->next->count <= node->count)))
      after = after->next;
    if (after == node) return;
    Unlink(node);
    Link(after, node);
  }

  static void Number(OctreeNode& node, std::vector<Gdiplus::ARGB>& palette) {
    if (node.leaf) {
      const uint64_t n = node.count;
      palette.push_back(
          Gdiplus::Color::MakeARGB(255, uint8_t(node.red / n), uint8_t(node.green / n), uint8_t(node.blue / n)));
      node.count = static_cast<unsigned>(palette.size() - 1);
      return;
    }
    for (std::unique_ptr<OctreeNode>& child : node.children)
      if (child) Number(*child, palette);
  }

  OctreeNode m_head;
  OctreeNode m_root;
  unsigned m_leaves = 0;
};

}  // namespace

bool QColorQuantizer::QuantizeOctree(Bitmap& source, Bitmap& target, unsigned colors) {
  if (colors < kMinColors || colors > kMaxColors) return false;
  BitmapData from;
  if (source.LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &from) != Gdiplus::Ok)
    return false;
  auto row = [&from](unsigned y) { return static_cast<const uint8_t*>(from.Scan0) + ptrdiff_t(y) * from.Stride; };
  Octree tree;
  bool stopped = false;
  for (unsigned y = 0; y < from.Height && !stopped; ++y) {
    const uint8_t* in = row(y);
    for (unsigned x = 0; x < from.Width && !stopped; ++x, in += 3) {
      tree.Insert(in[2], in[1], in[0]);
      while (tree.Leaves() > colors && !IsStopped() && tree.ReduceOnce()) {
      }
      stopped = IsStopped();
    }
  }
  BitmapData to;
  if (!stopped) SetPalette(target, tree.MakePalette(), Gdiplus::PaletteFlagsHasAlpha);
  if (stopped ||
      target.LockBits(nullptr, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat8bppIndexed, &to) != Gdiplus::Ok) {
    source.UnlockBits(&from);
    return false;
  }
  for (unsigned y = 0; y < from.Height && !IsStopped(); ++y) {
    const uint8_t* in = row(y);
    auto* out = static_cast<uint8_t*>(to.Scan0) + ptrdiff_t(y) * to.Stride;
    for (unsigned x = 0; x < from.Width; ++x, in += 3) out[x] = tree.IndexOf(in[2], in[1], in[0]);
  }
  target.UnlockBits(&to);
  source.UnlockBits(&from);
  return !IsStopped();
}
