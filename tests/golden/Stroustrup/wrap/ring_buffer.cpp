// ring_buffer.cpp - a fixed-capacity ring buffer, its iterators and a few
// algorithms over it, in the C++11 style of the team's newer code.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#if defined(_MSC_VER) && _MSC_VER < 1900
#   error "This file needs Visual C++ 2015 or later"
#endif

#ifndef RING_ASSERT
#  ifdef NDEBUG
// RING_ASSERT may be defined before this point; otherwise it compiles away under NDEBUG and maps
// to assert elsewhere.
#    define RING_ASSERT(cond) ((void)0)
#  else
#    define RING_ASSERT(cond) assert(cond)
#  endif
#endif

namespace util {
namespace detail {

// The smallest power of two not below n (n > 0).
constexpr std::size_t roundUpToPowerOfTwo(std::size_t n)
{
    // Halving with rounding up then doubling: n = 5 gives 2*r(3) = 2*2*r(2) = 2*2*2*r(1) = 8,
    // while n = 4 gives exactly 4.
    return n <= 1 ? 1 : 2 * roundUpToPowerOfTwo((n + 1) / 2);
}

// True exactly when T is trivially copyable.
template <typename T>
struct is_trivially_relocatable
    : std::integral_constant<bool, std::is_trivially_copyable<T>::value> {
};

// Builds a T in raw storage by placement new; the cast to void* selects the global placement form.
template <typename T, typename Arg>
inline void construct_at(T* where, Arg&& arg)
{
    ::new (static_cast<void*>(where)) T(std::forward<Arg>(arg));
}

} // namespace detail

// Elements live in inline raw storage and are constructed and destroyed by hand; head_ is the
// physical slot of the oldest element and size_ the count of live ones.
template <typename T, std::size_t Capacity>
class RingBuffer {
    // A ring buffer holds at least one element.
    typedef char capacity_is_positive[Capacity > 0 ? 1 : -1];
    // The slot count is rounded up to a power of two so wrapping is a mask instead of a division:
    // Capacity 5 gives 8 slots and mask 7, of which at most 5 are ever used because full() stops
    // at Capacity.
    static constexpr std::size_t kSlots = detail::roundUpToPowerOfTwo(Capacity);
    static constexpr std::size_t kMask = kSlots - 1;

public:
    typedef T value_type;
    typedef std::size_t size_type;
    typedef T& reference;
    typedef const T& const_reference;

    // An iterator holds a logical index counted from the oldest element, so after pop_front the
    // same iterator refers to the next element.
    template <bool IsConst>
    class basic_iterator {
    public:
        typedef std::random_access_iterator_tag iterator_category;
        typedef T value_type;
        typedef std::ptrdiff_t difference_type;
        typedef typename std::conditional<IsConst, const T*, T*>::type pointer;
        typedef typename std::conditional<IsConst, const T&, T&>::type reference;
        typedef typename std::conditional<IsConst, const RingBuffer, RingBuffer>::type owner_type;

        basic_iterator() throw()
            : owner_(nullptr),
              index_(0)
        {
        }
        basic_iterator(owner_type* owner, size_type index) throw()
            : owner_(owner),
              index_(index)
        {
        }

        reference operator*() const
        {
            // slot turns the logical index into a physical slot.
            return owner_->slot(index_);
        }
        pointer operator->() const
        {
            return &owner_->slot(index_);
        }

        basic_iterator& operator++() throw()
        {
            ++index_;
            return *this;
        }
        basic_iterator operator++(int) throw()
        {
            basic_iterator before = *this;
            ++index_;
            return before;
        }
        basic_iterator& operator--() throw()
        {
            --index_;
            return *this;
        }
        basic_iterator& operator+=(difference_type n) throw()
        {
            index_ += n;
            return *this;
        }
        basic_iterator operator+(difference_type n) const throw()
        {
            basic_iterator moved = *this;
            return moved += n;
        }
        difference_type operator-(const basic_iterator& other) const throw()
        {
            return static_cast<difference_type>(index_)
                 - static_cast<difference_type>(other.index_);
        }
        // Iterators of different buffers never compare equal, though operator< compares indexes
        // only.
        bool operator==(const basic_iterator& other) const throw()
        {
            return owner_ == other.owner_ && index_ == other.index_;
        }
        bool operator!=(const basic_iterator& other) const throw()
        {
            return !(*this == other);
        }
        bool operator<(const basic_iterator& other) const throw()
        {
            return index_ < other.index_;
        }

    private:
        owner_type* owner_;
        size_type index_;
    };

    typedef basic_iterator<false> iterator;
    typedef basic_iterator<true> const_iterator;

    RingBuffer()
        : head_(0),
          size_(0)
    {
    }
    // Copies element by element in logical order, so the copy starts at slot 0 whatever the
    // source's head.
    RingBuffer(const RingBuffer& other)
        : head_(0),
          size_(0)
    {
        for (const auto& value : other)
            push_back(value);
    }
    // Takes its argument by value and swaps with it; the old contents are destroyed with the
    // parameter.
    RingBuffer& operator=(RingBuffer other) throw()
    {
        swap(other);
        return *this;
    }
    ~RingBuffer()
    {
        // Storage is raw, so the live elements must be destroyed explicitly here.
        clear();
    }

    bool empty() const throw()
    {
        return size_ == 0;
    }
    bool full() const throw()
    {
        // Compares against Capacity, not kSlots, so the extra slots from rounding are never
        // filled.
        return size_ == Capacity;
    }
    size_type size() const throw()
    {
        return size_;
    }
    static constexpr size_type capacity() throw()
    {
        return Capacity;
    }

    iterator begin() throw()
    {
        return iterator(this, 0);
    }
    iterator end() throw()
    {
        // One past the last logical index.
        return iterator(this, size_);
    }
    const_iterator begin() const throw()
    {
        return const_iterator(this, 0);
    }
    const_iterator end() const throw()
    {
        return const_iterator(this, size_);
    }

    reference front()
    {
        RING_ASSERT(!empty());
        return slot(0);
    }
    reference back()
    {
        RING_ASSERT(!empty());
        return slot(size_ - 1);
    }

    // Appends value; a full buffer drops its oldest element first.
    template <typename Arg>
    reference emplace_back(Arg&& arg)
    {
        // On a full buffer the oldest element is destroyed first: with Capacity 3 and 4 slots,
        // head 0 and size 3 become head 1 and size 2, and the new element goes to (1+2)&3 = 3.
        if (full())
            pop_front();
        T* where = address((head_ + size_) & kMask);
        detail::construct_at(where, std::forward<Arg>(arg));
        ++size_;
        return *where;
    }

    void push_back(const T& value)
    {
        emplace_back(value);
    }
    void push_back(T&& value)
    {
        emplace_back(std::move(value));
    }

    void pop_front()
    {
        // Unlike front and back, this checks even in release builds and throws.
        if (empty())
            throw std::out_of_range("pop_front on an empty ring buffer");
        address(head_)->~T();
        head_ = (head_ + 1) & kMask;
        --size_;
    }

    void clear() throw()
    {
        while (size_ != 0) {
            address(head_)->~T();
            head_ = (head_ + 1) & kMask;
            --size_;
        }
        // Resetting head_ is possible because no live element remains.
        head_ = 0;
    }

    void swap(RingBuffer& other) throw()
    {
        // Storage is inline, so buffers cannot swap pointers; elements are moved through a
        // temporary: the larger's into it, the smaller's into the larger, then the temporary's
        // into the smaller.
        RingBuffer* smaller = size_ < other.size_ ? this : &other;
        RingBuffer* larger = smaller == this ? &other : this;
        RingBuffer moved;
        while (!larger->empty()) {
            moved.emplace_back(std::move(larger->front()));
            larger->pop_front();
        }
        while (!smaller->empty()) {
            larger->emplace_back(std::move(smaller->front()));
            smaller->pop_front();
        }
        while (!moved.empty()) {
            smaller->emplace_back(std::move(moved.front()));
            moved.pop_front();
        }
    }

private:
    // Maps a physical slot to its storage, which holds a live T only between construction and
    // destruction.
    T* address(size_type physical) throw()
    {
        return reinterpret_cast<T*>(&storage_[physical]);
    }
    const T* address(size_type physical) const throw()
    {
        return reinterpret_cast<const T*>(&storage_[physical]);
    }
    // Logical index 0 is the oldest element; e.g. head 6 with 8 slots puts logical 3 at physical
    // (6+3)&7 = 1.
    T& slot(size_type logical)
    {
        return *address((head_ + logical) & kMask);
    }
    const T& slot(size_type logical) const
    {
        return *address((head_ + logical) & kMask);
    }

    typename std::aligned_storage<sizeof(T), alignof(T)>::type storage_[kSlots];
    size_type head_;
    size_type size_;
};

// An out-of-class definition gives the constant storage when it is odr-used.
template <typename T, std::size_t N>
constexpr std::size_t RingBuffer<T, N>::kSlots;

// Lets unqualified swap calls find the member swap through argument-dependent lookup.
template <typename T, std::size_t N>
inline void swap(RingBuffer<T, N>& a, RingBuffer<T, N>& b) throw()
{
    a.swap(b);
}

// Moving averages over the last N samples, kept without a second pass.
template <typename Sample, std::size_t N, typename Sum = double>
class MovingAverage {
public:
    MovingAverage()
        : sum_()
    {
    }

    // The running sum is updated without a second pass: when the window is full, the oldest
    // sample, which push_back is about to drop, is subtracted first.
    void add(Sample sample)
    {
        if (window_.full())
            sum_ -= static_cast<Sum>(window_.front());
        window_.push_back(sample);
        sum_ += static_cast<Sum>(sample);
    }

    Sum average() const
    {
        // An empty window gives a value-initialized Sum, e.g. 0.0, instead of dividing by zero.
        return window_.empty() ? Sum() : sum_ / static_cast<Sum>(window_.size());
    }

    Sample largest() const
    {
        RING_ASSERT(!window_.empty());
        // Needs only forward iteration over the window; the assertion guards against dereferencing
        // end().
        return *std::max_element(window_.begin(), window_.end());
    }

private:
    RingBuffer<Sample, N> window_;
    Sum sum_;
};

// Counts maximal runs of consecutive matching elements: matches T T F T give 2.
template <typename Container, typename Predicate>
std::size_t count_runs(const Container& items, Predicate pred)
{
    std::size_t runs = 0;
    bool inside = false;
    for (auto it = std::begin(items); it != std::end(items); ++it) {
        const bool match = pred(*it);
        if (match && !inside)
            ++runs;
        inside = match;
    }
    return runs;
}

enum class Overflow : std::uint8_t {
    DropOldest,
    DropNewest,
    Throw
};

// Only specializations carry members, so a policy without one fails to compile where the traits
// are used.
template <Overflow Policy>
struct OverflowTraits;

template <>
struct OverflowTraits<Overflow::DropOldest> {
    static constexpr bool drops = true;
    static constexpr const char* name()
    {
        return "drop-oldest";
    }
};

template <>
struct OverflowTraits<Overflow::Throw> {
    static constexpr bool drops = false;
    static constexpr const char* name()
    {
        return "throw";
    }
};

} // namespace util

namespace {

struct Reading {
    std::int64_t timestamp;
    float celsius;

    // Orders readings by temperature only; the timestamp is ignored.
    bool operator<(const Reading& other) const
    {
        return celsius < other.celsius;
    }
};

// The average covers the last 16 readings, while the history keeps the last 64.
util::MovingAverage<float, 16> g_average;
util::RingBuffer<Reading, 64> g_history;

} // namespace

// Records one reading; returns true when it is an outlier against the
// average of the readings before it.
bool recordReading(std::int64_t timestamp, float celsius)
{
    // Taken before the new reading is added, so the reading is judged against the readings before
    // it; the first one is compared with 0.
    const double before = g_average.average();
    g_history.push_back(Reading{timestamp, celsius});
    g_average.add(celsius);
    const double deviation = celsius > before ? celsius - before : before - celsius;
    // Needs more than 8 readings and a deviation above both 5 degrees and a quarter of the
    // average's magnitude: with an average of 20, a reading of 26 counts, but with 40, 46 does
    // not, as 6 is below 10.
    return g_history.size() > 8
        && deviation > 5.0
        && deviation > 0.25 * (before < 0 ? -before : before);
}

struct WarmerThan {
    explicit WarmerThan(float threshold)
        : threshold_(threshold)
    {
    }
    bool operator()(const Reading& r) const
    {
        // Inclusive: a reading exactly at the threshold counts as warm.
        return r.celsius >= threshold_;
    }

    float threshold_;
};

std::size_t countWarmSpells(float threshold)
{
    // Runs are counted over the history from oldest to newest, so a warm spell is consecutive warm
    // readings.
    return util::count_runs(g_history, WarmerThan(threshold));
}
