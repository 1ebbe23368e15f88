/*
 * Calls the sample back end over HTTP and checks its rules: signatures, call numbers, what is kept
 * in its file, and answers to fields of the wrong type. The fixture signs the requests, and
 * restart puts a new server on the same data folder. Tests that look at stored state do their
 * changes first, restart, and then read everything back.
 */
#include <filesystem>

#include "platform/device/files.h"
#include "sample/sample_fixture.h"

namespace tessavo {
namespace {

TEST_F(Sample, RepliesAreSignedAndForgedRequestsChangeNothing) {
    Json forged = sign(Json::object());
    // Changed after signing, so the signature no longer fits the user.
    forged["user_id"] = "someone else";
    EXPECT_EQ(send("game/", forged)["error"]["code"], 403);
    EXPECT_EQ(send("game/", Json::object())["error"]["code"], 403);

    Json data = post("game/")["data"];
    // One good call to game earns 5 coins; the two refused ones before it earned none.
    EXPECT_EQ(data["coins"], 5);
    EXPECT_EQ(data["signature"], sha1Hex("me5" + data[settings.REPLY_SIGNED_FIELD].dump() + settings.SIGNING_SECRET));

    // Signed with the words of the present run and sent to the next one, which must refuse it.
    const Json ofTheLastRun = sign(Json::object());
    restart();
    EXPECT_EQ(send("game/", ofTheLastRun)["error"]["code"], 403);
}

TEST_F(Sample, ACallNumberIsGoodOnceInAnyOrder) {
    EXPECT_TRUE(post("game/", {{"call_cnt", 41}}).contains("data"));
    EXPECT_TRUE(post("game/", {{"call_cnt", 40}}).contains("data"));

    // A refusal names the number sent plus one, not the next free one: 40 gives 41, although 41 is
    // used up as well. Refused calls earn nothing, so the four good ones reach 20 coins.
    EXPECT_EQ(post("game/", {{"call_cnt", 40}})["error"]["call_count"], 41);
    EXPECT_EQ(post("game/", {{"call_cnt", 41}})["error"]["call_count"], 42);
    EXPECT_EQ(post("game/", {{"call_cnt", 43}})["data"]["coins"], 15);
    EXPECT_EQ(post("game/", {{"call_cnt", 42}})["data"]["coins"], 20);
}

TEST_F(Sample, WhatTheUserDidSurvivesARestart) {
    post("apis/person/");
    // Tags are compared without regard to case: the second travel adds nothing, and FOOD removes
    // food. One promotion is left, spelt as it was first sent.
    for (const char* tag : {"Travel", "food", "travel"}) post("apis/promote/", {{"scrape_id", tag}});
    Json events = post("apis/untrack/", {{"scrape_id", "FOOD"}})["data"]["events"];
    post("apis/person/events/", {{"event_id", events["current"]["Travel"][1]["id"]}, {"enabled", false}});
    post("apis/msg/read/", {{"id", get("apis/msg/")["data"]["inbox"][0]["id"]}});
    post("apis/msg/", {{"body", "Grüße\n"}, {"msg_type", 2}});
    EXPECT_EQ(post("apis/freebie/")["http_status"], 201);

    restart();

    Json data = get("apis/promote/")["data"];
    ASSERT_EQ(data["promotions"].size(), 1);
    EXPECT_EQ(data["promotions"][0]["id"], "Travel");
    EXPECT_EQ(data["events"]["current"]["Travel"][0]["enabled"], true);
    EXPECT_EQ(data["events"]["current"]["Travel"][1]["enabled"], false);
    EXPECT_FALSE(data["events"]["history"]["Travel"].empty());
    EXPECT_EQ(data["coins"], 25);
    // Asking again for the freebie gives 200 where the first time gave 201, so the claim outlived
    // the restart.
    EXPECT_EQ(post("apis/freebie/")["http_status"], 200);
    EXPECT_EQ(post("apis/freebie/", {{"freebie_type", 1}})["data"]["coins"], 50);

    Json inbox = get("apis/msg/")["data"]["inbox"];
    ASSERT_EQ(inbox.size(), 2);
    // The test's clock never moves, so the time of reading is exactly kNoon.
    EXPECT_EQ(inbox[0]["read_at"], kNoon);
    EXPECT_EQ(inbox[1]["sender_id"], "me");
    EXPECT_EQ(inbox[1]["body"], "Grüße\n");
    EXPECT_FALSE(inbox[1].contains("read_at"));
}

TEST_F(Sample, ADamagedLedgerStartsAfreshAndAnUnsavedChangeIsAnError) {
    const auto file = folder.path() / "sample_server.json";
    // Valid JSON with values of the wrong type, so parsing alone does not catch the damage.
    ASSERT_TRUE(writeFile(file, R"({"coins":"many","port":-7e99,"tracked":[3,{"muted":[]}],"messages":{}})"));
    restart();
    EXPECT_EQ(get("apis/promote/")["data"]["promotions"], Json::array());

    std::filesystem::remove(file);
    // A folder that is not empty now has the file's name, so the ledger cannot be saved. The call
    // must report an error, and its coins must not be counted.
    std::filesystem::create_directories(file / "in the way");
    EXPECT_TRUE(post("game/").contains("error"));
    EXPECT_EQ(get("apis/person/")["data"]["coins"], 0);
}

TEST_F(Sample, EveryOperationAnswersFieldsOfAnyType) {
    for (const Json& junk : {Json(), Json(-1e300), Json(std::string(300, '@')), Json::parse(R"([[], 1, "@", "é"])")}) {
        Json fields;
        for (const char* name : {"scrape_id", "event_id", "enabled", "id", "body", "msg_type", "searches"}) {
            fields[name] = junk;
        }
        for (const char* path : {"apis/person/", "apis/person/events/", "apis/person/events/delete/", "apis/msg/",
                                 "apis/msg/read/", "apis/freebie/", "offerwall/redeem/", "apis/video/start/",
                                 "apis/video/end/", "apis/promote/", "apis/untrack/", "apis/info/stats/", "graph/"}) {
            Json reply = post(path, fields);
            // An error about the junk is a fair answer. Only the message for an unknown operation
            // fails, since it would mean that the path was never tested.
            EXPECT_TRUE(reply.contains("data") || reply["error"]["message"] != "There is no such operation.") << path;
        }
    }
    for (const char* path : {"apis/person/", "apis/person/events/", "apis/info/cache/", "apis/info/v2/",
                             "apis/toptags/", "game/", "autocomplete/"}) {
        // Empty entries and a byte that is not UTF-8 must still bring data.
        EXPECT_TRUE(get(path, {{"hashtag", ",\xFF,@, ,#"}, {"scrape_id", "@"}}).contains("data")) << path;
    }
}

}  // namespace
}  // namespace tessavo
