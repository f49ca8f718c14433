/*
 * Reads and writes whole documents as byte strings, optionally scrambled. The rwfile functions
 * take full paths; the readwritefile ones take names in the writable directory and forward to
 * them. FileOperation adds batches: a write goes to the batch open on the thread or else to the
 * save queue, and reads of writable documents look in that batch first. Scrambling happens here,
 * so batch, queue and disk all carry the same bytes.
 */
#include "model/storage/storage.h"

#include <optional>
#include <utility>

#include "model/storage/document_batch.h"
#include "model/storage/scramble_key.h"
#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/trusted_document.h"

namespace {

std::string inWritableDirectory(const std::string& name) {
    // The name is appended directly, so the writable path has to end with a separator.
    return engine::FileUtils::getInstance().getWritablePath() + name;
}

}  // namespace

// Written at once, after the saves queued before it: the callers (the
// network's copy, tools) read the file by its path right after.
void rwfile::writeFile(const std::string& path, const std::string& data) {
    engine::flushDocumentSaves();
    engine::saveDocument(path, data);
}

std::string rwfile::readFile(const std::string& path) {
    return engine::readDocumentInOrder(path);
}

std::string rwfile::encryptDecrypt(const std::string& data) {
    std::string out = data;
    for (size_t i = 0; i < out.size(); ++i) {
        // XOR with the same key byte undoes itself, so one function both scrambles and restores.
        // The key starts over every six bytes (byte 6 uses entry 0 again), and the length never
        // changes.
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ kScrambleKey[i % 6]);
    }
    return out;
}

void rwfile::writeFileEncrypt(const std::string& path, const std::string& data) {
    writeFile(path, encryptDecrypt(data));
}

std::string rwfile::readFileEncrypt(const std::string& path) {
    return encryptDecrypt(readFile(path));
}

void readwritefile::writeFile(const std::string& name, const std::string& data) {
    rwfile::writeFile(inWritableDirectory(name), data);
}

std::string readwritefile::readFile(const std::string& name) {
    return rwfile::readFile(inWritableDirectory(name));
}

std::string readwritefile::encryptDecrypt(const std::string& data) {
    return rwfile::encryptDecrypt(data);
}

void readwritefile::writeFileEncrypt(const std::string& name, const std::string& data) {
    rwfile::writeFileEncrypt(inWritableDirectory(name), data);
}

std::string readwritefile::readFileEncrypt(const std::string& name) {
    return rwfile::readFileEncrypt(inWritableDirectory(name));
}

void readwritefile::removeFile(const std::string& name) {
    // A save still queued would otherwise bring the file back.
    engine::flushDocumentSaves();
    engine::FileUtils::removeFile(inWritableDirectory(name));
    // A trusted read falls back to the previous generation, so leaving it would let the removed
    // content return.
    engine::FileUtils::removeFile(engine::previousGenerationPath(inWritableDirectory(name)));
}

void FileOperation::writeToFile(const std::string& name, std::string data, bool scrambled) {
    if (scrambled) data = rwfile::encryptDecrypt(data);
    // Scrambling comes first because the batch later writes its bytes as they are. With no batch
    // open, hold returns false and data is still intact for the queue.
    if (storage::detail::hold(name, data)) return;
    engine::saveDocumentInOrder(inWritableDirectory(name), std::move(data));
}

std::string FileOperation::readFromFile(const std::string& name, bool scrambled) {
    std::optional<std::string> held = storage::detail::held(name);
    std::string bytes = held ? std::move(*held) : rwfile::readFile(inWritableDirectory(name));
    // Held bytes are already in their disk form, so both sources are restored alike.
    return scrambled ? rwfile::encryptDecrypt(bytes) : bytes;
}

std::string FileOperation::readTrustedFile(const std::string& name, bool scrambled,
                                           const TextProblem& problem) {
    auto plain = [scrambled](std::string bytes) {
        return scrambled ? rwfile::encryptDecrypt(bytes) : bytes;
    };
    // Bytes held by the batch are returned without asking problem, and the disk is not read.
    if (std::optional<std::string> held = storage::detail::held(name)) return plain(*held);
    // Each stored text is restored before problem judges it, but the bytes that come back are
    // still in disk form.
    const std::optional<std::string> bytes = engine::readTrustedDocument(
        inWritableDirectory(name),
        [&](const std::string& stored) { return problem(plain(stored)); });
    // An empty string stands for no usable document; read_document turns it into nothing.
    return bytes ? plain(*bytes) : std::string();
}

// Assets are returned as stored, with no unscrambling and no look into the batch.
std::string FileOperation::readBundledFile(const std::string& name) {
    return engine::FileUtils::getInstance().getStringFromFile(name);
}
