/*
 * Formats a rectangle with two decimals per value; snprintf cuts off any text past 159 characters.
 */
#include "engine/core/Rect.h"

#include <cstdio>

namespace engine {

std::string Rect::ToString() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buffer;
}

}  // namespace engine
