/*
 * Lays frames out on one page with stb_rect_pack and describes the result as a property list.
 * packFrames tries page sizes from the smallest area up; tryPack stores the places in the frames
 * once a size holds them all, and blit then copies the pixels there. writeSheetPlist reads those
 * same places and the page size, so it must run after a successful packFrames on the same frames.
 */
#include "sheet_packer.h"

#include <stb_rect_pack.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace art {
namespace {

// All or nothing: when any frame does not fit, it returns before touching a frame's place, so the
// next size starts afresh.
bool tryPack(std::vector<Frame>& frames, int padding, int width, int height) {
    std::vector<stbrp_rect> rects(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // The padding is packed as part of the rectangle: with padding 2, a 30 x 10 picture
        // reserves 32 x 12.
        rects[i].w = frames[i].image.width + padding;
        rects[i].h = frames[i].image.height + padding;
    }
    // With a node for each pixel of width, stb_rect_pack need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 1) {
        return false;
    }
    for (const stbrp_rect& r : rects) {
        // Moves the picture in from the corner of its reserved rectangle, so that with padding 2 a
        // 1 pixel border remains on all sides, at the page's edge too.
        frames[static_cast<std::size_t>(r.id)].x = r.x + padding / 2;
        frames[static_cast<std::size_t>(r.id)].y = r.y + padding / 2;
    }
    return true;
}

// Copies row by row because the page's rows are longer than the frame's. For a frame at (1, 1) on
// a 64 wide page, the first row starts at byte (1 * 64 + 1) * 4 = 260.
void blit(const Frame& frame, Image& page) {
    const std::size_t rowBytes = static_cast<std::size_t>(frame.image.width) * 4;
    for (int row = 0; row < frame.image.height; ++row) {
        const unsigned char* src =
            frame.image.rgba.data() + static_cast<std::size_t>(row) * rowBytes;
        unsigned char* dst = page.rgba.data() + (static_cast<std::size_t>(frame.y + row) *
                                                     static_cast<std::size_t>(page.width) +
                                                 static_cast<std::size_t>(frame.x)) *
                                                    4;
        std::memcpy(dst, src, rowBytes);
    }
}

// Property lists hold geometry as text: 1, 1, 30, 10 becomes "{{1,1},{30,10}}".
std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

std::string sizeText(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// A dict in a property list is a flat run of key and value siblings, so each key must be inserted
// right before its value. The value has to come from the same document as the dict.
void addKeyValue(tinyxml2::XMLElement* dict, const char* key, tinyxml2::XMLElement* value) {
    dict->InsertNewChildElement("key")->SetText(key);
    dict->InsertEndChild(value);
}

tinyxml2::XMLElement* stringValue(tinyxml2::XMLDocument& doc, const std::string& text) {
    tinyxml2::XMLElement* e = doc.NewElement("string");
    e->SetText(text.c_str());
    return e;
}

}  // namespace

bool packFrames(std::vector<Frame>& frames, int padding, int maxSide, Image& page) {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 64; w <= maxSide; w *= 2) {
        // Sides differ by a factor of two at most: width 64 gives heights 32, 64 and 128.
        for (int h = w / 2; h <= w * 2 && h <= maxSide; h *= 2) {
            sizes.emplace_back(w, h);
        }
    }
    // Sorted by area, so the first size that holds everything is the smallest. The stable sort
    // settles ties in the order built: 64 x 128 is tried before 128 x 64.
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        return static_cast<long>(a.first) * a.second < static_cast<long>(b.first) * b.second;
    });
    for (const auto& [w, h] : sizes) {
        if (!tryPack(frames, padding, w, h)) {
            continue;
        }
        page.width = w;
        page.height = h;
        // Zero bytes leave the padding and unused space fully transparent.
        page.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        for (const Frame& f : frames) {
            blit(f, page);
        }
        return true;
    }
    return false;
}

bool writeSheetPlist(const std::string& path, const std::vector<Frame>& frames,
                     const std::string& pageName, const Image& page) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    doc.InsertEndChild(
        doc.NewUnknown("DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    tinyxml2::XMLElement* root = plist->InsertNewChildElement("dict");

    tinyxml2::XMLElement* framesDict = doc.NewElement("dict");
    for (const Frame& f : frames) {
        tinyxml2::XMLElement* entry = doc.NewElement("dict");
        addKeyValue(entry, "frame",
                    stringValue(doc, rectText(f.x, f.y, f.image.width, f.image.height)));
        // Frames are packed whole and unturned, so the offset is zero and the source size equals
        // the size in the frame rectangle.
        addKeyValue(entry, "offset", stringValue(doc, "{0,0}"));
        addKeyValue(entry, "rotated", doc.NewElement("false"));
        addKeyValue(entry, "sourceSize", stringValue(doc, sizeText(f.image.width, f.image.height)));
        addKeyValue(framesDict, f.name.c_str(), entry);
    }
    addKeyValue(root, "frames", framesDict);

    tinyxml2::XMLElement* meta = doc.NewElement("dict");
    tinyxml2::XMLElement* format = doc.NewElement("integer");
    format->SetText(2);
    addKeyValue(meta, "format", format);
    addKeyValue(meta, "textureFileName", stringValue(doc, pageName));
    addKeyValue(meta, "size", stringValue(doc, sizeText(page.width, page.height)));
    addKeyValue(root, "metadata", meta);
    return doc.SaveFile(path.c_str()) == tinyxml2::XML_SUCCESS;
}

}  // namespace art
