#include "framework/launch_options.h"

#include <algorithm>
#include <charconv>

#include "base/json.h"
#include "platform/device/files.h"

namespace tessavo {
namespace {

// What is wrong with a value, as the rest of a sentence that begins with its key.
using Problem = std::optional<std::string>;

constexpr int kSmallestWindowSide = 100;
constexpr int kLargestWindowSide = 10'000;
constexpr int kLargestPort = 65'535;
constexpr int kLargestCount = 1'000'000;

enum class Form { Text, Address, AddressWithSlash, AddressWithoutSlash, Host };

struct TextSetting {
    std::string Settings::*member;
    Form form = Form::Text;
};

constexpr std::pair<std::string_view, TextSetting> kTextSettings[] = {
    {"GAME_NAME", {&Settings::GAME_NAME}},
    {"NICE_NAME", {&Settings::NICE_NAME}},
    {"social_network", {&Settings::social_network}},
    {"EMAIL_ADDRESS", {&Settings::EMAIL_ADDRESS}},
    {"APP_WEBSITE_URL", {&Settings::APP_WEBSITE_URL, Form::Address}},
    {"TOS", {&Settings::TOS, Form::Address}},
    {"PRIVACY_POLICY_URL", {&Settings::PRIVACY_POLICY_URL, Form::Address}},
    {"BRAND_WEB_URL", {&Settings::BRAND_WEB_URL, Form::Address}},
    {"BRAND_IOS_URL", {&Settings::BRAND_IOS_URL}},
    {"BRAND_ANDROID_URL", {&Settings::BRAND_ANDROID_URL}},
    {"IOS_APP_ID", {&Settings::IOS_APP_ID}},
    {"ANDROID_PACKAGE_NAME", {&Settings::ANDROID_PACKAGE_NAME}},
    {"DOWNLOAD_URL", {&Settings::DOWNLOAD_URL, Form::Address}},
    {"API_URL", {&Settings::API_URL, Form::AddressWithSlash}},
    {"SIGNING_SECRET", {&Settings::SIGNING_SECRET}},
    {"REPLY_SIGNED_FIELD", {&Settings::REPLY_SIGNED_FIELD}},
    {"PROBE_HOST", {&Settings::PROBE_HOST, Form::Host}},
    {"INSTAGRAM_WEB_URL", {&Settings::INSTAGRAM_WEB_URL, Form::AddressWithoutSlash}},
    {"INSTAGRAM_API_URL", {&Settings::INSTAGRAM_API_URL, Form::AddressWithoutSlash}},
    {"TIKTOK_WEB_URL", {&Settings::TIKTOK_WEB_URL, Form::AddressWithoutSlash}},
    {"ORBISK_URL", {&Settings::ORBISK_URL, Form::AddressWithoutSlash}},
    {"INSTAGRAM_HELP_URL", {&Settings::INSTAGRAM_HELP_URL, Form::Address}},
    {"INSTAGRAM_DOMAIN", {&Settings::INSTAGRAM_DOMAIN}},
    {"INSTAGRAM_TAG_QUERY_ID", {&Settings::INSTAGRAM_TAG_QUERY_ID}},
    {"INSTAGRAM_APP_ID", {&Settings::INSTAGRAM_APP_ID}},
    {"Analytics_Key", {&Settings::Analytics_Key}},
    {"EventAnalytics_Key", {&Settings::EventAnalytics_Key}},
    {"EventAnalytics_Secret", {&Settings::EventAnalytics_Secret}},
    {"PUSH_APPID", {&Settings::PUSH_APPID}},
    {"GOOGLEPROJECTNUMBER", {&Settings::GOOGLEPROJECTNUMBER}},
    {"FACEBOOK_APPID", {&Settings::FACEBOOK_APPID}},
    {"adsA_appid_", {&Settings::adsA_appid_}},
    {"adsA_appleid_", {&Settings::adsA_appleid_}},
    {"adsA_googleid_", {&Settings::adsA_googleid_}},
    {"adsB_appid_", {&Settings::adsB_appid_}},
};

constexpr std::pair<std::string_view, int Settings::*> kCountSettings[] = {
    {"REVIEW_HOURS_OLD", &Settings::REVIEW_HOURS_OLD},
    {"REVIEW_APP_OPENS", &Settings::REVIEW_APP_OPENS},
    {"accountsAllowed", &Settings::accountsAllowed},
};

constexpr std::pair<std::string_view, std::string SigningWords::*> kSigningWords[] = {
    {"mode", &SigningWords::mode},
    {"coins", &SigningWords::coins},
    {"amount", &SigningWords::amount},
    {"mod4", &SigningWords::mod4},
};

template <class Value, std::size_t Count>
const Value* lookUp(const std::pair<std::string_view, Value> (&table)[Count], std::string_view key) {
    const auto* entry = std::ranges::find(table, key, &std::pair<std::string_view, Value>::first);
    return entry == std::end(table) ? nullptr : &entry->second;
}

// The user's own words, made fit for a message of one line.
std::string inQuotes(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, '?');
    return '"' + line + '"';
}

std::optional<int> wholeNumber(std::string_view text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

std::optional<Size> parseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = wholeNumber(text.substr(0, cross), kSmallestWindowSide, kLargestWindowSide);
    const auto height = wholeNumber(text.substr(cross + 1), kSmallestWindowSide, kLargestWindowSide);
    if (!width || !height) return std::nullopt;
    return Size{static_cast<double>(*width), static_cast<double>(*height)};
}

// The host of "host" or "host:port"; nothing for anything else, so "localhost@elsewhere" is no host.
std::optional<std::string_view> hostOf(std::string_view authority) {
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos && !authority.ends_with(']')) {
        if (!wholeNumber(authority.substr(colon + 1), 1, kLargestPort)) return std::nullopt;
        authority = authority.substr(0, colon);
    }
    const bool bracketed = authority.starts_with('[') && authority.ends_with(']');
    if (authority.empty() || authority.find_first_of(bracketed ? "@/\\ " : "@/\\ :") != std::string_view::npos) {
        return std::nullopt;
    }
    return authority;
}

bool isLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.") || std::ranges::count(host, '.') != 3) return false;
    for (auto dot = host.find('.'); dot != std::string_view::npos; dot = host.find('.')) {
        host.remove_prefix(dot + 1);
        if (!wholeNumber(host.substr(0, host.find('.')), 0, UINT8_MAX)) return false;
    }
    return true;
}

bool isSecureAddress(std::string_view address) {
    const bool encrypted = address.starts_with("https://");
    if (!encrypted && !address.starts_with("http://")) return false;
    address.remove_prefix(address.find("//") + 2);
    const auto host = hostOf(address.substr(0, address.find_first_of("/?#")));
    return host && (encrypted || isLoopback(*host));
}

Problem readText(std::string& text, Form form, JsonView value) {
    const auto given = value.textual();
    if (!given) return "must be a text";
    text = *given;
    if (text.empty() || form == Form::Text) return {};
    if (form == Form::Host) return hostOf(text) ? Problem() : "must be a host, or a host and a port";
    if (!isSecureAddress(text)) return "must be an HTTPS address (plain HTTP is for loopback only)";
    if (form != Form::Address) text.erase(text.find_last_not_of('/') + 1);
    if (form == Form::AddressWithSlash) text += '/';
    return {};
}

Problem readCount(int& count, JsonView value) {
    const auto given = wholeNumber(value.textual().value_or(""), 0, kLargestCount);
    if (!given) return "must be a whole number from 0 to " + std::to_string(kLargestCount);
    count = *given;
    return {};
}

Problem readStore(Store& store, JsonView value) {
    for (const Store known : {Store::Google, Store::Amazon, Store::Apple}) {
        if (value.text() != storeName(known)) continue;
        store = known;
        return {};
    }
    return R"(must be "google", "amazon" or "apple")";
}

Problem readSigningWords(SigningWords& words, JsonView value) {
    if (!value.isObject()) return "must be an object";
    for (const auto& [key, word] : value.members()) {
        const auto* member = lookUp(kSigningWords, key);
        if (!member) return "has the unknown key " + inQuotes(key);
        if (readText(words.**member, Form::Text, word)) return "must hold a text under " + inQuotes(key);
    }
    return {};
}

Problem readSounds(std::vector<SoundMacro>& sounds, JsonView value) {
    if (!value.isArray()) return "must be a list";
    for (const JsonView entry : value.items()) {
        const JsonView sound = entry["value"];
        const auto key = entry["key"].text();
        const auto file = sound["file"].text();
        if (!key || !file) return R"(must give each sound a "key" and a "value" with a "file")";
        sounds.push_back({*key,
                          {.file = *file,
                           .channel = wholeNumber(sound["channel"].textual().value_or(""), 1, kLargestCount),
                           .volume = sound["volume"].number(),
                           .sfx = sound["sfx"].flag().value_or(true),
                           .lazy = sound["lazy"].truthy()}});
    }
    return {};
}

Problem readSetting(Settings& settings, std::string_view key, JsonView value) {
    if (const auto* text = lookUp(kTextSettings, key)) return readText(settings.*text->member, text->form, value);
    if (const auto* count = lookUp(kCountSettings, key)) return readCount(settings.**count, value);
    if (key == "DEVICE_STORE") return readStore(settings.DEVICE_STORE, value);
    if (key == "SIGNING_WORDS") return readSigningWords(settings.SIGNING_WORDS, value);
    if (key == "AUDIOMACROS") return readSounds(settings.AUDIOMACROS.emplace(), value);
    return "is an unknown key";
}

Problem readOption(CommandLine& options, std::string_view name, std::string_view value) {
    if (name != "--settings" && name != "--data-dir" && name != "--size") return "is an unknown option (see --help)";
    if (value.empty()) return "needs a value";
    if (name == "--size") {
        options.size = parseSize(value);
        return options.size ? Problem() : "needs a size such as 414x896, each side from 100 to 10000";
    }
    (name == "--settings" ? options.settingsFile : options.dataDir) = value;
    return {};
}

}  // namespace

Checked<CommandLine> parseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--help" || name == "--version") {
            (name == "--help" ? options.help : options.version) = true;
            continue;
        }
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
        if (const auto problem = readOption(options, name, hasValue ? arguments[++i] : "")) {
            return {.problem = inQuotes(name) + " " + *problem};
        }
    }
    return {options};
}

Checked<Settings> parseSettings(std::string_view text) {
    const auto document = JsonValue::parse(text);
    if (!document || !document->view().isObject()) return {.problem = "not a JSON object"};
    Settings settings;
    for (const auto& [key, value] : document->view().members()) {
        if (const auto problem = readSetting(settings, key, value)) return {.problem = inQuotes(key) + " " + *problem};
    }
    return {settings};
}

Checked<Settings> readSettingsFile(const std::string& path) {
    const auto text = readFile(path);
    auto result = text ? parseSettings(*text) : Checked<Settings>{.problem = "cannot be read"};
    if (!result.value) result.problem = "settings file " + inQuotes(path) + ": " + result.problem;
    return result;
}

}  // namespace tessavo
