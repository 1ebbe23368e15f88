#include "framework/launch_options.h"

#include <gmock/gmock.h>

namespace tessavo {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(CommandLine, TakesItsOptionsInAnyOrder) {
    const auto options =
        parseCommandLine({"--size", "414x896", "--version", "--data-dir", "d", "--settings", "s"}).value.value();
    EXPECT_EQ(options.size, (Size{414, 896}));
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.settingsFile, "s");
    EXPECT_TRUE(options.version && !options.help);
}

TEST(CommandLine, NamesTheBadOption) {
    const std::vector<std::vector<std::string_view>> cases{
        {"--fast"},        {"stray"},         {"--settings"},         {"--data-dir", "--help"},
        {"--size", "0x0"}, {"--size", "400"}, {"--size", "400x800x"}, {"--size", "99999999999x800"}};
    for (const auto& arguments : cases) {
        const auto result = parseCommandLine(arguments);
        EXPECT_FALSE(result.value);
        EXPECT_THAT(result.problem, HasSubstr(std::string(arguments[0])));
    }
}

TEST(SettingsFile, KeepsDefaultsAndMendsSlashes) {
    const auto settings =
        parseSettings(R"({"API_URL": "http://127.0.0.1:8080/v1", "TIKTOK_WEB_URL": "https://t.example/",
        "ORBISK_URL": "http://[::1]:9", "DEVICE_STORE": "apple", "SIGNING_WORDS": {"mod4": "w"}, "IOS_APP_ID": 123,
        "accountsAllowed": 2, "PROBE_HOST": "localhost:80"})")
            .value.value();
    EXPECT_EQ(settings.API_URL, "http://127.0.0.1:8080/v1/");
    EXPECT_EQ(settings.TIKTOK_WEB_URL, "https://t.example");
    EXPECT_EQ(settings.DEVICE_STORE, Store::Apple);
    EXPECT_EQ(settings.SIGNING_WORDS.mod4, "w");
    EXPECT_EQ(settings.IOS_APP_ID, "123");
    EXPECT_EQ(settings.accountsAllowed, 2);
    EXPECT_EQ(settings.INSTAGRAM_DOMAIN, "instagram.com");
}

TEST(SettingsFile, NamesTheProblemInOneLineWithoutTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"SIGNING_SECRET": "hush)", "JSON"},
        {"[]", "JSON"},
        {R"({"API\nURL": "hush"})", "unknown key"},
        {R"({"SIGNING_SECRET": ["hush"]})", "SIGNING_SECRET"},
        {R"({"SIGNING_WORDS": {"mod5": "hush"}})", "mod5"},
        {R"({"DEVICE_STORE": "hush"})", "DEVICE_STORE"},
        {R"({"accountsAllowed": 1.5})", "accountsAllowed"},
        {R"({"PROBE_HOST": "hush:99999"})", "PROBE_HOST"},
        {R"({"API_URL": "http://hush.example/"})", "HTTPS"},
        {R"({"API_URL": "http://127.0.0.1.hush.example/"})", "HTTPS"},
        {R"({"API_URL": "http://127.0.0.hush/"})", "HTTPS"},
        {R"({"API_URL": "http://localhost:80@hush.example/"})", "HTTPS"},
        {R"({"API_URL": "https://"})", "HTTPS"},
        {R"({"DOWNLOAD_URL": "file:///hush"})", "HTTPS"},
    };
    for (const auto& [text, named] : cases) {
        const auto result = parseSettings(text);
        EXPECT_FALSE(result.value) << text;
        EXPECT_THAT(result.problem, AllOf(HasSubstr(named), Not(HasSubstr("hush")), Not(HasSubstr("\n"))));
    }
    for (const std::string& damaged : {std::string("{\"NICE_NAME\": \"\xff\"}"), "{\"a\":" + std::string(5000, '[')}) {
        EXPECT_THAT(parseSettings(damaged).problem, HasSubstr("JSON"));
    }
    EXPECT_THAT(readSettingsFile("/no/such.json").problem, HasSubstr("/no/such.json"));
}

}  // namespace
}  // namespace tessavo
