#pragma once
// One counted reference to a model object: taken when the holder is made
// from the object, given back when the holder lets go, so an object held out
// of the tree (by an undo step, an import on its way) lives exactly as long
// as its holders do. Copies take a reference of their own; moves hand it on.
// Adopt holds a reference someone else took (a caller handing one over).
#include <utility>
#include <vector>

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  explicit RefPtr(T* object) : m_object(object) {
    if (m_object) m_object->AddRef();
  }
  // Holds the reference the caller took and hands over, taking none itself.
  static RefPtr Adopt(T* object) {
    RefPtr holder;
    holder.m_object = object;
    return holder;
  }
  RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~RefPtr() {
    if (m_object) m_object->Release();
  }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  // Lets go of the object held and holds the one given instead.
  void reset(T* object = nullptr) { *this = RefPtr(object); }

 private:
  T* m_object = nullptr;
};

// The objects the holders hold, for calls that take plain pointers.
template <class T>
std::vector<T*> RawPointers(const std::vector<RefPtr<T>>& holders) {
  std::vector<T*> objects;
  objects.reserve(holders.size());
  for (const RefPtr<T>& holder : holders) objects.push_back(holder.get());
  return objects;
}
