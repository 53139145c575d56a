#pragma once

#include "engine/core/Exception.h"

namespace plyfold {

// A failure the Android runtime reported through the bridge: a class or method it does not
// have, or an exception thrown by the method.
class AndroidJavaException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

}  // namespace plyfold
