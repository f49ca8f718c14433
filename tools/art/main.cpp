// bg_art: the binary steps of the asset build.
//
//   bg_art pack OUT.plist OUT.png NAME=PICTURE.png ...   pack frames into a sheet
//   bg_art jpeg IN.png OUT.jpg [QUALITY]                  re-encode a picture as JPEG
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "image_file.h"
#include "sheet_packer.h"

namespace {

// Split evenly around each frame: 1 pixel on every side, which makes 2 between neighbours.
constexpr int kPadding = 2;
constexpr int kMaxPageSide = 8192;

// Exit code 2 stands for a wrong command line; the commands return 1 when reading, packing or
// writing fails.
int usage() {
    std::fprintf(stderr,
                 "usage: bg_art pack OUT.plist OUT.png NAME=PICTURE.png ...\n"
                 "       bg_art jpeg IN.png OUT.jpg [QUALITY]\n");
    return 2;
}

// The property list names its page by file name alone, so "out/sheet.png" becomes "sheet.png". A
// path without a slash is returned whole.
std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int pack(int argc, char** argv) {
    // argv[1] is the command itself, so the two outputs and at least one frame make five.
    if (argc < 5) {
        return usage();
    }
    const std::string plistPath = argv[2];
    const std::string pagePath = argv[3];
    std::vector<art::Frame> frames;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        // Splits at the first '=', so a picture path may contain one but a frame name cannot. An
        // empty name is refused here, while an empty path is left for loadImage to fail on.
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "bg_art: '%s' is not NAME=PICTURE\n", arg.c_str());
            return 2;
        }
        art::Frame frame;
        frame.name = arg.substr(0, eq);
        std::string error;
        if (!art::loadImage(arg.substr(eq + 1), frame.image, error)) {
            std::fprintf(stderr, "bg_art: %s\n", error.c_str());
            return 1;
        }
        frames.push_back(std::move(frame));
    }
    art::Image page;
    // Must come before both writes: it fills in the page and each frame's place, which the
    // property list records.
    if (!art::packFrames(frames, kPadding, kMaxPageSide, page)) {
        std::fprintf(stderr, "bg_art: frames of %s do not fit a %d page\n", plistPath.c_str(),
                     kMaxPageSide);
        return 1;
    }
    // The page goes first; if it cannot be saved, the property list is not written.
    if (!art::savePng(pagePath, page) ||
        !art::writeSheetPlist(plistPath, frames, baseName(pagePath), page)) {
        std::fprintf(stderr, "bg_art: cannot write %s\n", plistPath.c_str());
        return 1;
    }
    return 0;
}

int jpeg(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        return usage();
    }
    // atoi gives 0 for text that does not start with a number, which the range test below turns
    // into the usage message.
    const int quality = argc == 5 ? std::atoi(argv[4]) : 90;
    if (quality < 1 || quality > 100) {
        return usage();
    }
    art::Image image;
    std::string error;
    if (!art::loadImage(argv[2], image, error)) {
        std::fprintf(stderr, "bg_art: %s\n", error.c_str());
        return 1;
    }
    if (!art::saveJpeg(argv[3], image, quality)) {
        std::fprintf(stderr, "bg_art: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    if (command == "pack") {
        return pack(argc, argv);
    }
    if (command == "jpeg") {
        return jpeg(argc, argv);
    }
    return usage();
}
