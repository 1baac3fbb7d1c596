// Sign-in, registration, sessions and the account services of the local server, over HTTP.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/AccountTestHelpers.h"
#include "server/BikeRecord.h"
#include "server/Crypto.h"

using namespace testserver;

namespace {

// GoogleTest builds a new fixture for every test, and with it a new server without accounts, so
// the tests can reuse the same device ids and names.
class AccountsTest : public ::testing::Test {
protected:
    // Registers and returns the login cookie.
    std::string NewAccount(const std::string& device, const std::string& name, const std::string& password = "pw") {
        auto res = Register(server, device, name, password);
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_EQ(ResultOf(res), "success") << name;
        return CookieOf(res);
    }
    // The login can go in as a form field through extraFields, which are sent ahead of the tag, or
    // as an HTTP header. With neither, the request is anonymous.
    httplib::Result SetGamerTag(const std::string& tag, const Fields& extraFields = {}, const httplib::Headers& headers = {}) {
        Fields fields = extraFields;
        fields.emplace_back("gamerTag", tag);
        return server.PostForm("check_gamer_tag/", fields, headers);
    }
    // The id is sent both in the path and as a field. An empty cookie still sends the Cookie
    // field, only without a token in it.
    httplib::Result DeleteUser(const std::string& id, const std::string& cookie) {
        return server.PostForm("deleteUser/" + id + "/",
                               {{"Content-Type", "application/json"}, {"Cookie", cookie}, {"userId", id}});
    }

    LocalServer server;
};

TEST_F(AccountsTest, RegistrationRepliesTheWholeProfileWithNumbersAsTextAndSetsACookie) {
    auto res = Register(server, "device-1", "Rider", "secret");
    // Stops here when there is no reply, since the lines below dereference the result.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    std::string setCookie = res->get_header_value("Set-Cookie");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(setCookie.rfind("kestrine_session=", 0), 0u) << setCookie;
    EXPECT_NE(setCookie.find("; Path=/"), std::string::npos);

    // The ordered variant keeps the members as they were sent. The plain json type sorts them by
    // key, which would make the order check below meaningless.
    auto body = nlohmann::ordered_json::parse(res->body);
    std::vector<std::string> members;
    for (const auto& [key, value] : body.items()) members.push_back(key);
    const std::vector<std::string> expected = {
        "result", "ServerMessage", "UserName", "zbr_challenge_status", "int_event_challenge_no", "Run",
        "ChallengeCompleted", "ChallengerNo", "Cash", "Coupon", "OutFitNum", "HelmetNo", "FFAttachNo",
        "MotorAttachNo", "UnlockedItems", "LongestStoppie", "Energy", "Badge", "ChallengeSeriesCompleted",
        "ChopperSeriesCompleted", "UserId", "GyroValue", "AdsRemove", "is_subscribed", "BikeDetails",
        "bundle_version", "is_update", "TotalPing"};
    EXPECT_EQ(members, expected);
    // ServerMessage and BikeDetails are arrays; every other member has to be text, even counts and
    // flags such as Cash and Run.
    for (const auto& [key, value] : body.items()) {
        if (key != "ServerMessage" && key != "BikeDetails") {
            EXPECT_TRUE(value.is_string()) << key;
        }
    }

    EXPECT_EQ(body["result"], "success");
    EXPECT_EQ(body["ServerMessage"], nlohmann::ordered_json::array({0, 0, ""}));  // code and flag as numbers
    EXPECT_EQ(body["UserName"], "Rider");
    // These are the starting values of a new account, so a change to the server's defaults has to
    // be repeated here.
    EXPECT_EQ(body["Cash"], "1000");
    EXPECT_EQ(body["Coupon"], "10");
    EXPECT_EQ(body["Energy"], "6");
    EXPECT_EQ(body["Run"], "0");
    EXPECT_EQ(body["zbr_challenge_status"], "1");

    ASSERT_EQ(body["BikeDetails"].size(), 1u);
    const auto& bike = body["BikeDetails"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : bike.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    std::vector<std::string> recordKeys(gameserver::BikeRecordKeys().begin(), gameserver::BikeRecordKeys().end());
    EXPECT_EQ(keys, recordKeys);
    // The comparison above would still hold if a key vanished from the server's own list and from
    // the reply together, so the count is pinned separately.
    EXPECT_EQ(keys.size(), 43u);
    EXPECT_EQ(bike["bikeTypeNo"], "0");
    EXPECT_EQ(bike["frameClr"], "FF6400FF");
    EXPECT_EQ(bike["bikeSpeed"], "160");
    EXPECT_EQ(bike["healthDecRate"], "0.25");
    EXPECT_EQ(bike["expectedTimeToEndService"], "00:00:00");
}

TEST_F(AccountsTest, PasswordAndNameSignInsReachTheRegisteredAccount) {
    auto registered = Body(Register(server, "device-1", "Rider", "Secret"));
    std::string id = registered["UserId"];

    // Signing in from a device the account was not registered on shows that name and password
    // alone find it.
    auto byPassword = SignInWithPassword(server, "device-2", "rider", "Secret");  // names ignore letter case
    EXPECT_EQ(Body(byPassword)["UserId"], id);
    EXPECT_FALSE(CookieOf(byPassword).empty());

    // The user name goes in as the device id. It has to lead to the registered account instead of
    // creating a guest called Rider, hence the check on UserId. The ping count is compared between
    // the two replies, so its starting value does not matter.
    auto first = Body(SignIn(server, "Rider"));
    auto second = Body(SignIn(server, "Rider"));
    EXPECT_EQ(first["UserId"], id);
    EXPECT_EQ(first["UserName"], "Rider");
    // Automatic sign-ins are counted for the bundle offer.
    EXPECT_EQ(std::stoi(second["TotalPing"].get<std::string>()), std::stoi(first["TotalPing"].get<std::string>()) + 1);
}

TEST_F(AccountsTest, EverySignInOpensItsOwnSession) {
    std::string a = CookieOf(Register(server, "device-1", "Rider", "pw"));
    std::string b = CookieOf(SignIn(server, "Rider"));
    EXPECT_NE(a, b);
    // The older cookie is used after the second sign-in, so a new session must not end the ones
    // already open.
    EXPECT_EQ(ResultOf(SetGamerTag("First", {{"Cookie", a}})), "success");
    EXPECT_EQ(ResultOf(SetGamerTag("Second", {{"Cookie", b}})), "success");
}

// Names ignore letter case but passwords do not, so "secret" fails against "Secret". A wrong
// password, an unknown name and a guest all get the same answer and no cookie. The device is the
// one Rider registered on, which must not make up for a bad password.
TEST_F(AccountsTest, WrongNameOrPasswordIsAFieldError) {
    NewAccount("device-1", "Rider", "Secret");
    SignIn(server, "guest-device");  // a guest account: it has no password to match
    struct Case {
        const char* name;
        const char* password;
    } cases[] = {{"Rider", "secret"}, {"Rider", ""}, {"Nobody", "Secret"}, {"guest-device", ""}};
    for (const auto& c : cases) {
        auto res = SignInWithPassword(server, "device-1", c.name, c.password);
        EXPECT_EQ(ResultOf(res), "fielderror") << c.name << "/" << c.password;
        EXPECT_FALSE(res->has_header("Set-Cookie"));
    }
}

// A name made only of spaces counts as empty, and a taken name is recognised in any letter case.
TEST_F(AccountsTest, RegistrationRefusesTakenNamesAndEmptyFields) {
    NewAccount("device-1", "Rider");
    EXPECT_EQ(ResultOf(Register(server, "device-2", "RIDER", "pw")), "alreadyexist");
    EXPECT_EQ(ResultOf(Register(server, "device-2", "", "pw")), "fielderror");
    EXPECT_EQ(ResultOf(Register(server, "device-2", "   ", "pw")), "fielderror");
    EXPECT_EQ(ResultOf(Register(server, "device-2", "Other", "")), "fielderror");

    EXPECT_EQ(ResultOf(CheckUserName(server, "rider")), "alreadyexist");
    // "Other" was refused above for its empty password; that it is still free shows the refusal
    // left no account behind.
    EXPECT_EQ(ResultOf(CheckUserName(server, "Other")), "success");
}

TEST_F(AccountsTest, AGuestIsKeptByDeviceIdAndKeepsItsProgressWhenItRegisters) {
    EXPECT_EQ(ResultOf(CheckDevice(server, "device-9")), "freshuser");

    // Signing in from an unknown device creates the guest, with the device id standing in as its
    // user name. A second sign-in must find the same account, not create another.
    auto guest = Body(SignIn(server, "device-9"));
    ASSERT_EQ(guest["result"], "success");
    EXPECT_EQ(guest["UserName"], "device-9");
    EXPECT_EQ(guest["Cash"], "1000");
    EXPECT_EQ(Body(SignIn(server, "device-9"))["UserId"], guest["UserId"]);

    // A guest has no name to offer in the sign-in form.
    auto known = Body(CheckDevice(server, "device-9"));
    EXPECT_EQ(known["result"], "success");
    EXPECT_EQ(known["user"]["UserName"], "");

    // Registering on the guest's device turns that guest into the named account: the UserId stays,
    // and so does what is stored under it.
    auto registered = Body(Register(server, "device-9", "Rider", "pw"));
    EXPECT_EQ(registered["UserId"], guest["UserId"]);
    EXPECT_EQ(registered["UserName"], "Rider");
    EXPECT_EQ(Body(CheckDevice(server, "device-9"))["user"]["UserName"], "Rider");
    EXPECT_EQ(ResultOf(CheckUserName(server, "device-9")), "success");  // the guest name is gone
}

TEST_F(AccountsTest, TheEarlierAccountOfADeviceIsTheLastOneSignedInThere) {
    NewAccount("device-1", "First");
    NewAccount("device-2", "Second");
    // The password is the default of NewAccount. Signing in moves device-1 from the account
    // registered on it to Second.
    SignInWithPassword(server, "device-1", "Second", "pw");
    EXPECT_EQ(Body(CheckDevice(server, "device-1"))["user"]["UserName"], "Second");
}

// The client sends its login in three ways; each must tie the request to that account.
TEST_F(AccountsTest, TheCookieTiesALaterRequestToItsAccountInEveryCarrier) {
    std::string alice = NewAccount("device-a", "Alice");
    std::string bob = NewAccount("device-b", "Bob");
    // Everything after the first "=", which is the token without the cookie's name; the last
    // carrier sends it like that.
    std::string aliceToken = alice.substr(alice.find('=') + 1);
    struct Carrier {
        const char* name;
        Fields fields;
        httplib::Headers headers;
    };
    // Each row carries the same login of Alice's, either as a form field or as one of the two
    // headers, and must be recognised alone.
    std::vector<Carrier> carriers = {
        {"form field", {{"Content-Type", "application/json"}, {"Cookie", alice}}, {}},
        {"Authorization header", {}, {{"Authorization", alice}}},
        {"Cookie header (cookie jar)", {}, {{"Cookie", alice}}},
        {"Cookie header among other cookies", {}, {{"Cookie", "theme=dark; " + alice + "; lang=en"}}},
        {"bare token", {}, {{"Authorization", aliceToken}}},
    };
    int n = 0;
    for (const auto& carrier : carriers) {
        // A new tag per carrier, Tag1, Tag2 and so on, because a tag Alice already holds could not
        // show that this carrier took effect. Bob's refusal then proves the tag was stored, and
        // Alice's second success that it was stored under her account.
        std::string tag = "Tag" + std::to_string(++n);
        EXPECT_EQ(ResultOf(SetGamerTag(tag, carrier.fields, carrier.headers)), "success") << carrier.name;
        // Taken by Alice, so Bob cannot have it; Alice may set it again.
        EXPECT_EQ(ResultOf(SetGamerTag(tag, {}, {{"Cookie", bob}})), "exist") << carrier.name;
        EXPECT_EQ(ResultOf(SetGamerTag(tag, carrier.fields, carrier.headers)), "success") << carrier.name;
    }
}

TEST_F(AccountsTest, RequestsThatChangeAnAccountAreRefusedWithoutALogin) {
    std::string alice = NewAccount("device-a", "Alice");
    // It has the length of a real token, 64 characters, but belongs to no session, so it tests the
    // lookup and not just the format.
    std::string unknown = "kestrine_session=" + std::string(64, 'a');
    struct Case {
        const char* name;
        Fields fields;
        httplib::Headers headers;
    } cases[] = {
        {"no login", {}, {}},
        {"empty form field, no header", {{"Cookie", ""}}, {}},
        {"unknown token", {}, {{"Cookie", unknown}}},
        {"malformed token", {}, {{"Authorization", "kestrine_session=../../etc"}}},
        // The first carrier that holds a token decides: a stale form login is not rescued by the jar.
        {"stale form field over a good header", {{"Cookie", unknown}}, {{"Cookie", alice}}},
    };
    for (const auto& c : cases) {
        // Every row asks for the same tag, and each must get the same refusal whatever is wrong
        // with its login.
        auto res = SetGamerTag("Taken", c.fields, c.headers);
        EXPECT_EQ(ResultOf(res), "login required") << c.name;
    }
    // Nothing was set: Alice can still take the tag.
    EXPECT_EQ(ResultOf(SetGamerTag("Taken", {}, {{"Cookie", alice}})), "success");
}

TEST_F(AccountsTest, AnAccountIsDeletedOnlyByItsOwnLogin) {
    auto aliceReply = Register(server, "device-a", "Alice", "pw");
    std::string alice = CookieOf(aliceReply);
    std::string aliceId = Body(aliceReply)["UserId"];
    std::string bob = NewAccount("device-b", "Bob");

    // The order matters: the two refusals come first, and the sign-in after them shows the account
    // is still there before its owner deletes it.
    EXPECT_EQ(ResultOf(DeleteUser(aliceId, "")), "login required");
    EXPECT_EQ(ResultOf(DeleteUser(aliceId, bob)), "not your account");
    EXPECT_EQ(ResultOf(SignInWithPassword(server, "device-a", "Alice", "pw")), "success");

    EXPECT_EQ(ResultOf(DeleteUser(aliceId, alice)), "success");
    // A deleted account answers like one that never existed, and its device counts as fresh again.
    EXPECT_EQ(ResultOf(SignInWithPassword(server, "device-a", "Alice", "pw")), "fielderror");
    EXPECT_EQ(ResultOf(CheckDevice(server, "device-a")), "freshuser");
    EXPECT_EQ(ResultOf(SetGamerTag("Gone", {{"Cookie", alice}})), "login required");  // its sessions went too
}

TEST_F(AccountsTest, GamerTagsMustBeVisibleAndShort) {
    std::string alice = NewAccount("device-a", "Alice");
    // Nothing but spaces, one character over the limit of 20, and a control character inside the
    // text.
    for (const std::string& tag : {std::string("   "), std::string(21, 'x'), std::string("tab\there")})
        EXPECT_EQ(ResultOf(SetGamerTag(tag, {}, {{"Cookie", alice}})), "invalid") << tag;
    // The tag is 21 characters long as sent, but 19 without its two leading spaces, so the limit
    // applies after trimming.
    EXPECT_EQ(ResultOf(SetGamerTag("  Twenty chars long!!", {}, {{"Cookie", alice}})), "success");
}

// Every signed request is refused unless its hash is MD5(signed field + key).
TEST_F(AccountsTest, AWrongSignatureIsRefused) {
    LocalServer other;  // signs with another key
    struct Case {
        const char* name;
        std::string endpoint;
        Fields fields;
        std::string refusal;
    };
    // The three builders fill in a form that is correct apart from the hash passed in, so a
    // refusal can come only from the signature.
    auto signinWith = [](std::string hash) {
        return Fields{{"Content-Type", "application/json"}, {"deviceid", "device-1"}, {"platform", "Linux"},
                      {"checker", "0"}, {"hashId", std::move(hash)}};
    };
    auto registerWith = [](std::string hash) {
        return Fields{{"Content-Type", "application/json"}, {"deviceid", "device-1"}, {"platform", "Linux"},
                      {"checker", "0"}, {"username", "Rider"}, {"paswrd", "pw"}, {"emailuser", "e@x"},
                      {"hashId", std::move(hash)}};
    };
    auto passwordWith = [](std::string hash) {
        return Fields{{"Content-Type", "application/json"}, {"deviceid", "device-1"}, {"platform", "Linux"},
                      {"checker", "0"}, {"username", "Rider"}, {"paswrd", "pw"}, {"hashId", std::move(hash)}};
    };
    // Besides a foreign key, the rows cover the right key put before the text instead of after it,
    // and a valid signature of the wrong field: the registration signs "Rider" where the server
    // expects "device-1". Leaving the hash out is reported as a missing field, not as a mismatch.
    std::vector<Case> cases = {
        {"sign-in, other key", "signin/", signinWith(other.Sign("device-1")), "hash mismatch"},
        {"sign-in, key before the text", "signin/", signinWith(gameserver::Md5Hex(server.signingKey() + "device-1")),
         "hash mismatch"},
        {"sign-in, empty hash", "signin/", signinWith(""), "hash mismatch"},
        {"registration, other key", "registeruser/", registerWith(other.Sign("device-1")), "hash mismatch"},
        {"registration, signed name instead of device", "registeruser/", registerWith(server.Sign("Rider")),
         "hash mismatch"},
        {"password sign-in, other key", "registersignin/", passwordWith(other.Sign("device-1")), "hash mismatch"},
        {"sign-in without hash", "signin/",
         {{"Content-Type", "application/json"}, {"deviceid", "device-1"}, {"platform", "Linux"}, {"checker", "0"}},
         "missing field hashId"},
    };
    NewAccount("device-0", "Existing");
    for (const auto& c : cases) {
        auto res = server.PostForm(c.endpoint, c.fields);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(ResultOf(res), c.refusal) << c.name;
        // A refused request must not open a session either.
        EXPECT_FALSE(res->has_header("Set-Cookie")) << c.name;
    }
    // Nothing was created by the refused requests.
    EXPECT_EQ(ResultOf(CheckUserName(server, "Rider")), "success");
    // A sign-in from an unknown device would normally create a guest, so a device that is still
    // fresh shows the signature is checked before that happens.
    EXPECT_EQ(ResultOf(CheckDevice(server, "device-1")), "freshuser");
    // The same digest in upper case is the same signature.
    std::string upper = server.Sign("device-1");
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(ResultOf(server.PostForm("signin/", signinWith(upper))), "success");
}

// The hash is valid in all three requests, so the replies depend on the fields alone. With
// platform ahead of deviceid the reply names platform; leaving out checker is reported as missing,
// not as out of order; an unknown field in between is ignored.
TEST_F(AccountsTest, FieldsMustArriveInTheClientsOrder) {
    std::string hash = server.Sign("device-1");
    auto swapped = server.PostForm("signin/", {{"Content-Type", "application/json"}, {"platform", "Linux"},
                                               {"deviceid", "device-1"}, {"checker", "0"}, {"hashId", hash}});
    EXPECT_EQ(ResultOf(swapped), "field platform out of order");
    auto missing = server.PostForm("signin/", {{"Content-Type", "application/json"}, {"deviceid", "device-1"},
                                               {"platform", "Linux"}, {"hashId", hash}});
    EXPECT_EQ(ResultOf(missing), "missing field checker");
    auto extra = server.PostForm("signin/", {{"Content-Type", "application/json"}, {"deviceid", "device-1"},
                                             {"platform", "Linux"}, {"extra", "1"}, {"checker", "0"}, {"hashId", hash}});
    EXPECT_EQ(ResultOf(extra), "success");
}

TEST_F(AccountsTest, PasswordsAndSessionTokensAreNotStoredInTheClear) {
    auto res = Register(server, "device-1", "Rider", "correct-horse-battery");
    // Cuts off the cookie's name so that the bare token is searched for; with the name in front, a
    // token stored alone would go unnoticed.
    std::string token = CookieOf(res).substr(std::string("kestrine_session=").size());
    ASSERT_EQ(token.size(), 64u);
    server.Stop();  // everything is on disk
    std::string bytes;
    // Reads every file in the database's directory, not just the database, so that side files such
    // as a journal are searched too. Binary mode keeps the bytes as they are on disk.
    for (const auto& entry : std::filesystem::directory_iterator(server.databasePath().parent_path())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        bytes += text.str();
    }
    EXPECT_NE(bytes.find("Rider"), std::string::npos);  // the file is the right one
    EXPECT_EQ(bytes.find("correct-horse-battery"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
}

}  // namespace
