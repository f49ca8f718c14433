#include "command_line/argument_parse.h"

#include <algorithm>
#include <ostream>

#include "command_line/quoted_text.h"

namespace command_line {

void keepHabits(CLI::App& app) {
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void addVersionFlags(CLI::App& app, const std::string& version) {
    app.set_version_flag("--version", version, "Print the version and exit");
    for (CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        addVersionFlags(*sub, version);
    }
}

std::optional<int> parse(CLI::App& app, std::vector<std::string> args, std::ostream& out,
                         std::ostream& err, std::string_view errorPrefix) {
    // CLI11 takes the words last first.
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(e, out, err);
        }
        // CLI11 checks for missing arguments before it looks at the words
        // it did not take; a mistyped flag is what the person needs to hear.
        const std::vector<std::string> unknown = app.remaining(true);
        const std::string message =
            unknown.empty() ? e.what()
                            : "The following argument was not expected: " + unknown.front();
        err << errorPrefix << oneShortLine(message) << '\n';
        return kUsageError;
    }
    return std::nullopt;
}

}  // namespace command_line
