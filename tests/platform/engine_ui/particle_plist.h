/*
 * Builds particle property lists as XML text by laying the caller's values over a small set of
 * defaults and writing the result in key order. The function is inline so that several test
 * sources in one program can include it.
 */
#pragma once

#include <map>
#include <string>

namespace engine_ui_test {

// A particle description as the asset build writes it; `values` holds the
// value elements by key and replaces or adds to a small valid emitter.
inline std::string particlePlist(const std::map<std::string, std::string>& values = {}) {
    std::map<std::string, std::string> entries = {
        {"textureFileName", "<string>spark.png</string>"},
        {"maxParticles", "<integer>50</integer>"},
        {"duration", "<real>0.5</real>"},
        {"emissionRate", "<real>20</real>"},
        {"lifespan", "<real>1</real>"},
        {"lifespanVariance", "<real>0</real>"},
        {"angle", "<real>90</real>"},
        {"angleVariance", "<real>0</real>"},
        {"speed", "<real>100</real>"},
        {"speedVariance", "<real>0</real>"},
        {"gravityX", "<real>0</real>"},
        {"gravityY", "<real>0</real>"},
        {"sourceVarianceX", "<real>0</real>"},
        {"sourceVarianceY", "<real>0</real>"},
        {"startSize", "<real>20</real>"},
        {"startSizeVariance", "<real>0</real>"},
        {"endSize", "<real>10</real>"},
        {"startSpin", "<real>0</real>"},
        {"endSpin", "<real>90</real>"},
        {"startColor", "<string>{1,1,1,1}</string>"},
        {"startColorVariance", "<string>{0,0,0,0}</string>"},
        {"endColor", "<string>{1,0.5,0,0}</string>"},
        {"additive", "<true/>"},
    };
    // A value replaces the whole element, tags included, so a test can also supply a wrong type,
    // such as `<string>many</string>` for a count.
    for (const auto& [key, value] : values) entries[key] = value;
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries) {
        // An empty value leaves the key out altogether: `{"endColor", ""}` yields a file without
        // an end colour, not one with an empty element.
        if (!value.empty()) text += "  <key>" + key + "</key>" + value + "\n";
    }
    return text + "</dict>\n</plist>\n";
}

}  // namespace engine_ui_test
