#include "foundation/StringUtil.h"

#include <algorithm>

namespace plyfold {

int StringUtil::LineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace plyfold
