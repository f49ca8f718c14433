#include "platform/services/json_reading.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {

namespace {

// Hands every event on to the document, refusing to open a level beyond
// the limit (the reader then stops with a termination error).
class DepthLimitedBuilder {
  public:
    explicit DepthLimitedBuilder(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool Int(int value) { return document_.Int(value); }
    bool Uint(unsigned value) { return document_.Uint(value); }
    bool Int64(std::int64_t value) { return document_.Int64(value); }
    bool Uint64(std::uint64_t value) { return document_.Uint64(value); }
    bool Double(double value) { return document_.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.Key(text, length, copy);
    }
    bool StartObject() { return open() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return open() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

    bool tooDeep() const { return tooDeep_; }

  private:
    bool open() {
        if (depth_ >= kJsonDepthLimit) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    rapidjson::Document& document_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

bool parseJson(std::string_view text, rapidjson::Document& document, std::string* why) {
    document.SetNull();
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto generate = [&](rapidjson::Document& into) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        DepthLimitedBuilder builder(into);
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, builder);
        tooDeep = builder.tooDeep();
        return !result.IsError();
    };
    document.Populate(generate);
    if (!result.IsError()) return true;
    document.SetNull();
    if (why) {
        *why = tooDeep ? "nested deeper than " + std::to_string(kJsonDepthLimit) + " levels"
                       : std::string("not JSON: ") + rapidjson::GetParseError_En(result.Code());
        *why += " at offset " + std::to_string(result.Offset());
    }
    return false;
}

std::optional<std::string> jsonObjectProblem(const std::string& text) {
    rapidjson::Document document;
    std::string why;
    if (!parseJson(text, document, &why)) return why;
    if (!document.IsObject()) return std::string("it holds no object");
    return std::nullopt;
}

}  // namespace engine
