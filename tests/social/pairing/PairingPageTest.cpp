// The pairing tab of the social page on its packed screen: what the page asks when it starts, the profile picked on
// the wheels, the five questions, the result's reveal, and the replies that must open nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerInfo.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/SocialTypes.h"
#include "social/pairing/PatchProfile.h"
#include "social/pairing/PatchResult.h"
#include "social/pairing/PatchView.h"
#include "social/pairing/RevPatchData.h"
#include "social/profile/COtherPlayerData.h"
#include "testkit/LogCapture.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"
#include "ui/lists/SnapWheel.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using base::Bytes;
using PatchSystem::PatchData;
using PatchSystem::RevPatchData;
namespace tokens = core::AttributionTokens::EventTokens;
constexpr const char* kOwn = "100001";
const std::string kPage = "Window/Pages/Pairing/";
const std::string kQuestions = "Answer/List/Viewport/Content/";  // the sideways list's item views, by index

Bytes counted(const std::string& s) {
    base::ByteArray m;
    m.writeS(s, true);
    return m.bytes();
}
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// [19, 8] accepted: record number, own flag, match, question numbers, own and partner's answers.
Bytes questions(uint8_t number, const std::string& numbers, const std::string& mine, const std::string& theirs) {
    return concat({{19, 8, 1, 0, 0, 0, 0, 0, number, uint8_t(mine.empty() ? 0 : 1), 40},
                   counted(numbers),
                   counted(mine),
                   counted(theirs)});
}
// [19, 5] accepted: today's pairing with a partner, both flags as given.
Bytes today(uint8_t number, uint8_t mine, uint8_t theirs) {
    return concat({{19, 5, 1, 0, 0, 0, 0, 0, number, 0x01, 0x31, 0x1A, 0x1C},
                   counted("200"),
                   counted("1@200"),
                   counted("Mira"),
                   {3, 0, 255, 1},
                   {0, 12, 0, 0, 0x30, 0x39, 2, 0x01, 0x31, 0x1A, 0x1C, 5},
                   counted("Porto"),
                   counted("Hi"),
                   {mine, theirs, 60}});
}

class PairingPage : public testkit::PackedScreen<Social::registerSocialTypes> {
protected:
    void SetUp() override {
        PackedScreen::SetUp();
        core::CPlayerMgr::instance().set_sID(kOwn);
        core::CGameDataMgr::instance().storeTable(
            "readQuestionBank.ver",
            "1\t0\tTea or coffee?\tTea\tCoffee\tNeither\n2\t0\tPick a pet.\tDog\tCat\tFish\n3\t0\tQ3\ta\tb\tc\n"
            "4\t0\tQ4\ta\tb\tc\n5\t0\tQ5\ta\tb\tc\n");
        PatchData::doDestroy();
        RevPatchData::doDestroy();
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "52\tNot saved.\n2016\tMale?\n2017\tFemale?\n2018\tBorn {0}?\n");
        service = std::make_shared<core::LocalAttributionService>();
        core::AttributionMgr::setService(service);
        useBundles({"kit", "preuiotherplayerinfo", "prelobbysocial"});
        show("prelobbysocial");
    }
    void TearDown() override {
        PackedScreen::TearDown();
        core::CMessageLibrary::ClearLibrary();
        PatchData::doDestroy();
        RevPatchData::doDestroy();
    }
    engine::Object& at(const std::string& path) { return PackedScreen::at(kPage + path); }
    std::string text(const std::string& path) { return at(path).getComponent<engine::Text>()->text(); }
    // A text of the sprite font.
    std::string words(const std::string& path) {
        return at(path).getComponent<UITools::UIModifiedCharGenerator>()->_sWords();
    }
    void click(const std::string& path) { EXPECT_TRUE(at(path).getComponent<engine::Button>()->click()); }
    bool usable(const std::string& path) { return at(path).getComponent<engine::Button>()->interactable(); }
    void openTab() {
        root->findChild("Window/Tabs/TabPairing")->getComponent<engine::Toggle>()->setIsOn(true);
        frames(2);
    }
    static void receive(const Bytes& m) { RevPatchData::Instance().RevPatchSystemData(base::ByteArray(m)); }
    void answer(const std::vector<int>& choices) {
        for (size_t q = 0; q < choices.size(); ++q)
            at(kQuestions + std::to_string(q) + "/A" + std::to_string(choices[q] - 1))
                .getComponent<engine::Toggle>()
                ->setIsOn(true);
    }
    // Opens today's pairing, partner answered, and its questions for answering.
    void questionsOpen() {
        openTab();
        receive({19, 4, 0, 0, 0x08, 0x02});  // no profile yet
        receive(today(7, 0, 1));
        click("Body/Right/Partner/BtnAnswer");
        receive(questions(7, "1,2,3,4,5", "", ""));
        frames(1);  // the list makes its item views
    }
    std::vector<std::string> events() const { return service->events(); }

    std::shared_ptr<core::LocalAttributionService> service;
    testkit::ServiceLink link;
    std::vector<Bytes>& sent = link.sent;
    testkit::LogCapture log;
};

TEST_F(PairingPage, TheTabAsksTheDayStateProfileAndHistoryOnceAndCountsTheVisit) {
    receive({19, 13});
    openTab();
    EXPECT_EQ(sent, (std::vector<Bytes>{
                        {19, 14}, concat({{19, 4}, Bytes{'1', 0, '0', 0, '0', 0, '0', 0, '0', 0, '1', 0}}), {19, 6}}));
    EXPECT_FALSE(RevPatchData::Instance().PatchTip());
    EXPECT_FALSE(at("Body").activeSelf());  // until the profile's reply
    EXPECT_EQ(events(), (std::vector<std::string>{std::string(tokens::PatchFriend_In)}));

    // No profile yet: the page shows the profile panel and the switch is not available.
    receive({19, 4, 0, 0, 0x08, 0x02});
    EXPECT_TRUE(at("Body").activeSelf());
    EXPECT_TRUE(at("Body/Right/States/S4").activeSelf());
    EXPECT_FALSE(usable("Body/Right/BtnSwitch"));

    // A notice arriving while the tab is open is cleared when the player leaves the tab.
    receive({19, 13});
    root->findChild("Window/Tabs/TabFriends")->getComponent<engine::Toggle>()->setIsOn(true);
    frames(1);
    EXPECT_FALSE(RevPatchData::Instance().PatchTip());
}

TEST_F(PairingPage, TheProfileGoesOnceAllThreePicksAreMadeAndASavedOneEndsTheWatch) {
    openTab();
    receive({19, 4, 0, 0, 0x08, 0x02});
    auto& profile = *at("Body/Me").getComponent<PatchSystem::PlayerInfoView>();
    sent.clear();
    profile.IntroStep("Hello");
    profile.StarSignStep(4);
    profile.SexStep(1);
    EXPECT_TRUE(sent.empty());
    profile.BirthStep(1999, 7, 4);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], concat({{19, 1, 2, 0x01, 0x31, 0x08, 0xB0, 5}, counted(""), counted("Hello")}));
    EXPECT_EQ(words("Body/Me/Row1/Show/Date"), "1999y7m4d");
    EXPECT_FALSE(at("Body/Me/Row0/Choose/BtnSex").activeSelf());

    receive({19, 1, 1});
    EXPECT_TRUE(usable("Body/Right/BtnSwitch"));
    EXPECT_EQ(events().back(), std::string(tokens::PatchFriend_InputInfoDone));

    // Refused: back to choosing, the values kept, so the next pick sends them again.
    receive({19, 1, 0, 0, 0x08, 0x03});
    EXPECT_TRUE(at("Body/Me/Row0/Choose/BtnSex").activeSelf());
    EXPECT_EQ(profile.profile().Gender, 2);
}

TEST_F(PairingPage, FiveAnswersAreSentInQuestionOrderAndTheResultCountsTheAgreeingOnes) {
    questionsOpen();
    ASSERT_TRUE(at("Answer").activeSelf());
    EXPECT_EQ(text(kQuestions + "0/Text"), "Tea or coffee?");
    answer({1, 3, 2, 3});
    answer({1, 3, 2, 1});  // a second choice replaces the first
    EXPECT_EQ(words("Answer/Count"), "4/5");
    EXPECT_FALSE(usable("Answer/BtnSend"));
    answer({1, 3, 2, 1, 3});
    // The five questions stand side by side: the list's content is five items wide.
    auto& list = *at("Answer/List/Viewport/Content").getComponent<UITools::UIScrollOptimize>();
    EXPECT_FLOAT_EQ(list.transform().sizeDelta().x, 5 * list._fItemSize());
    sent.clear();
    click("Answer/BtnSend");
    EXPECT_EQ(
        sent,
        (std::vector<Bytes>{concat({{19, 7, 0, 0, 0, 0, 0, 7},
                                    Bytes{'1', 0, ',', 0, '3', 0, ',', 0, '2', 0, ',', 0, '1', 0, ',', 0, '3', 0}})}));
    EXPECT_FALSE(at("Answer").activeSelf());

    // Accepted: the card takes no second answer and opens nothing by itself, though the partner has answered.
    sent.clear();
    receive({19, 7, 1});
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(usable("Body/Right/Partner/BtnAnswer"));
    EXPECT_FALSE(at("Result").activeSelf());

    // The day state asked again fills the card anew; with both answers in it asks the result, which reveals 3 of 5.
    receive({19, 14, 1, 0, 0, 0, 0});
    EXPECT_EQ(sent, (std::vector<Bytes>{{19, 5}}));
    sent.clear();
    receive(today(7, 1, 1));
    EXPECT_EQ(sent, (std::vector<Bytes>{{19, 8, 0, 0, 0, 0, 0, 7}}));
    EXPECT_FALSE(at("Result").activeSelf());
    receive(questions(7, "1,2,3,4,5", "1,3,2,1,3", "1,3,1,1,2"));
    ASSERT_TRUE(at("Result").activeSelf());
    EXPECT_EQ(words("Result/Value"), "0%");
    frames(120);  // the reveal's five checks and the rises
    EXPECT_EQ(words("Result/Value"), "60%");
    EXPECT_EQ(text("Result/Question0"), "Tea or coffee?");
    EXPECT_EQ(text("Result/Mine2"), "b");
    EXPECT_EQ(text("Result/Theirs2"), "a");
    EXPECT_FALSE(at("Result/Glow").activeSelf());  // the reveal's end closes it

    sent.clear();
    click("Result/BtnClose");
    at("Result").getComponent<PatchSystem::PatchResultView>()->Close();  // once more: nothing more to tell
    EXPECT_EQ(sent, (std::vector<Bytes>{{19, 10}}));
}

TEST_F(PairingPage, TodaysPartnerShowsTheProfileInPicturesAndSpriteFontAndTurnsItsMarkOnceTheResultIsSeen) {
    openTab();
    receive({19, 4, 0, 0, 0x08, 0x02});
    EXPECT_FALSE(at("Body/Right/Partner").activeSelf());
    receive(today(7, 0, 0));
    ASSERT_TRUE(at("Body/Right/Partner").activeSelf());
    auto& card = *at("Body/Right/Partner").getComponent<PatchSystem::PairPersonInfoView>();
    auto picture = [&](const std::string& path) { return at(path).getComponent<engine::Image>()->sprite(); };
    EXPECT_EQ(text("Body/Right/Partner/Name"), "Mira");
    EXPECT_EQ(words("Body/Right/Partner/Level"), "l12");
    EXPECT_EQ(words("Body/Right/Partner/Coins"), "c12,345");
    EXPECT_EQ(words("Body/Right/Partner/Birth"), "1999y51m64d");
    EXPECT_EQ(text("Body/Right/Partner/Area"), "Porto");
    EXPECT_EQ(text("Body/Right/Partner/Intro"), "Hi");
    EXPECT_EQ(picture("Body/Right/Partner/Sex"), card.m_sprSex.at(1).shared());  // sex 2
    EXPECT_EQ(picture("Body/Right/Partner/StarSign"), card.m_sprStarSign.at(4).shared());
    // The partner's head shows once its download ends.
    Public::CPlayerInfo& partner = *PatchData::Instance().m_TodayPatchInfo->PlayerInfo.m_PlayerInfo;
    const auto head = card.m_sprSex.at(0).shared();
    partner.set_spriteHead(head);
    partner.playerHead().callbackHeadLoadingEnd();
    EXPECT_EQ(picture("Body/Right/Partner/BtnHead"), head);
    EXPECT_TRUE(usable("Body/Right/Partner/BtnAnswer"));
    click("Body/Right/Partner/BtnHead");
    EXPECT_EQ(Social::COtherPlayerData::clickedId(), "200");

    // Today's result seen ([19, 10] acknowledged): both cards' marks turn to done.
    EXPECT_EQ(picture("Body/Right/Partner/Today"), card.m_sprPatchState.at(0).shared());
    receive({19, 10, 1});
    EXPECT_EQ(picture("Body/Right/Partner/Today"), card.m_sprPatchState.at(1).shared());
    EXPECT_EQ(picture("Body/Me/Today"), card.m_sprPatchState.at(1).shared());
}

TEST_F(PairingPage, ASecondRiseStartsFromTheValueTheFirstReached) {
    questionsOpen();
    auto& result = *at("Result").getComponent<PatchSystem::PatchResultView>();
    result.Open(PatchData::Instance().m_TodayPatchInfo, false);
    receive(questions(7, "1,2,3,4,5", "1,1,1,1,1", "1,1,1,1,1"));
    ASSERT_TRUE(at("Result").activeSelf());
    at("Result/Reveal").setActive(false);  // the checks by hand
    result.CheckIsNeedUpgradeScore();
    frames(6);  // half of the 0.4 s rise
    const int reached = result.shownValue();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 20);
    result.CheckIsNeedUpgradeScore();  // stops the first where it stands
    frames(30);
    EXPECT_EQ(result.shownValue(), reached + 20);
    EXPECT_EQ(words("Result/Value"), std::to_string(reached + 20) + "%");
}

TEST_F(PairingPage, RefusedOrBrokenQuestionRepliesOpenNothing) {
    questionsOpen();
    at("Answer").setActive(false);
    struct Case {
        const char* what;
        Bytes reply;
    };
    const std::vector<Case> cases = {
        {"a refused reply, with an earlier record held", {19, 8, 0, 0, 0x08, 0x05}},
        {"a question the bank lacks", questions(7, "1,2,3,4,99", "", "")},
    };
    for (const Case& c : cases) {
        click("Body/Right/Partner/BtnAnswer");
        receive(c.reply);
        EXPECT_FALSE(at("Answer").activeSelf()) << c.what;
    }
    // The result view: nothing stored whole for the pairing.
    auto& result = *at("Result").getComponent<PatchSystem::PatchResultView>();
    for (const char* theirs : {"", "1,3,2,1", "1,3,2,1,4"}) {
        result.Open(PatchData::Instance().m_TodayPatchInfo, false);
        receive(questions(7, "1,2,3,4,5", "1,3,2,1,3", theirs));
        EXPECT_FALSE(at("Result").activeSelf()) << theirs;
    }
    EXPECT_TRUE(log.contains("not whole"));
}

TEST_F(PairingPage, TheConditionOpensWithItsDefaultsKeepsItsRangeInOrderAndIsAskedOnce) {
    openTab();
    receive(concat({{19, 4, 1},
                    counted(kOwn),
                    counted("1@x"),
                    counted("Me"),
                    {3, 0, 255, 1},
                    {0, 5, 0, 0, 0, 9, 1, 0x01, 0x31, 0x08, 0xB0, 5},
                    counted(""),
                    counted(""),
                    {1}}));
    sent.clear();
    click("Body/Right/BtnFilter");
    receive({19, 11, 0, 0, 0, 1});  // refused: the defaults
    auto& panel = *at("Condition").getComponent<PatchSystem::PatchCondition>();
    ASSERT_TRUE(at("Condition").activeSelf());
    panel.UpdateMinAge(60);  // above the highest: gives way
    EXPECT_EQ(panel.condition().MinAge, 55);
    panel.UpdateMinAge(30);
    panel.UpdateMaxAge(20);
    EXPECT_EQ(panel.condition().MaxAge, 30);
    EXPECT_EQ(words("Condition/Panel/Ages/BtnMax/Age"), "30a");
    click("Condition/Panel/BtnOK");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Bytes{19, 2, 0, 30, 30, 0}));
    frames(15);
    EXPECT_FALSE(at("Condition").activeSelf());
    click("Body/Right/BtnFilter");  // held now: no second ask
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(at("Condition").activeSelf());
}

TEST_F(PairingPage, TheWheelSnapsScrollsInAThirdOfASecondAndClampsWhenItShrinks) {
    openTab();
    at("BirthMenu").setActive(true);
    auto& days = *at("BirthMenu/Panel/Wheels/Day").getComponent<PatchSystem::Wheel::ScrollView>();
    auto& wheel = *at("BirthMenu/Panel/Wheels/Day").getComponent<UITools::SnapWheel>();
    int changed = 0;
    days.m_ChangeSelect = [&] { ++changed; };
    days.UpdateData(PatchSystem::Wheel::run(1, 31));
    days.SelectCell(30);
    frames(5);  // about half the time: much more than half the way (out-cubic)
    EXPECT_GT(wheel.position(), 21.0f);
    EXPECT_LT(wheel.position(), 30.0f);
    frames(8);
    EXPECT_FLOAT_EQ(wheel.position(), 30.0f);
    EXPECT_EQ(days.selectedValue(), 31);
    days.SelectCell(40);  // outside: kept
    days.UpdateData(PatchSystem::Wheel::run(1, 28));
    EXPECT_FLOAT_EQ(wheel.position(), 27.0f);
    EXPECT_EQ(days.selectedValue(), 28);
    days.UpdateData(PatchSystem::Wheel::run(1, 30));
    EXPECT_EQ(days.selectedValue(), 28);
    EXPECT_EQ(changed, 0) << "selections made by code";
    EXPECT_EQ(PatchSystem::BirthMenu::daysOf(2), 28);
}

TEST_F(PairingPage, TheCountDownIsDrawnEverySecondFromASecondAfterItStartsAlsoWhileThePageIsHidden) {
    const std::string time = "Body/Right/States/S2/Time";
    openTab();
    receive({19, 14, 2, 0, 0, 0x0E, 0x8D});  // complete, next pairing in 1:02:05; the page waits for the profile
    ASSERT_FALSE(at("Body").activeSelf());
    frames(27);
    EXPECT_EQ(words(time), "");
    frames(4);
    EXPECT_EQ(words(time).rfind("c01:02:0", 0), 0u) << words(time);
    // Shown later, the page has the count-down of now, and it goes on being drawn each second.
    receive({19, 4, 0, 0, 0x08, 0x02});
    ASSERT_TRUE(at("Body").activeInHierarchy());
    EXPECT_EQ(words(time).rfind("c01:02:0", 0), 0u) << words(time);
    at(time).getComponent<UITools::UIModifiedCharGenerator>()->ShowWords("");
    frames(31);
    EXPECT_EQ(words(time).rfind("c01:02:0", 0), 0u) << words(time);
}

TEST_F(PairingPage, TheHistoryWindowGrowsInAndShrinksOutOverABackdrop) {
    openTab();
    receive({19, 4, 0, 0, 0x08, 0x02});
    engine::Object& window = at("History");
    auto& backdrop = *at("HistoryDim").getComponent<engine::Image>();
    auto scale = [&] { return window.transform().localScale().x; };
    click("Body/Right/BtnHistory");
    frames(3);  // half-way: an ease-out is past half its size
    EXPECT_GT(scale(), 0.6f);
    EXPECT_LT(scale(), 1.0f);
    EXPECT_TRUE(backdrop.enabled());
    EXPECT_GT(backdrop.color().a, 0.0f);
    frames(4);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_NEAR(backdrop.color().a, 0.2f, 1e-4f);

    click("History/BtnClose");
    frames(3);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_GT(scale(), 0.6f);  // an ease-in: slow at first
    EXPECT_LT(scale(), 1.0f);
    EXPECT_LT(window.getComponent<engine::CanvasGroup>()->alpha(), 1.0f);  // the content fades as it shrinks
    frames(4);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_FALSE(backdrop.enabled());

    // Opened again while it closes: the closing's end no longer hides it.
    click("Body/Right/BtnHistory");
    frames(7);
    click("History/BtnClose");
    frames(2);
    click("Body/Right/BtnHistory");
    frames(10);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(window.getComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
