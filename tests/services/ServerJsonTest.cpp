/*
 * Pins down the JSON text sent to the server and how replies are read back. Written members come
 * out in name order, not in the order they were set, and non-ASCII text stays as UTF-8. For
 * replies, valid and code are judged separately: an object whose code is missing or not a number
 * is still valid.
 */
#include <gtest/gtest.h>

#include "ServerJson.h"

namespace {

TEST(ServerJsonTest, UploadBodyHasTheStyledLayoutWithUtf8Unchanged) {
    Json::Value body;
    body["uid"] = 7;
    body["name"] = "游客a/\"b\"\n";
    body["url_token"] = "";
    body["data"] = "PD94bWw=";
    EXPECT_EQ(ServerJson::write(body),
              "{\n   \"data\" : \"PD94bWw=\",\n   \"name\" : \"游客a/\\\"b\\\"\\n\",\n   \"uid\" : 7,\n"
              "   \"url_token\" : \"\"\n}\n");
}

TEST(ServerJsonTest, RepliesAreReadWithTypeChecks) {
    ServerJson::Reply ok = ServerJson::readReply(R"({"code":0,"res":{"uid":12,"advurl":"http://a/","cct":"x"}})");
    EXPECT_TRUE(ok.valid);
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(intMember(ok.res, "uid"), 12);
    EXPECT_EQ(textMember(ok.res, "advurl"), "http://a/");
    EXPECT_EQ(intMember(ok.res, "cct"), 0);  // a text where a number belongs
    EXPECT_EQ(textMember(ok.res, "missing"), "");

    // The code stays -1 unless the reply holds a number for it, so the text "0" cannot pass for
    // success. A root that is an array is not valid.
    struct Case {
        const char* text;
        bool empty, valid;
        int code;
    } cases[] = {
        {"", true, false, -1},
        {"not json", false, false, -1},
        {"[1,2]", false, false, -1},
        {"{\"code\":\"0\"}", false, true, -1},
        {"{\"code\":3,\"msg\":\"m\"}", false, true, 3},
        {"{\"code\":0,\"res\":[1]}", false, true, 0},
    };
    for (const Case& c : cases) {
        ServerJson::Reply reply = ServerJson::readReply(c.text);
        EXPECT_EQ(reply.empty, c.empty) << c.text;
        EXPECT_EQ(reply.valid, c.valid) << c.text;
        EXPECT_EQ(reply.code, c.code) << c.text;
        // Holds even for unreadable text and for "res":[1], so callers can look up members without
        // testing the type first.
        EXPECT_TRUE(reply.res.isObject()) << c.text;
    }
    EXPECT_EQ(ServerJson::readReply("{\"code\":3,\"msg\":\"m\"}").msg, "m");
}

}  // namespace
