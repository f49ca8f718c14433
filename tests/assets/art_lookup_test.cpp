// Every picture, sheet and frame the game asks for is there in every bucket.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "asset_tree.h"
#include "required_assets.h"

namespace asset_test {
namespace {

// Parsed on first use and then shared by the tests. Lines that didn't parse stay in its errors,
// which the first test below reports.
const RequiredAssets& required() {
    static const RequiredAssets list = parseRequiredAssets(readText(BG_REQUIRED_ASSETS));
    return list;
}

// Searched for every required frame in addition to the sheets its line names, so it must itself be
// among the required sheets: the lookups with at() throw otherwise.
constexpr const char* kAlwaysLoadedSheet = "main_menu.plist";

bool sheetHolds(const SpriteSheet& sheet, const std::string& frame) {
    for (const SheetFrame& f : sheet.frames) {
        if (f.name == frame) {
            return true;
        }
    }
    return false;
}

TEST(ArtLookup, RequiredListIsWellFormed) {
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(required().errors.empty()) << required().errors.front();
    // An exact count: adding a sheet to the list or dropping one means changing this number too.
    EXPECT_EQ(required().sheets.size(), 10u);
    EXPECT_GT(required().frames.size(), 100u);
}

TEST(ArtLookup, NamePatternsExpand) {
    // Both ends count, so 00 to 13 makes 14 names, and the leading zero keeps them two digits
    // wide.
    EXPECT_EQ(expandName("dice/zar1/zartexture-{00..13}.png").size(), 14u);
    EXPECT_EQ(expandName("dice/zar1/zartexture-{00..13}.png").front(),
              "dice/zar1/zartexture-00.png");
    EXPECT_EQ(expandName("boards/board_{1..12}.jpg").back(), "boards/board_12.jpg");
    EXPECT_EQ(expandName("plain.png"), std::vector<std::string>{"plain.png"});
    // A range whose ends aren't numbers is handed back unchanged as a plain name.
    EXPECT_EQ(expandName("broken{x..2}.png"), std::vector<std::string>{"broken{x..2}.png"});
}

TEST(ArtLookup, EveryRequiredFileResolvesInEveryBucket) {
    for (const Bucket& bucket : buckets()) {
        // This changes the lookup shared by the whole process, so it has to come before any
        // resolve or loadSheets for the bucket.
        useBucket(bucket);
        for (const std::string& name : required().files) {
            EXPECT_FALSE(resolve(name).empty()) << name << " missing in bucket " << bucket.folder;
        }
    }
}

TEST(ArtLookup, EveryFrameIsInASheetLoadedWithItsScreen) {
    for (const Bucket& bucket : buckets()) {
        useBucket(bucket);
        std::vector<std::string> errors;
        const auto sheets = loadSheets(required().sheets, errors);
        ASSERT_TRUE(errors.empty()) << errors.front() << " in bucket " << bucket.folder;
        for (const RequiredFrame& need : required().frames) {
            bool found = sheetHolds(sheets.at(kAlwaysLoadedSheet), need.name);
            for (const std::string& sheet : need.sheets) {
                // A frame line may name a sheet that no sheet line lists. The count check makes
                // that a miss rather than an exception from at().
                found =
                    found || (sheets.count(sheet) != 0 && sheetHolds(sheets.at(sheet), need.name));
            }
            EXPECT_TRUE(found) << need.name << " is in none of its screen's sheets in bucket "
                               << bucket.folder;
        }
    }
}

TEST(ArtLookup, SheetsAreWellFormedAndFramesLieOnTheirPages) {
    for (const Bucket& bucket : buckets()) {
        useBucket(bucket);
        std::vector<std::string> errors;
        const auto sheets = loadSheets(required().sheets, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        // Spans all sheets of one bucket, so a frame name may occur only once among them. It
        // starts empty for each bucket because the same names come back at every scale.
        std::set<std::string> names;
        for (const auto& [sheetName, sheet] : sheets) {
            SCOPED_TRACE(bucket.folder + "/" + sheetName);
            EXPECT_EQ(sheet.format, 2);
            const std::string page = resolve(sheet.textureFileName);
            ASSERT_FALSE(page.empty()) << "page " << sheet.textureFileName << " missing";
            // The search paths also cover the shared res/ folder, so a page missing from the
            // bucket could still resolve there. Looking at the full path catches that.
            EXPECT_NE(page.find("/res/" + bucket.folder + "/"), std::string::npos)
                << "the page must come from the bucket itself";
            int width = 0;
            int height = 0;
            ASSERT_TRUE(pictureSize(page, width, height));
            EXPECT_EQ(width, sheet.width);
            EXPECT_EQ(height, sheet.height);
            for (const SheetFrame& f : sheet.frames) {
                EXPECT_TRUE(names.insert(f.name).second) << f.name << " is in two sheets";
                // A frame may touch the right and bottom edges of the page, since x + width equal
                // to the page width still passes.
                EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0 &&
                            f.x + f.width <= width && f.y + f.height <= height)
                    << f.name << " lies outside its page";
                // Together these four checks demand frames stored untrimmed and upright: no
                // offset, no rotation, and a source size equal to the packed size.
                EXPECT_EQ(f.offset, "{0,0}") << f.name;
                EXPECT_FALSE(f.rotated) << f.name;
                EXPECT_EQ(f.sourceWidth, f.width) << f.name;
                EXPECT_EQ(f.sourceHeight, f.height) << f.name;
            }
        }
    }
}

// A frame shown at a given design size must be drawn with the bucket's pixels.
TEST(ArtLookup, FramesGrowWithTheBucketScale) {
    // Frame sizes at scale 1.0. They are there in time only because buckets() lists the 1x bucket
    // first; the later buckets are measured against them.
    std::map<std::string, std::pair<int, int>> base;
    for (const Bucket& bucket : buckets()) {
        useBucket(bucket);
        std::vector<std::string> errors;
        const auto sheets = loadSheets(required().sheets, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        for (const auto& [sheetName, sheet] : sheets) {
            for (const SheetFrame& f : sheet.frames) {
                if (bucket.scale == 1.0) {
                    base[f.name] = {f.width, f.height};
                    continue;
                }
                // Stops before base[f.name] could insert a zero size for an unknown frame and
                // compare against that.
                ASSERT_EQ(base.count(f.name), 1u) << f.name << " missing in bucket 1x";
                // The slack is one 1x pixel at the bucket's scale, which leaves room for rounding.
                // A frame 101 wide at 1x should be 151.5 at scale 1.5, and 150 to 153 passes.
                EXPECT_NEAR(f.width, base[f.name].first * bucket.scale, bucket.scale)
                    << f.name << " in " << bucket.folder;
                EXPECT_NEAR(f.height, base[f.name].second * bucket.scale, bucket.scale)
                    << f.name << " in " << bucket.folder;
            }
        }
    }
}

// A missing file is parsed as empty text, which leaves a null document. Callers therefore have to
// check for the array or object they expect before reading from it.
rapidjson::Document readJson(const std::string& name) {
    rapidjson::Document doc;
    const std::string path = resolve(name);
    doc.Parse(path.empty() ? "" : readText(path).c_str());
    return doc;
}

TEST(ArtLookup, EveryConfiguredRoomHasItsCardPicture) {
    for (const Bucket& bucket : buckets()) {
        useBucket(bucket);
        const rapidjson::Document rooms = readJson("rooms.json");
        ASSERT_TRUE(rooms.IsArray()) << "rooms.json missing or unreadable";
        EXPECT_EQ(rooms.Size(), 4u);
        std::vector<std::string> errors;
        const auto sheets = loadSheets({kAlwaysLoadedSheet}, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        for (const auto& room : rooms.GetArray()) {
            // RapidJSON asserts on a missing member or a wrong type, so the shape is checked
            // before the value is read.
            ASSERT_TRUE(room.IsObject() && room.HasMember("asset") && room["asset"].IsString());
            const std::string asset = room["asset"].GetString();
            EXPECT_TRUE(sheetHolds(sheets.at(kAlwaysLoadedSheet), asset))
                << asset << " is not a menu frame in bucket " << bucket.folder;
        }
    }
}

// Matches the two-digit numbering of the texture files: 7 gives 07 and 12 stays 12.
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

TEST(ArtLookup, EveryMarketItemHasItsPictures) {
    for (const Bucket& bucket : buckets()) {
        useBucket(bucket);
        const rapidjson::Document market = readJson("market_config.json");
        ASSERT_TRUE(market.IsObject() && market.HasMember("titles") && market["titles"].IsArray());
        std::vector<std::string> errors;
        const auto items = loadSheets({"game_items.plist"}, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        int count = 0;
        // Each title is the name of another member of the same document, and that member holds the
        // items.
        for (const auto& title : market["titles"].GetArray()) {
            ASSERT_TRUE(title.IsString() && market.HasMember(title.GetString()));
            for (const auto& item : market[title.GetString()].GetArray()) {
                ASSERT_TRUE(item.HasMember("type") && item.HasMember("asset_id"));
                const int type = item["type"].GetInt();
                const int id = item["asset_id"].GetInt();
                ++count;
                std::vector<std::string> files;
                if (type == 1000) {
                    files = {"dice/zar1/zartexture-" + twoDigits(id) + ".png"};
                } else if (type == 2000) {
                    // A type 2000 item takes two consecutive pictures: id 3 needs 03 and 04.
                    files = {"dice/pul1/pul_texture-" + twoDigits(id) + ".png",
                             "dice/pul1/pul_texture-" + twoDigits(id + 1) + ".png"};
                } else if (type == 3000) {
                    // The thumbnail has to exist twice, as a frame in the items sheet and as a
                    // file of its own, which the loop below resolves.
                    const std::string thumb = "tahta/tahta_market" + std::to_string(id) + ".png";
                    files = {"boards/board_" + std::to_string(id) + ".jpg", thumb};
                    EXPECT_TRUE(sheetHolds(items.at("game_items.plist"), thumb)) << thumb;
                } else {
                    ADD_FAILURE() << "unknown item kind " << type;
                }
                for (const std::string& file : files) {
                    EXPECT_FALSE(resolve(file).empty())
                        << file << " missing in bucket " << bucket.folder;
                }
            }
        }
        // Without this, a configuration with no items would pass, as the loops would check
        // nothing.
        EXPECT_GT(count, 0);
    }
}

}  // namespace
}  // namespace asset_test
