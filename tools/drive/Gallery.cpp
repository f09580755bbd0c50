/*
 * Keeps each journey's pictures in a folder of its own and builds one page that links to them.
 * Clearing a journey and finding a picture's path clean the name in the same way, so both meet in
 * the same folder. Nothing is remembered between calls: the index lists what lies on the disk when
 * it is written.
 */
#include "tools/drive/Gallery.h"

#include <filesystem>
#include <set>

#include "engine/files/Files.h"

namespace drive::gallery {
namespace {

namespace fs = std::filesystem;

// The last style rule outlines a picture named "failure", which it knows by the end of its link.
constexpr const char* PAGE_HEAD = R"(<!doctype html>
<meta charset="utf-8">
<title>Journeys</title>
<style>
  body { background: #1b2230; color: #e8e2d0; font: 15px sans-serif; margin: 24px; }
  figure { display: inline-block; margin: 0 12px 12px 0; text-align: center; }
  img { height: 480px; border-radius: 8px; }
  img[src$="/failure.png"] { outline: 4px solid #e5484d; }
</style>
)";

fs::path root() {
    // The program's folder must end in a slash: "/b/bin/" then gives "/b/gallery".
    return fs::path(engine::files::programFolder() + "../gallery").lexically_normal();
}

/// A name that is harmless in a path and in the page.
std::string plain(std::string name) {
    // Slashes and dots become dashes too, so "../a b" turns into "---a-b" and cannot lead out of
    // the gallery.
    for (char& letter : name)
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '_') letter = '-';
    // An empty name would make the journey's folder the gallery itself, and clear would then
    // remove everything.
    return name.empty() ? "-" : name;
}

// Other journeys run meanwhile, so a folder may vanish under the listing.
std::set<fs::path> entriesOf(const fs::path& folder) {
    // With an error code the listing ends early instead of throwing. The set puts the entries in
    // order of name.
    std::error_code ignored;
    std::set<fs::path> entries;
    for (fs::directory_iterator entry(folder, ignored); entry != fs::directory_iterator(); entry.increment(ignored))
        entries.insert(entry->path());
    return entries;
}

}  // namespace

void clear(const std::string& journey) {
    std::error_code ignored;
    fs::remove_all(root() / plain(journey), ignored);
}

std::string pathFor(const std::string& journey, const std::string& picture) {
    const fs::path folder = root() / plain(journey);
    fs::create_directories(folder);
    return folder / (plain(picture) + ".png");
}

void writeIndex() {
    std::string page = PAGE_HEAD;
    for (const fs::path& journey : entriesOf(root())) {
        // The index page itself also lies in the root; listing it as a folder fails, gives no
        // pictures and so adds no heading.
        const auto pictures = entriesOf(journey);
        if (!pictures.empty()) page += "<h2>" + journey.filename().string() + "</h2>\n";
        for (const fs::path& picture : pictures) {
            const std::string link = journey.filename() / picture.filename();
            page += "<figure><a href=\"" + link + "\"><img loading=\"lazy\" src=\"" + link + "\"></a><figcaption>" +
                    picture.stem().string() + "</figcaption></figure>\n";
        }
    }
    engine::files::writeAtomically(root() / "index.html", page);
}

}  // namespace drive::gallery
