/*
 * Creates a uniquely named folder through mkdtemp, which fills in the pattern's X characters in
 * place, so path_ is taken from the pattern afterwards.
 */
#include "support/TempDir.h"

#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace testing_support {

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
