#pragma once

// The glTF library as the game compiles it: over RapidJSON (with the thread-safe allocator, as
// models load on worker threads), without its own image decoding or file access, and without
// reading image files at all (the reader fetches only the images a material uses). Every file of
// ours that uses it includes this header, so all of them see the same declarations; the
// implementation is compiled once, in GltfLibrary.cpp.
#ifndef TINYGLTF_USE_RAPIDJSON
#define TINYGLTF_USE_RAPIDJSON
#endif
#ifndef TINYGLTF_USE_RAPIDJSON_CRTALLOCATOR
#define TINYGLTF_USE_RAPIDJSON_CRTALLOCATOR
#endif
#ifndef TINYGLTF_NO_INCLUDE_RAPIDJSON
#define TINYGLTF_NO_INCLUDE_RAPIDJSON
#endif
#ifndef TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE
#endif
#ifndef TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#endif
#ifndef TINYGLTF_NO_FS
#define TINYGLTF_NO_FS
#endif
#ifndef TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#endif

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/rapidjson.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop
