/*
 * Registers the command that turns a stored match record into match text, printed or written to a
 * file. The definition binds two strings to the parser, and the function it returns uses them
 * after parsing, going from file to record to text. A stage that fails writes one error line and
 * ends with the failure code.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>

#include "command_line/quoted_text.h"
#include "command_registry.h"
#include "model/match_text.h"
#include "model/storage/storage.h"
#include "record_file.h"

namespace bgtool {

namespace {

int exportMatch(const std::string& path, const std::string& outPath, std::ostream& out,
                std::ostream& err) {
    const std::string text = rwfile::readFile(path);
    // Empty text counts as unreadable, so an empty file gets this message as well.
    if (text.empty()) {
        err << "error: RECORD: no match record can be read from " << command_line::shortQuote(path)
            << "\n";
        return kExitFailure;
    }
    const auto match = readRecord(text);
    if (!match) {
        err << "error: RECORD: " << command_line::shortQuote(path)
            << " holds no readable match record\n";
        return kExitFailure;
    }
    const std::string matchText = model::match_record::to_match_text(*match);
    if (outPath.empty()) {
        out << matchText;
        return kExitOk;
    }
    rwfile::writeFile(outPath, matchText);
    // Reading the file back and comparing it is how a failed or partial write is noticed.
    if (rwfile::readFile(outPath) != matchText) {
        err << "error: --out: " << command_line::shortQuote(outPath) << " cannot be written\n";
        return kExitFailure;
    }
    out << "wrote " << outPath << "\n";
    return kExitOk;
}

CommandRun defineExport(CLI::App& command) {
    // The parser fills these strings after this function has returned, so the returned function
    // shares their ownership.
    auto path = std::make_shared<std::string>();
    auto outPath = std::make_shared<std::string>();
    command
        .add_option("RECORD", *path,
                    "A match record, or the list of finished matches (the last is written)")
        ->required();
    command.add_option("--out", *outPath, "Write the match text to this file");
    return [path, outPath](std::ostream& out, std::ostream& err) {
        return exportMatch(*path, *outPath, out, err);
    };
}

const RegisterCommand kExport{{"export", "A recorded match as .mat match text", defineExport}};

}  // namespace

}  // namespace bgtool
