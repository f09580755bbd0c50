#pragma once

#include <string>

/// The pictures of all journeys: build/<preset>/gallery/<journey>/<name>.png, and one page that shows them.
namespace drive::gallery {

/// Removes the pictures of a journey's earlier run.
void clear(const std::string& journey);
/// Where a picture goes; its folder is made.
std::string pathFor(const std::string& journey, const std::string& picture);
void writeIndex();

}  // namespace drive::gallery
