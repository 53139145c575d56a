#pragma once

namespace testing_support {

// Where this build keeps the game executable, its binary tree and the built-in content. The paths
// live in one generated source rather than in compile definitions, so that every other test
// source compiles to the same object whatever folder the tree was cloned to (and ccache reuses it).
class BuildPaths {
public:
    static const char* GameExe();
    static const char* TestBinaryDir();
    static const char* ContentDir();
};

}  // namespace testing_support
