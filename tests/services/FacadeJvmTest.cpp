// The game-server facade: each operation's trace line and its local effect.
#include "DataManager.h"
#include "HttpServerManager.h"
#include "JniHelper.h"
#include "LoginKey.h"
#include "UserInfo.h"
#include "Utility.h"

#include "GameDataFixture.h"
#include "JavaDoubles.h"
#include "JvmFixture.h"

#include "ServicesTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tests call facade operations directly, then compare the calls recorded by the Java doubles
// and the player data those operations changed. Reading the record also empties it, so each check
// sees just the calls made since the one before. Pet draws are further checked against the
// permitted types and against what the host scene is told. The request bodies are compared as
// whole strings, and one test makes the trace call itself fail.
class Facade : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // This fixed id comes back in login_2 and, together with the token derived from it, in
        // quickLoginBody.
        testsupport::setJavaDeviceId(std::string("TESTDEVICE0123"));
        facade->init();
        // The init call above traces too, so its line is dropped before the test body starts.
        testsupport::takeJavaCalls();
    }

    HttpServerManager* facade = HttpServerManager::GetInstance();
};

TEST_F(Facade, EachOperationTracesAndActsLocally) {
    // The trace line is the text after "checkNetData:". Arguments follow the operation's name
    // without a gap, which is why androidPay2(3, 4) reads "androidPay23==4". An empty check means
    // that the trace is all this table verifies for that case.
    struct Case {
        const char* traceLine;
        std::function<void()> operation;
        std::function<void()> check;
    };
    std::string gb = "gb";
    std::string cash = "cash";
    // It lives outside the table because one lambda stores the count just before the draw and
    // another reads it afterwards.
    size_t petCount = 0;
    // The cases share one facade and one user and run in this order. A case that depends on a
    // start value sets it in its own operation, as init does by first making done true.
    const Case cases[] = {
        {"HttpServerManager::init",
         [&] {
             facade->done = true;
             facade->init();
         },
         [&] { EXPECT_FALSE(facade->done); }},
        {"HttpServerManager::login", [&] { facade->login(); }, [&] { EXPECT_TRUE(facade->loggedIn); }},
        {"HttpServerManager::newReg玩家一", [&] { facade->newReg("玩家一", "secret"); }, [] {}},
        {"HttpServerManager::newLoginbob", [&] { facade->newLogin("bob", "secret"); }, [] {}},
        {"HttpServerManager::downAllData", [&] { facade->downAllData(); }, [] {}},
        {"HttpServerManager::getNowMb", [&] { facade->getNowMb(); }, [] {}},
        {"HttpServerManager::subNowMb30",
         [&] {
             user->gems = 20;
             facade->subNowMb(30);
         },
         [&] {
             // The balance is not held at zero: 20 - 30 gives -10, and the operation still counts
             // as done.
             EXPECT_EQ(user->gems, -10);
             EXPECT_TRUE(facade->done);
         }},
        {"HttpServerManager::randPetgb == 1",
         [&] {
             petCount = user->pets.size();
             facade->randPet(gb, 1);
         },
         [&] { EXPECT_EQ(user->pets.size(), petCount + 1); }},
        {"HttpServerManager::randPetcash == 1", [&] { facade->randPet(cash, 1); }, [] {}},
        {"HttpServerManager::getZQRank5", [&] { facade->getZQRank(); }, [] {}},
        {"HttpServerManager::getGlobalRank5", [&] { facade->getGlobalRank(); }, [] {}},
        {"HttpServerManager::getFriendRank5", [&] { facade->getFriendRank(); }, [] {}},
        {"HttpServerManager::addFriend12", [&] { facade->addFriend(12); }, [] {}},
        {"HttpServerManager::delFriend-3", [&] { facade->delFriend(-3); }, [] {}},
        {"HttpServerManager::addZan7", [&] { facade->addZan(7); }, [] {}},
        {"HttpServerManager::androidPay23==4", [&] { facade->androidPay2(3, 4); }, [] {}},
    };
    for (const Case& c : cases) {
        c.operation();
        // Comparing with a one-element list also proves that the operation made no second Java
        // call.
        EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{std::string("checkNetData:") + c.traceLine});
        c.check();
    }
}

TEST_F(Facade, TheNewPlayerLoginStartsWithoutGemsAndKeepsTheDeviceId) {
    // A non-zero start makes the reset to 0 visible.
    user->gems = 99;
    facade->login_2();
    EXPECT_EQ(user->gems, 0);
    EXPECT_EQ(user->newOid, "TESTDEVICE0123");
    EXPECT_TRUE(facade->loggedIn);
    // The new player's guest name asks for the device id too.
    EXPECT_EQ(testsupport::takeJavaCalls(), (std::vector<std::string>{"checkNetData:HttpServerManager::login_2",
                                                                      "getDeviceIdentifier:", "getDeviceIdentifier:"}));
}

TEST_F(Facade, PetDrawsComeFromTheDrawTable) {
    std::string kind = "gb";
    // Repeated draws give the less frequent outcomes a chance to appear. Only membership in the
    // five types is checked, not how often each comes up.
    for (int i = 0; i < 50; ++i) facade->randPet(kind, 1);
    for (const auto& [key, pet] : user->pets)
        EXPECT_TRUE(pet.type == 2003 || pet.type == 401 || pet.type == 303 || pet.type == 203 || pet.type == 103)
            << pet.type;
}

TEST_F(Facade, ADrawnPetIsReportedToTheDrawTabOnlyInThePetHub) {
    std::string kind = "cash";
    // Scene 6 is the one that gets the report; 5 and 7 are its neighbours and must get none.
    for (int scene : {6, 5, 7}) {
        host.sceneId = scene;
        host.calls.clear();
        facade->randPet(kind, 1);
        // The pet with the highest key is taken as the one just drawn, so this relies on keys
        // growing with each draw.
        const std::vector<std::string> reported{"drawn " + std::to_string(user->pets.rbegin()->second.type)};
        EXPECT_EQ(host.calls, scene == 6 ? reported : std::vector<std::string>{}) << scene;
    }
}

TEST_F(Facade, BodiesAreStyledJsonWithUtf8KeptAsItIs) {
    user->userId = 42;
    // The name mixes three cases: the Chinese text stays as raw UTF-8, the quote gains a backslash
    // and the slash stays unescaped.
    user->playerName = "游客\"/x";
    const std::string data = DataManager::GetInstance()->getAllData();
    // The saved data is pasted in unescaped, so the comparison holds only while getAllData returns
    // nothing that JSON would escape. Keys stand in alphabetical order with a three-space indent,
    // and the body ends in a newline.
    EXPECT_EQ(facade->upAllDataBody(), "{\n   \"data\" : \"" + data +
                                           "\",\n   \"name\" : \"游客\\\"/x\",\n"
                                           "   \"uid\" : 42,\n   \"url_token\" : \"\"\n}\n");
    EXPECT_EQ(facade->subNowMbBody(30), "{\n   \"sub_cash\" : 30,\n   \"uid\" : 42,\n   \"url_token\" : \"\"\n}\n");
    const std::string token = Utility::hmac_sha1("TESTDEVICE0123", LoginKey);
    // A SHA-1 result has 20 bytes, hence 40 hex digits. Checking this first keeps an empty or cut
    // token from matching itself in the body below.
    ASSERT_EQ(token.size(), 40u);
    EXPECT_EQ(facade->quickLoginBody(), "{\n   \"newoid\" : \"TESTDEVICE0123\",\n   \"newtoken\" : \"" + token +
                                            "\",\n   \"oid\" : \"TESTDEVICE0123\",\n   \"platform\" : 6,\n"
                                            "   \"token\" : \"" +
                                            token + "\",\n   \"uid\" : 42\n}\n");
}

TEST_F(Facade, WithoutTheTraceSinkTheLocalWorkStillHappens) {
    // The exception hits the trace call inside subNowMb. The subtraction, 5 - 2 = 3, and the done
    // flag must not depend on that call succeeding.
    testsupport::throwFromNextJavaCall();
    user->gems = 5;
    facade->subNowMb(2);
    EXPECT_EQ(user->gems, 3);
    EXPECT_TRUE(facade->done);
}

}  // namespace
