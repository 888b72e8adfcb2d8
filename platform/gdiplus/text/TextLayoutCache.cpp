/*
 * Hands out finished text layouts and pango contexts from a per-thread store, so a lookup takes no
 * lock. Get turns its arguments into a byte string, returns the stored layout on a match, and
 * otherwise lays the text out and stores it, dropping the least recently used entry past
 * kCapacity. Both public functions call Refresh first, which empties the store when the font
 * generation has moved, so nothing made on older fonts is found afterwards.
 */
#include "platform/gdiplus/text/TextLayoutCache.h"

#include <list>
#include <string>
#include <unordered_map>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextLayout.h"

namespace Gdiplus::TextLayoutCache {

namespace {

template <typename T>
void Append(std::string& key, const T& value) {
  // Copies raw bytes, so T must hold its data in place, without pointers or padding; an array goes
  // in whole.
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string MakeKey(std::wstring_view text, const Font& font, REAL emSize, const StringFormat& format, SizeF box,
                    bool smooth) {
  std::string key;
  // Twelve INTs and four REALs take 64 bytes and a wchar_t at most 4; tab stops can still make the
  // string grow.
  key.reserve(64 + 4 * (text.size() + font.FaceName().size()));
  // The counts keep the variable parts apart: without them face "ab" with text "c" would give the
  // same bytes as face "a" with text "bc".
  const INT fields[] = {font.GetStyle(),
                        static_cast<INT>(font.Encoding()),
                        format.GetFormatFlags(),
                        format.GetAlignment(),
                        format.GetLineAlignment(),
                        format.GetTrimming(),
                        format.GetHotkeyPrefix(),
                        static_cast<INT>(format.Padded()),
                        format.GetTabStopCount(),
                        static_cast<INT>(text.size()),
                        static_cast<INT>(font.FaceName().size()),
                        static_cast<INT>(smooth)};
  Append(key, fields);
  const REAL sizes[] = {emSize, box.Width, box.Height, format.FirstTabOffset()};
  Append(key, sizes);
  for (REAL stop : format.TabStops()) Append(key, stop);
  key.append(reinterpret_cast<const char*>(font.FaceName().data()), font.FaceName().size() * sizeof(wchar_t));
  key.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  return key;
}

struct Cache {
  using Entry = std::pair<std::string, std::shared_ptr<const TextLayout>>;
  std::list<Entry> order;  // most recent first
  // The keys are views of the strings in `order`, whose nodes stay put when entries are added,
  // moved or removed.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
  GObjectPtr<PangoContext> contexts[2][2];  // by direction, then smoothing
  unsigned generation = 0;

  void DropContexts() {
    for (auto& byDirection : contexts)
      for (auto& context : byDirection) context.reset();
  }
  // Everything made on an older font configuration goes.
  void Refresh() {
    const unsigned current = FontSystem::Instance().Generation();
    if (current == generation) return;
    index.clear();
    order.clear();
    DropContexts();
    generation = current;
  }
};

thread_local Cache t_cache;

}  // namespace

PangoContext* Context(bool rightToLeft, bool smooth) {
  t_cache.Refresh();
  GObjectPtr<PangoContext>& context = t_cache.contexts[rightToLeft ? 1 : 0][smooth ? 1 : 0];
  if (!context) {
    context.reset(NewTextContext(smooth));
    pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  }
  // The cache keeps ownership; the pointer is good until a Refresh on this thread finds a new
  // generation.
  return context.get();
}

std::shared_ptr<const TextLayout> Get(std::wstring_view text, const Font& font, REAL emSize, const StringFormat& format,
                                      SizeF box, bool smooth) {
  Cache& cache = t_cache;
  cache.Refresh();
  std::string key = MakeKey(text, font, emSize, format, box, smooth);
  if (const auto found = cache.index.find(key); found != cache.index.end()) {
    // Splicing relinks the node without copying it, so the iterator and the view in the index stay
    // valid.
    cache.order.splice(cache.order.begin(), cache.order, found->second);
    return found->second->second;
  }
  auto layout = std::make_shared<const TextLayout>(text, font, emSize, format, box, smooth);
  cache.order.emplace_front(std::move(key), layout);
  cache.index.emplace(cache.order.front().first, cache.order.begin());
  if (cache.order.size() > kCapacity) {
    // The index entry must go first, as its key views the string that pop_back destroys. Callers
    // still holding the layout keep it alive.
    cache.index.erase(cache.order.back().first);
    cache.order.pop_back();
  }
  return layout;
}

}  // namespace Gdiplus::TextLayoutCache
