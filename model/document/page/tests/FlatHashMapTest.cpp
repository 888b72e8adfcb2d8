#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>

#include "model/document/page/FlatHashMap.h"

namespace {

// Runs a long random mix of stores, overwrites and removals over a small
// key range, so that probe runs collide, wrap past the end of the table and
// lose entries from their middle, and checks every key against a node-based
// map after each step.
template <class Key, class Hash = std::hash<Key>>
::testing::AssertionResult AgreesWithNodeMap(Key (*keyOf)(unsigned), unsigned keyRange, int steps) {
  FlatHashMap<Key, int, Hash> flat;
  std::unordered_map<Key, int, Hash> reference;
  std::mt19937 random(7);
  for (int step = 0; step < steps; ++step) {
    const Key key = keyOf(static_cast<unsigned>(random() % keyRange));
    if (random() % 3 == 0) {
      if (flat.Erase(key) != (reference.erase(key) == 1))
        return ::testing::AssertionFailure() << "erase disagrees at step " << step;
    } else {
      flat.Set(key, step);
      reference[key] = step;
    }
    if (flat.Size() != reference.size()) return ::testing::AssertionFailure() << "size differs at step " << step;
    for (unsigned k = 0; k < keyRange; ++k) {
      const auto expected = reference.find(keyOf(k));
      const int* found = flat.Find(keyOf(k));
      if ((found == nullptr) != (expected == reference.end()) || (found && *found != expected->second))
        return ::testing::AssertionFailure() << "key " << k << " differs at step " << step;
    }
  }
  return ::testing::AssertionSuccess();
}

unsigned long IdKey(unsigned k) { return k; }
// IDs at the same place of their blocks, so that only the blocks' mix
// spreads them.
unsigned long BlockAlignedIdKey(unsigned k) { return 8ul * k; }
// Two runs of IDs far apart, as a page holds the IDs read from its file
// next to the ones it hands out itself.
unsigned long TwoRunsIdKey(unsigned k) { return k % 2 ? 100 + k : 4000000000ul + k; }
// Spaced like heap objects: the low bits of every key are zero.
const void* PointerKey(unsigned k) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(k + 1) * 64); }

// A pointer with one of a few others, as a route search files a vertex
// with the vertex it was reached from.
using PointerPair = std::pair<const void*, const void*>;
struct PointerPairHash {
  size_t operator()(const PointerPair& pair) const {
    return std::hash<const void*>{}(pair.first) * 31 + std::hash<const void*>{}(pair.second);
  }
};
PointerPair PointerPairKey(unsigned k) { return {PointerKey(k / 4), PointerKey(k % 4)}; }

TEST(FlatHashMapTest, IntegerKeysBehaveLikeANodeMap) {
  for (unsigned range : {3u, 20u, 200u}) EXPECT_TRUE(AgreesWithNodeMap<unsigned long>(IdKey, range, 3000)) << range;
}

TEST(FlatHashMapTest, PatternedIntegerKeysBehaveLikeANodeMap) {
  EXPECT_TRUE(AgreesWithNodeMap<unsigned long>(BlockAlignedIdKey, 200, 3000));
  EXPECT_TRUE(AgreesWithNodeMap<unsigned long>(TwoRunsIdKey, 200, 3000));
}

TEST(FlatHashMapTest, AlignedPointerKeysBehaveLikeANodeMap) {
  EXPECT_TRUE(AgreesWithNodeMap<const void*>(PointerKey, 200, 3000));
}

TEST(FlatHashMapTest, KeysWithAHashOfTheirOwnBehaveLikeANodeMap) {
  EXPECT_TRUE((AgreesWithNodeMap<PointerPair, PointerPairHash>(PointerPairKey, 200, 3000)));
}

TEST(FlatHashMapTest, ReserveAndSwapKeepTheEntries) {
  FlatHashMap<unsigned long, int> map;
  for (unsigned long id = 100; id < 140; ++id) map.Set(id, static_cast<int>(id));
  map.Reserve(1000);
  FlatHashMap<unsigned long, int> other;
  other.Swap(map);
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.Find(100), nullptr);
  ASSERT_EQ(other.Size(), 40u);
  for (unsigned long id = 100; id < 140; ++id) ASSERT_NE(other.Find(id), nullptr) << id;
  EXPECT_EQ(*other.Find(139), 139);
  EXPECT_FALSE(other.Erase(99));
}

}  // namespace
