#include "coach/match_export.h"

#include <cstdio>
#include <ctime>

#include "model/match_text.h"
#include "platform/services/document_saving.h"
#include "platform/services/file_utils.h"

namespace match_export {

std::string file_name(const model::match_record::record& match) {
    const std::time_t ended = match.finished_at;
    std::tm local{};
    localtime_r(&ended, &local);
    char name[96];
    std::snprintf(name, sizeof name, "match-%04d-%02d-%02d-%02d%02d-%dpt-level%d.mat",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, match.length, match.level + 1);
    return name;
}

std::optional<std::string> write(const model::match_record::record& match) {
    const std::string folder = engine::FileUtils::getInstance().getWritablePath() + kFolder;
    if (!engine::FileUtils::createDirectories(folder)) return std::nullopt;
    const std::string name = file_name(match);
    if (!engine::saveDocument(folder + name, model::match_record::to_match_text(match))) {
        return std::nullopt;
    }
    return kFolder + name;
}

}  // namespace match_export
