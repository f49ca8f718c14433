#pragma once

#include <functional>
#include <optional>
#include <string>

// The three groups of file operations every persisted record goes through.
// None of them reports to the caller: a failed read yields "", a failed write
// leaves the old document in place and is noted in the log once per
// document (see platform/services/document_saving.h).

// Full-path operations.
struct rwfile {
    // Replaces the file atomically (temporary file, flush, rename), so an app
    // killed during a save keeps the previous document whole. Done at once,
    // after every document save still queued.
    static void writeFile(const std::string& path, const std::string& data);
    // A document save still queued for the path is read as it will be written.
    static std::string readFile(const std::string& path);
    // XOR with the six-byte scramble key; its own inverse.
    static std::string encryptDecrypt(const std::string& data);
    static void writeFileEncrypt(const std::string& path, const std::string& data);
    static std::string readFileEncrypt(const std::string& path);
};

// The same operations on bare names in the writable directory.
struct readwritefile {
    static void writeFile(const std::string& name, const std::string& data);
    static std::string readFile(const std::string& name);
    static std::string encryptDecrypt(const std::string& data);
    static void writeFileEncrypt(const std::string& name, const std::string& data);
    static std::string readFileEncrypt(const std::string& name);
    // Removed at once, after every document save still queued, with its
    // previous generation, so that neither comes back.
    static void removeFile(const std::string& name);
};

// Document-level operations used by the records. A write is handed to the
// document writer thread and returns at once; reads see it from then on
// (platform/services/document_saving_queue.h). Inside a
// storage::document_batch, writes are held until the batch closes and reads
// see them (model/storage/document_batch.h).
struct FileOperation {
    static void writeToFile(const std::string& name, std::string data, bool scrambled);
    static std::string readFromFile(const std::string& name, bool scrambled);
    // Why a document's unscrambled text is no sound copy of it, or nothing.
    using TextProblem = std::function<std::optional<std::string>(const std::string& text)>;
    // As readFromFile, through the document's trusted store: a text that
    // `problem` refuses is set aside and logged, and the previous generation
    // is read in its place when it passes, else "" (the record's defaults).
    static std::string readTrustedFile(const std::string& name, bool scrambled,
                                       const TextProblem& problem);
    // A read-only document among the application's assets; "" when missing.
    static std::string readBundledFile(const std::string& name);
};
