/*
 * Compares whole login and binding messages byte by byte with arrays put together by hand, so a
 * change in field order, width or count shows up. The tests that read stored settings or the
 * device code first create a Home, which points the preferences to a temporary folder for as long
 * as it lives.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "base/ServiceHardSocket.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/platform/Paths.h"
#include "login/protocol/CBindingProtocol.h"
#include "login/protocol/CLoginInfo.h"
#include "login/protocol/CLoginProtocol.h"
#include "testkit/LogCapture.h"

using base::Bytes;
using base::ServiceHardSocket;
using Login::DravikLoginResult;
using Login::LoginType;

namespace {

Bytes text(std::string_view s) {
    return ServiceHardSocket::stringToBytesWithLength(s);
}
// The parts follow each other without separators, so their order in the list is the order in the
// message.
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A home of its own: preferences, the device file and the device's identifier.
struct Home {
    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the folder, which is why the constructor empties it first.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("marlowen-login-home-" + std::to_string(::getpid()));
    Home() {
        std::filesystem::remove_all(dir);
        engine::platform::Paths::setHome(dir);
        // Reopening comes after the home is set, so that it happens with the new folder in force.
        core::Preferences::reopen();
    }
    ~Home() {
        core::Preferences::reopen();
        engine::platform::Paths::clearHome();
        std::filesystem::remove_all(dir);
    }
};

}  // namespace

TEST(LoginMessages, TheSocialFieldsComeOnlyWithTheSocialType) {
    const DravikLoginResult maker{.login_type = LoginType::DRAVIK, .uid = "u", .token = "t", .pid = "p"};
    DravikLoginResult social = maker;
    social.login_type = LoginType::FB;
    const Bytes head = join({text("u"), text("p")});
    EXPECT_EQ(Login::CLoginProtocol::dravikLoginMessage(maker).toArray(),
              join({Bytes{1, 2}, head, Bytes{1}, text("t"), Bytes{1}, text("2.1701")}));
    // Without a social login in this run the appended id is an empty text.
    EXPECT_EQ(Login::CLoginProtocol::dravikLoginMessage(social).toArray(),
              join({Bytes{1, 2}, head, Bytes{2}, text("t"), Bytes{1}, text("2.1701"), text("")}));
    // Compared with the login message, the binding has no "2.1701", and the social type appends
    // two texts where login appends one.
    EXPECT_EQ(Login::CBindingProtocol::bindingMessage(maker).toArray(),
              join({Bytes{1, 3}, head, Bytes{1}, text("t"), Bytes{1}}));
    EXPECT_EQ(Login::CBindingProtocol::bindingMessage(social).toArray(),
              join({Bytes{1, 3}, head, Bytes{2}, text("t"), Bytes{1}, text(""), text("")}));
}

TEST(LoginMessages, TheDeviceGuestGoesAsNumbersToLoginAndAsTextsToTheSocialBinding) {
    testkit::LogCapture logs;
    Home home;
    core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
    // The message functions take no arguments, so the values set here must reach them through the
    // stored settings.
    settings._UserID("123");
    settings._UserToken("0");
    EXPECT_EQ(Login::CLoginProtocol::deviceLoginMessage().toArray(),
              join({Bytes{1, 0}, ServiceHardSocket::longtoBytes(123), ServiceHardSocket::longtoBytes(0), Bytes{1},
                    text("2.1701")}));
    EXPECT_EQ(Login::CFBBinding::guestBindingMessage().toArray(),
              join({Bytes{0, 101}, text(""), text(""), text("123"), text("0")}));

    // A stored token that is no number goes as 0, and its value stays out of the log.
    settings._UserToken("secret-not-a-number");
    EXPECT_EQ(Login::CLoginInfo::getBytesPlayNowToken(), ServiceHardSocket::longtoBytes(0));
    // Without an entry the loop below would pass without checking anything.
    ASSERT_FALSE(logs.errors().empty());
    for (const std::string& entry : logs.errors()) EXPECT_EQ(entry.find("secret-not-a-number"), std::string::npos);
}

TEST(LoginMessages, TheDeviceCodeRepeatsItsSecondPart) {
    Home home;
    const std::string code = Login::CLoginInfo::getDevice();
    // Three parts of six characters. The size is asserted first because substr throws when its
    // start lies past the end.
    ASSERT_EQ(code.size(), 18u);
    EXPECT_EQ(code.substr(6, 6), code.substr(12, 6));
}
