#pragma once

#include <memory>
#include <optional>

namespace plyfold {

// The result type of the choices and searches that may find nothing: a pointer (or shared
// pointer) item is its own "none" (nullptr); any other item comes in a std::optional.
// `NoneOr<T>{}` is none, `NoneOr<T>{item}` is the item.
template <class T>
struct NoneOrTraits {
    using type = std::optional<T>;
};
template <class T>
struct NoneOrTraits<T*> {
    using type = T*;
};
template <class T>
struct NoneOrTraits<std::shared_ptr<T>> {
    using type = std::shared_ptr<T>;
};

template <class T>
using NoneOr = typename NoneOrTraits<T>::type;

}  // namespace plyfold
