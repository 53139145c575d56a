# Every dependency comes from Debian 12 packages (scripts/setup-debian.sh); nothing is downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp gmpxx)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb REQUIRED)

# The few HTTPS requests (remote configuration, the store's and the adverts' connectivity checks).
find_package(CURL REQUIRED)
# The desktop's notifications, through the session's notification service over D-Bus.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
# Drawing: OpenGL ES 3 through EGL (headless, surfaceless Mesa) or an SDL2 window.
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
# Text: FreeType rasterises, HarfBuzz shapes.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
# Collision only: the collision library and its maths, not the dynamics.
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATHS /usr/include/bullet REQUIRED)
find_library(BULLET_COLLISION_LIBRARY BulletCollision REQUIRED)
find_library(BULLET_LINEARMATH_LIBRARY LinearMath REQUIRED)
# Navigation meshes: Recast builds them, Detour (with its crowd and tile cache) queries them.
find_path(RECAST_INCLUDE_DIR Recast.h PATHS /usr/include/recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_library(DETOUR_TILECACHE_LIBRARY DetourTileCache REQUIRED)
# glTF models: the header only; the game compiles the reader itself (over RapidJSON), so that
# the fuzz build instruments it.
find_path(TINYGLTF_INCLUDE_DIR tiny_gltf.h REQUIRED)
# Easing functions.
find_path(TWEENY_INCLUDE_DIR tweeny/easing.h REQUIRED)
