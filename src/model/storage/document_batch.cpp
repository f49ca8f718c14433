#include "model/storage/document_batch.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/json_reading.h"
#include "platform/services/log.h"

namespace storage {
namespace {

struct open_batch {
    int depth = 0;
    std::vector<pending_save> saves;
};

// Each thread's own batch: only the thread that opened one defers its saves.
open_batch& thisThreadsBatch() {
    thread_local open_batch batch;
    return batch;
}

constexpr char kHexDigits[] = "0123456789abcdef";

std::string toHex(const std::string& bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kHexDigits[byte >> 4]);
        hex.push_back(kHexDigits[byte & 0x0f]);
    }
    return hex;
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

std::optional<std::string> fromHex(const char* hex, std::size_t length) {
    if (length % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(length / 2);
    for (std::size_t i = 0; i < length; i += 2) {
        const int high = hexValue(hex[i]);
        const int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>((high << 4) | low));
    }
    return bytes;
}

// A journal names documents of the writable directory only.
bool isBareName(const std::string& file) {
    return !file.empty() && file != "." && file != ".." &&
           file.find_first_of("/\\") == std::string::npos && file.find('\0') == std::string::npos;
}

// `dir` is the writable directory of the moment the saves were made.
void replaceAll(const std::string& dir, const std::vector<pending_save>& saves) {
    for (const pending_save& save : saves) {
        engine::saveDocument(dir + save.file, save.bytes, engine::KeepPrevious::Yes);
    }
}

// The journal is emptied by the same atomic replace as every document, so
// that it cannot come back once its saves have landed.
void emptyJournal(const std::string& journal) {
    if (!engine::saveDocument(journal, "")) engine::FileUtils::removeFile(journal);
}

void commit(const std::string& dir, const std::vector<pending_save>& saves) {
    const std::string journal = dir + kPendingSavesDocument;
    // Without a journal on disk the documents are still saved, one after
    // another, as they would be without a batch.
    const bool journaled = engine::saveDocument(journal, pending_saves_text(saves));
    replaceAll(dir, saves);
    // Emptied even when a document failed: a journal kept past this point
    // would later overwrite newer saves of the same documents.
    if (journaled) emptyJournal(journal);
}

}  // namespace

document_batch::document_batch() {
    ++thisThreadsBatch().depth;
}

document_batch::~document_batch() {
    open_batch& batch = thisThreadsBatch();
    if (--batch.depth > 0) return;
    std::vector<pending_save> saves;
    saves.swap(batch.saves);
    if (saves.empty()) return;
    // The whole commit is one job of the writer thread, after the saves
    // queued before the batch and before any queued after it.
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    std::vector<engine::QueuedDocument> documents;
    for (const pending_save& save : saves) documents.push_back({dir + save.file, save.bytes});
    engine::queueDocumentWrites(std::move(documents),
                                [dir, saves = std::move(saves)] { commit(dir, saves); });
}

std::string pending_saves_text(const std::vector<pending_save>& saves) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("saves");
    writer.StartArray();
    for (const pending_save& save : saves) {
        writer.StartObject();
        writer.Key("file");
        writer.String(save.file.c_str(), static_cast<rapidjson::SizeType>(save.file.size()));
        const std::string hex = toHex(save.bytes);
        writer.Key("bytes");
        writer.String(hex.c_str(), static_cast<rapidjson::SizeType>(hex.size()));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::optional<std::vector<pending_save>> parse_pending_saves(const std::string& text) {
    rapidjson::Document root;
    if (!engine::parseJson(text, root) || !root.IsObject()) return std::nullopt;
    // Const iterators: clang reads C++20's reversed == on mutable ones as ambiguous.
    const rapidjson::Document& stored = root;
    const auto list = stored.FindMember("saves");
    if (list == stored.MemberEnd() || !list->value.IsArray()) return std::nullopt;
    std::vector<pending_save> saves;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        if (!entry.IsObject()) return std::nullopt;
        const auto file = entry.FindMember("file");
        const auto bytes = entry.FindMember("bytes");
        if (file == entry.MemberEnd() || !file->value.IsString() || bytes == entry.MemberEnd() ||
            !bytes->value.IsString()) {
            return std::nullopt;
        }
        pending_save save;
        save.file.assign(file->value.GetString(), file->value.GetStringLength());
        if (!isBareName(save.file) || save.file == kPendingSavesDocument) return std::nullopt;
        std::optional<std::string> decoded =
            fromHex(bytes->value.GetString(), bytes->value.GetStringLength());
        if (!decoded) return std::nullopt;
        save.bytes = std::move(*decoded);
        saves.push_back(std::move(save));
    }
    return saves;
}

void finish_pending_saves() {
    // The journal is read from the disk, where the batches queued so far
    // have to be first.
    engine::flushDocumentSaves();
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    const std::string journal = dir + kPendingSavesDocument;
    const std::string text = engine::FileUtils::readWholeFile(journal);
    if (text.empty()) return;
    const std::optional<std::vector<pending_save>> saves = parse_pending_saves(text);
    if (saves) {
        engine::log("finishing %zu saves interrupted last time", saves->size());
        replaceAll(dir, *saves);
    } else {
        engine::log("%s is damaged; the documents stay as they are", kPendingSavesDocument);
    }
    emptyJournal(journal);
}

namespace detail {

bool hold(const std::string& file, const std::string& bytes) {
    open_batch& batch = thisThreadsBatch();
    if (batch.depth == 0) return false;
    const auto held = std::find_if(batch.saves.begin(), batch.saves.end(),
                                   [&](const pending_save& save) { return save.file == file; });
    if (held == batch.saves.end()) {
        batch.saves.push_back({file, bytes});
    } else {
        held->bytes = bytes;
    }
    return true;
}

std::optional<std::string> held(const std::string& file) {
    const open_batch& batch = thisThreadsBatch();
    for (const pending_save& save : batch.saves) {
        if (save.file == file) return save.bytes;
    }
    return std::nullopt;
}

}  // namespace detail

}  // namespace storage
