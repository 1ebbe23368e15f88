/*
 * Writes developer aids to the console: a logger that can thin out its lines, a recursive printer
 * for JSON, a generator of code that reads options, and a timer. The printer first turns a table
 * into pairs of key and value, numbering array items, so that one loop serves objects and arrays.
 */
#include "framework/QV_Utils/console.h"

#include "base/utf8.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr std::size_t kTopIndent = 2;
// These two count from the end of the key.
constexpr std::size_t kEntryIndent = 8;
// The brackets and arrow around a key take six columns, which puts the closing brace under the
// start of the value and the entries two further in. Key "ab" at indent 2 gives 10 and 12 spaces.
constexpr std::size_t kBraceIndent = 6;
constexpr std::size_t kVariablePrefixLength = 2;

void printIndented(std::size_t indent, std::string_view text) {
    logLine(std::string(indent, ' ').append(text));
}

std::string identityOf(JsonView table) {
    // The address identifies the underlying value, so two views of the same one print alike.
    return fmt::format("table: {}", static_cast<const void*>(&table.raw()));
}

std::string textOf(JsonView value) {
    return value.textual().value_or(value.dump());
}

std::vector<std::pair<std::string, JsonView>> entriesOf(JsonView table) {
    auto entries = table.members();
    // The entry about to be added is not counted yet, hence the 1: an array's items are numbered
    // from 1.
    for (const JsonView item : table.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);
    return entries;
}

void printEntries(JsonView table, std::size_t indent) {
    for (const auto& [key, value] : entriesOf(table)) {
        if (value.isTable()) {
            printIndented(indent, fmt::format("[{}] => {} {{", key, identityOf(table)));
            printEntries(value, indent + key.size() + kEntryIndent);
            printIndented(indent + key.size() + kBraceIndent, "}");
        } else {
            printIndented(indent, fmt::format("[{0}] => {1}{2}{1}", key, value.text() ? "\"" : "", textOf(value)));
        }
    }
}

}  // namespace

void Logger::log(std::string_view level, const std::vector<std::string>& messages, bool force) {
    // The count rises on forced calls too. With an interval of 3, two calls are dropped and the
    // third is logged; a forced line starts the count afresh.
    if (++count_ < interval_ && !force) return;
    count_ = 0;
    std::string line = fmt::format("{}: {}: ", level, className_);
    for (const std::string& message : messages) line += tabbed(message);
    logLine(line);
}

void print_table(JsonView value) {
    if (value.isTable()) {
        logLine(identityOf(value) + " {");
        printEntries(value, kTopIndent);
        logLine("}");
    } else {
        printIndented(kTopIndent, textOf(value));
    }
    logLine("");
}

void print_options(const std::vector<std::string>& variables) {
    // "m_speed" gives "speed", and so the lines "decltype(options.speed) m_speed;" and "m_speed =
    // options.speed;".
    const auto optionOf = [](const std::string& variable) { return utf8::sub(variable, kVariablePrefixLength); };
    for (const auto& variable : variables)
        logLine(fmt::format("decltype(options.{}) {};", optionOf(variable), variable));
    for (const auto& variable : variables) logLine(fmt::format("{} = options.{};", variable, optionOf(variable)));
}

void profile_func(const std::function<void()>& function) {
    constexpr std::string_view kBanner = "----------------------------------------";
    const Millis start = loop().now();
    function();
    // Taken before the printing below, so that the log's own time is not counted.
    const Millis spent = loop().now() - start;
    debugPrint("QV_Utils", kBanner);
    debugPrint("QV_Utils", fmt::format("-- Time spent on function: {} (milliseconds)", spent.count()));
    debugPrint("QV_Utils", kBanner);
}

}  // namespace tessavo
