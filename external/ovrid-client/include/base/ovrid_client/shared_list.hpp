#pragma once
// A list or map that copies share until one of them writes: the first write to a shared one
// copies it for the writer alone. A snapshot that takes the world's lists so costs only the lists
// that changed since the one before, and readers keep the container's read interface.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

namespace ovrid_client {

namespace detail {

// Unique across every list of the process, so equal stamps mean the same contents.
inline std::uint64_t next_list_stamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class Container>
struct KeyOf {
  using type = typename Container::size_type;
};
template <class Container>
  requires requires { typename Container::key_type; }
struct KeyOf<Container> {
  using type = typename Container::key_type;
};

}  // namespace detail

template <class Container>
class SharedList {
 public:
  using container_type = Container;
  using value_type = typename Container::value_type;
  using size_type = typename Container::size_type;
  using difference_type = typename Container::difference_type;
  using const_reference = typename Container::const_reference;
  using reference = const_reference;
  using const_iterator = typename Container::const_iterator;
  using iterator = const_iterator;
  using const_reverse_iterator = typename Container::const_reverse_iterator;
  // Maps look up by key, vectors by index.
  static constexpr bool keyed = requires { typename Container::key_type; };
  using key_type = typename detail::KeyOf<Container>::type;

  SharedList() = default;
  // Implicit, so that fields keep taking their container (or a braced list) as before.
  SharedList(Container items)  // NOLINT(google-explicit-constructor)
      : items_{std::make_shared<Container>(std::move(items))}, stamp_{detail::next_list_stamp()} {}
  SharedList(std::initializer_list<value_type> items) : SharedList{Container(items)} {}
  SharedList(const SharedList&) = default;
  SharedList& operator=(const SharedList&) = default;
  // The emptied source must not keep a stamp that now means other contents.
  SharedList(SharedList&& other) noexcept
      : items_{std::move(other.items_)}, stamp_{std::exchange(other.stamp_, 0)} {}
  SharedList& operator=(SharedList&& other) noexcept {
    items_ = std::move(other.items_);
    stamp_ = std::exchange(other.stamp_, 0);
    return *this;
  }

  // --- reading
  [[nodiscard]] const Container& get() const { return items_ ? *items_ : none(); }
  operator const Container&() const { return get(); }  // NOLINT(google-explicit-constructor)
  // The container itself, to tell whether two lists share it.
  [[nodiscard]] std::shared_ptr<const Container> shared() const { return items_; }
  // Changes with every write; lists with the same stamp hold the same contents.
  [[nodiscard]] std::uint64_t stamp() const { return stamp_; }

  [[nodiscard]] const_iterator begin() const { return get().begin(); }
  [[nodiscard]] const_iterator end() const { return get().end(); }
  [[nodiscard]] const_iterator cbegin() const { return get().begin(); }
  [[nodiscard]] const_iterator cend() const { return get().end(); }
  [[nodiscard]] const_reverse_iterator rbegin() const { return get().rbegin(); }
  [[nodiscard]] const_reverse_iterator rend() const { return get().rend(); }
  [[nodiscard]] size_type size() const { return get().size(); }
  [[nodiscard]] bool empty() const { return get().empty(); }
  [[nodiscard]] const_reference front() const { return get().front(); }
  [[nodiscard]] const_reference back() const { return get().back(); }
  [[nodiscard]] auto data() const
    requires requires(const Container& c) { c.data(); }
  {
    return get().data();
  }
  [[nodiscard]] const auto& at(const key_type& key) const { return get().at(key); }
  [[nodiscard]] const_reference operator[](size_type index) const
    requires requires(const Container& c, size_type i) { c[i]; }
  {
    return get()[index];
  }
  [[nodiscard]] const_iterator find(const key_type& key) const
    requires keyed
  {
    return get().find(key);
  }
  [[nodiscard]] bool contains(const key_type& key) const
    requires keyed
  {
    return get().contains(key);
  }
  [[nodiscard]] size_type count(const key_type& key) const
    requires keyed
  {
    return get().count(key);
  }
  [[nodiscard]] const_iterator lower_bound(const key_type& key) const
    requires keyed
  {
    return get().lower_bound(key);
  }
  [[nodiscard]] const_iterator upper_bound(const key_type& key) const
    requires keyed
  {
    return get().upper_bound(key);
  }

  // --- writing: each copies the container first while another list shares it
  [[nodiscard]] Container& edit() {
    if (!items_) {
      items_ = std::make_shared<Container>();
    } else if (items_.use_count() > 1) {
      items_ = std::make_shared<Container>(*items_);
    } else {
      // The other owners that dropped it may have read it on another thread until then.
      std::atomic_thread_fence(std::memory_order_acquire);
    }
    stamp_ = detail::next_list_stamp();
    return *items_;
  }
  void push_back(const value_type& item) { edit().push_back(item); }
  void push_back(value_type&& item) { edit().push_back(std::move(item)); }
  template <class... Args>
  decltype(auto) emplace_back(Args&&... args) {
    return edit().emplace_back(std::forward<Args>(args)...);
  }
  template <class... Args>
  decltype(auto) emplace(Args&&... args) {
    return edit().emplace(std::forward<Args>(args)...);
  }
  template <class... Args>
  decltype(auto) insert_or_assign(Args&&... args) {
    return edit().insert_or_assign(std::forward<Args>(args)...);
  }
  decltype(auto) insert(const value_type& item)
    requires keyed
  {
    return edit().insert(item);
  }
  void reserve(size_type count)
    requires requires(Container& c, size_type n) { c.reserve(n); }
  {
    edit().reserve(count);
  }
  void pop_back() { edit().pop_back(); }
  // A missing key leaves the list (and its sharing) alone.
  size_type erase(const key_type& key)
    requires keyed
  {
    if (!contains(key)) return 0;
    return edit().erase(key);
  }
  // The writable place of `at`, an iterator of this list: found again in the copy, if one is made.
  typename Container::iterator edit_at(const_iterator at) {
    if constexpr (keyed) {
      if (at == end()) return edit().end();
      const key_type key = at->first;
      return edit().find(key);
    } else {
      const auto index = at - begin();
      return edit().begin() + index;
    }
  }
  typename Container::iterator erase(const_iterator at) {
    const auto place = edit_at(at);
    return items_->erase(place);
  }
  void clear() {
    if (empty()) return;
    items_.reset();
    stamp_ = detail::next_list_stamp();
  }
  decltype(auto) operator[](const key_type& key) { return edit()[key]; }

  friend bool operator==(const SharedList& a, const SharedList& b) {
    return a.items_ == b.items_ || a.get() == b.get();
  }
  friend bool operator==(const SharedList& a, const Container& b) { return a.get() == b; }

 private:
  static const Container& none() {
    static const Container nothing{};
    return nothing;
  }

  std::shared_ptr<Container> items_;
  std::uint64_t stamp_ = 0;
};

}  // namespace ovrid_client
