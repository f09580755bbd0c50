/*
 * Reads and writes whole files as raw bytes, with failures thrown as exceptions, and derives a
 * short signature from a file's contents.
 */
#include "devserver/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devserver/core/Encoding.h"

namespace server {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets only the failure flag of the text stream, so it reads as an empty text.
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test also catches errors that show up only when the buffer is written
    // out.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

void appendToFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

std::string fileSignature(std::string_view bytes) {
    return md5Hex(bytes).substr(0, 4);
}

}  // namespace server
