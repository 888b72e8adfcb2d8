#pragma once
// An owning pointer that copies its object with the object's own Clone, so
// a class holding polymorphic parts (a pen's brush and caps) keeps the
// default copy. Internal to the drawing layer.
#include <memory>

namespace Gdiplus {

template <class T>
class ClonePtr {
 public:
  ClonePtr() = default;
  explicit ClonePtr(T* object) : m_object(object) {}
  ClonePtr(const ClonePtr& other) : m_object(other ? other->Clone() : nullptr) {}
  ClonePtr(ClonePtr&&) noexcept = default;
  ClonePtr& operator=(const ClonePtr& other) {
    if (this != &other) m_object.reset(other ? other->Clone() : nullptr);
    return *this;
  }
  ClonePtr& operator=(ClonePtr&&) noexcept = default;

  void reset(T* object = nullptr) { m_object.reset(object); }
  T* get() const { return m_object.get(); }
  T* operator->() const { return m_object.get(); }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }

 private:
  std::unique_ptr<T> m_object;
};

}  // namespace Gdiplus
