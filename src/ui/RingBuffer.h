#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace plyfold {

// A double-ended queue on one growing array: the table views keep their shown and idle cells in
// these, so that scrolling a warm list (cells leaving at one end, entering at the other) never
// allocates.
template <class T>
class RingBuffer {
public:
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return buf_[(head_ + i) & (buf_.size() - 1)]; }
    const T& operator[](std::size_t i) const { return buf_[(head_ + i) & (buf_.size() - 1)]; }
    T& front() { return (*this)[0]; }
    T& back() { return (*this)[size_ - 1]; }

    void push_back(T value) {
        Grow();
        buf_[(head_ + size_) & (buf_.size() - 1)] = std::move(value);
        ++size_;
    }
    void push_front(T value) {
        Grow();
        head_ = (head_ + buf_.size() - 1) & (buf_.size() - 1);
        buf_[head_] = std::move(value);
        ++size_;
    }
    T pop_front() {
        T value = std::move(front());
        front() = T();
        head_ = (head_ + 1) & (buf_.size() - 1);
        --size_;
        return value;
    }
    T pop_back() {
        T value = std::move(back());
        back() = T();
        --size_;
        return value;
    }
    void clear() {
        while (!empty()) pop_back();
        head_ = 0;
    }

private:
    // The capacity stays a power of two, so that indexes wrap with a mask.
    void Grow() {
        if (size_ < buf_.size()) return;
        std::vector<T> bigger(buf_.empty() ? 8 : buf_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i) bigger[i] = std::move((*this)[i]);
        buf_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> buf_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace plyfold
