/*
 * Writes each recorded call as one line of JSON at the end of a file. record picks the file for
 * the present writable directory, has lineFor build the text and reports the outcome of the
 * append. The file object and its lock are shared by the whole process, so calls from several
 * threads are written one after another.
 */
#include "platform/companion/analytics_recorder.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>
#include <mutex>
#include <system_error>

#include "platform/services/bounded_record_file.h"
#include "platform/services/document_saving.h"
#include "platform/services/file_utils.h"
#include "platform/services/wall_clock.h"

namespace companion {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Relies on ValueKind and the alternatives of Value having the same order; if they drifted apart,
// std::get would throw std::bad_variant_access.
void writeValue(JsonWriter& writer, const Value& value) {
    switch (kindOf(value)) {
        case ValueKind::Void:
            writer.Null();
            break;
        case ValueKind::Boolean:
            writer.Bool(std::get<bool>(value));
            break;
        case ValueKind::Int:
            writer.Int(std::get<int>(value));
            break;
        case ValueKind::String: {
            const auto& text = std::get<std::string>(value);
            // The length is passed along, so a text containing a zero byte is written in full.
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
    }
}

std::string lineFor(const MethodId& method, const Arguments& arguments) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writer.Key("time");
    writer.Int64(engine::secondsSinceEpoch());
    writer.Key("class");
    writer.String(method.className);
    writer.Key("method");
    writer.String(method.name);
    writer.Key("args");
    writer.StartArray();
    for (const auto& argument : arguments) writeValue(writer, argument);
    writer.EndArray();
    writer.EndObject();
    // The writer escapes line breaks inside strings, so the one added here is the only one and
    // each record stays on a single line.
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

}  // namespace

std::string AnalyticsRecorder::filePath() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

void AnalyticsRecorder::record(const MethodId& method, const Arguments& arguments) {
    // Written without a buffer, so nothing waits in memory when the process
    // is killed; a new writable directory gets a file of its own.
    static std::mutex mutex;
    static std::unique_ptr<engine::BoundedRecordFile> file;
    // Held until the append is done, because another call could otherwise replace `file` while it
    // is in use.
    const std::lock_guard<std::mutex> lock(mutex);
    const std::string path = filePath();
    if (!file || file->path() != path) {
        file = std::make_unique<engine::BoundedRecordFile>(path, kFileLimit);
    }
    std::error_code error;
    file->append(lineFor(method, arguments), error);
    // Called after a success too, with an empty error, so that a later failure can be told from a
    // continuing one.
    engine::noteDocumentWrite(path, error);
}

}  // namespace companion
