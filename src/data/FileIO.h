#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plyfold {

// File routines of the save files and the paint files, plus small text-file helpers.
class FileIO {
public:
    // The root object of the MS-NRBF stream in the file: a std::string (save files) or a
    // std::vector<uint8_t> (paint files). None when the file is missing or empty (nothing logged),
    // or is not such a stream ("save serialization error" logged). Throws engine::IOException when
    // the file cannot be read and engine::InvalidOperationException when its root object is of the
    // other kind.
    template <class T>
        requires std::same_as<T, std::string> || std::same_as<T, std::vector<uint8_t>>
    static std::optional<T> LoadFileData(const std::string& fullpath);

    // Writes the value as an MS-NRBF stream, replacing the file as one step (the old content stays
    // until the new one is complete). Throws engine::IOException on failure.
    static void SaveDataToFile(const std::string& fullpath, std::string_view saveData);
    static void SaveDataToFile(const std::string& fullpath, std::span<const uint8_t> saveData);

    // A file (not a folder) is at the path.
    static bool Exists(const std::string& path);
    // Logs whether the file is there and deletes it; throws engine::IOException when it cannot.
    static void DeleteFile(const std::string& filePath);

    // Writes or appends the text; false on any failure.
    static bool WriteStringToFile(const std::string& filePath, std::string_view data, bool append);
    // The lines of a text file joined without separators; what was read before a failure.
    static std::string ReadFileToStrings(const std::string& filePath);
    // The lines of a text file; the lines read before a failure.
    static std::vector<std::string> ReadFileToStringsArray(const std::string& filePath);

    // One row: its (column, value) pairs in column order.
    using CsvRow = std::vector<std::pair<std::string, std::string>>;
    // A header line of the first row's column names, then each row's values; values holding a
    // comma are quoted. Throws engine::IOException when the file cannot be written.
    static void SaveDictToCSV(const std::string& pathToCsv, const std::vector<CsvRow>& data);

    // Creates the folder and its missing parents; throws engine::IOException when it cannot.
    static void CreateMissingFolder(const std::string& savePath);

    // Creates or truncates the file and writes the bytes; on a failure prints
    // "Exception caught in process: ..." to standard output and returns false.
    static bool ByteArrayToFile(const std::string& fileName, std::span<const uint8_t> byteArray);
};

template <>
std::optional<std::string> FileIO::LoadFileData<std::string>(const std::string& fullpath);
template <>
std::optional<std::vector<uint8_t>> FileIO::LoadFileData<std::vector<uint8_t>>(const std::string& fullpath);

}  // namespace plyfold
