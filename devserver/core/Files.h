#pragma once

#include <string>
#include <string_view>

namespace server {

// These throw std::runtime_error.
std::string readFile(const std::string& path);
/// Makes the file's folders.
void writeFile(const std::string& path, std::string_view bytes);
void appendToFile(const std::string& path, std::string_view bytes);

/// How the client tells versions of a file apart: the first four digits of its MD5.
std::string fileSignature(std::string_view bytes);

}  // namespace server
