#pragma once

#include <string_view>

namespace plyfold {

class StringUtil {
public:
    // 1 plus the number of line feeds: a text ending in a line feed has an empty last line, and
    // the empty text is one line.
    static int LineCount(std::string_view text);
};

}  // namespace plyfold
