/*
 * Runs the mission dialog and its daily claims between the server and the screen. Opening starts
 * the screen and the request for the task list side by side, and whichever is ready last calls
 * completeDialog. A claim turns a row index into a mission id, and its answer changes the stored
 * tasks, which are redrawn once the reward box is confirmed. One notice flag per page feeds the
 * dialog, the toolbar and the bonus entrance.
 */
#include "activities/missions/CMissionMgr.h"

#include "activities/entrance/BonusEntranceView.h"
#include "activities/missions/CDailyMissionView.h"
#include "activities/missions/CMissionView.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/notice/NotificationLogger.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

CMissionMgr& CMissionMgr::Instance() {
    // Created on first use; the constructor is private, so std::make_unique could not call it.
    if (!s_instance) s_instance.reset(new CMissionMgr());
    return *s_instance;
}

void CMissionMgr::resetForTests() {
    s_instance.reset();
}

Mission::CMissionView* CMissionMgr::view() const {
    return m_missionView.get();
}

void CMissionMgr::loadMissionView(std::function<void()> onMissionClose) {
    m_OnMissionClose = std::move(onMissionClose);
    // Cleared before either side starts, since a flag left from the last opening would let the
    // dialog begin with only one half ready.
    m_bDataReady = m_bViewReady = false;
    ui::DialogViewSetUp::openMission();
    ui::UILoading::ShowSimple();
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kDailyList});
}

void CMissionMgr::onEndBundleLoad(engine::Object& goMissionView) {
    auto* view = goMissionView.getComponent<Mission::CMissionView>();
    if (!view) {
        base::log::warn("mission dialog: the screen has no CMissionView");
        return;
    }
    m_missionView = view;
    view->initView(std::vector<bool>(m_bNotice.begin(), m_bNotice.end()));
    updateViewNotices();
    m_bViewReady = true;
    if (m_bDataReady) completeDialog();
}

// Fills the dialog before startShowDialog reveals it. The daily page is known only after its first
// setPageState(true) has registered it, so it may be missing here.
void CMissionMgr::completeDialog() {
    Mission::CMissionView* view = m_missionView.get();
    if (!view || !m_dailyMissionData) return;
    view->initDailyTimer(m_dailyMissionData->iDailyInitSec);
    Mission::CDailyMissionView* page = m_dailyMissionView.get();
    if (page) page->object().setActive(true);
    updateViewNotices();
    if (page) {
        page->updateDailyMissionView(&*m_dailyMissionData);
        // Releases the scroll lock that onDailyMissionViewInit set while the tasks were awaited.
        page->lockScrollRect(false);
    }
    view->setCloseCallback([this] { onMissionViewClose(); });
    view->startShowDialog();
}

void CMissionMgr::setDailyMissionInit(base::ByteArray& reader) {
    m_dailyMissionData = Mission::CDailyMissionData::read(reader);
    // Receiving the list counts as having seen the news. The toolbar follows when the dialog
    // closes.
    m_bNotice[static_cast<size_t>(EMissionPage::DAILY)] = false;
    m_bDataReady = true;
    if (m_bViewReady) completeDialog();
}

// Marks a newly reached task and fetches the picture for its notification. A message shorter than
// the two-byte mission id is ignored.
void CMissionMgr::updateDailyMissionFlag(base::ByteArray& reader) {
    if (reader.available() < 2) return;
    const auto mission = static_cast<int32_t>(reader.readUInt(2));
    updateNotice(EMissionPage::DAILY, true);
    updateViewNotices();
    updateToolbarNotice();
    const ReadFile::CDailyChallengeData* row = core::CGameDataMgr::getDailyChallenge(mission);
    // The notice flag is already raised; a task without a table row only goes without the
    // notification.
    if (!row) return;
    // Mission type 3 gives "00_103.png".
    const std::string file = noticeIconFile(row->_iMissionType);
    // The name is queued and the listener added before the request, so a picture delivered at once
    // would still be recognised.
    m_sListIconDownloading.push_back(file);
    if (!m_bIconListening) {
        m_bIconListening = true;
        core::CSpriteDownloadMgr::getInstance().AddDelegateSpriteData(iconListener());
    }
    core::CSpriteDownloadMgr::getInstance().getSpriteDownload(file, kIconFolder);
}

// Adding and removing both take the delegate from here, so they name the same object and method.
core::CSpriteDownloadMgr::DelegateSpriteData CMissionMgr::iconListener() {
    return core::CSpriteDownloadMgr::DelegateSpriteData::member(this, &CMissionMgr::onReceiveIcon);
}

void CMissionMgr::onReceiveIcon(const core::SpriteDownload& icon) {
    const auto waiting = std::ranges::find(m_sListIconDownloading, icon.fileName);
    // The listener also hears of pictures requested elsewhere, and those are passed over.
    if (waiting == m_sListIconDownloading.end()) return;
    // Removed before the texture is tested, so a failed download does not keep the listener alive.
    // Only one entry goes, as the same file may be queued for two tasks.
    m_sListIconDownloading.erase(waiting);
    if (icon.texture) {
        std::shared_ptr<engine::gfx::Sprite> sprite = engine::gfx::Sprite::whole(icon.texture, icon.fileName);
        sprite->pivot = {0, 0};
        if (core::CGameMgr::_instacne()._sysSettingMgr()._MsgPush()) {
            using Push = Lobby::NotificationLogger::E_PUSH_TYPE;
            Lobby::NotificationLogger::_instance().addWaitQueueData(
                {core::CMessageLibrary::GetSystemMsg(kReachedNotice), Push::MSG, sprite, {}}, Push::MSG);
        }
    }
    if (m_sListIconDownloading.empty() && m_bIconListening) {
        m_bIconListening = false;
        core::CSpriteDownloadMgr::getInstance().removeDelegateSpriteData(iconListener());
    }
}

// Sends the mission id rather than the row index, because the stored list is sorted again after a
// claim. An index outside the list sends nothing and shows no loading screen.
void CMissionMgr::sendDailyMisssionReceivePeket(int iDailyMissionNO, engine::Object* tfCoinPoint) {
    if (!m_dailyMissionData || iDailyMissionNO < 0 ||
        static_cast<size_t>(iDailyMissionNO) >= m_dailyMissionData->listDailyItemData.size())
        return;
    ui::UILoading::ShowSimple();
    // Kept until the answer arrives, when the coins fly from this object.
    m_tfCoinPoint = tfCoinPoint;
    base::ByteArray m(base::Bytes{kMainNumber, kDailyClaim});
    m.writeI(m_dailyMissionData->listDailyItemData[static_cast<size_t>(iDailyMissionNO)].iMissionID, 2);
    flow::CClientToServer::sendMessage(m);
}

void CMissionMgr::setDailyMissionGetReward(base::ByteArray& reader) {
    // The task id starts at byte 3.
    reader.setPosition(3);
    // The server paid the task before it answered: a reply cut short inside its task or its reward (which reads as
    // nothing) asks for the counts again, so that the wallet comes to the server's.
    const int left = reader.available();
    // Peeks at the reward count behind the task id without moving the reader. The length is tested
    // first, so the byte is known to exist.
    const int items =
        left > kClaimTaskBytes ? reader.bytes()[static_cast<size_t>(reader.position() + kClaimTaskBytes)] : 0;
    // Two rewards need 2 + 1 + 2 * 5 = 13 bytes. Checking the whole length before anything is
    // added keeps a partial reward out of the wallet.
    if (left <= kClaimTaskBytes || left < kClaimTaskBytes + 1 + items * kClaimItemBytes) {
        base::log::warn("daily mission claim: its reward is cut short ({} bytes); the counts are asked again", left);
        flow::CClientToServer::sendToServer255();
        return;
    }
    const auto mission = static_cast<int32_t>(reader.readUInt(2));
    const activities::CUIRewardBox::RewardList rewards =
        activities::CUIRewardBox::unPackItemData(reader, static_cast<int32_t>(reader.position()));
    activities::CUIRewardBox::addItems(&rewards);
    engine::Object* from = m_tfCoinPoint.get();
    activities::CUIRewardBox::showJustWashAni([this] { onRewardBoxOK(); }, from ? &from->transform() : nullptr, nullptr,
                                              {kCoinRange[0], kCoinRange[1], kCoinRange[2], kCoinRange[3]},
                                              std::nullopt, nullptr);
    // Optional id of the task that takes this one's place; if it is absent or 0, the task stays in
    // the list as RECEIVED.
    const auto next = reader.available() >= 2 ? static_cast<int32_t>(reader.readUInt(2)) : 0;
    // The dialog may have closed since the claim was sent. The reward has been added by now, and
    // only the list update is skipped.
    if (!m_dailyMissionData) return;
    auto& list = m_dailyMissionData->listDailyItemData;
    // Counts down with an unsigned index: the test comes before the decrement, so the loop ends
    // cleanly at 0 and an empty list is never entered.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].iMissionID != mission) continue;
        if (next > 0)
            m_dailyMissionData->setNewDailyMissionItem(i, next);
        else
            list[i].eMissionStatus = Mission::EMissionStatus::RECEIVED;
        m_dailyMissionData->sort();
        // The sort has moved the entries, so i no longer points at the same task.
        break;
    }
}

void CMissionMgr::onRewardBoxOK() {
    if (Mission::CDailyMissionView* page = m_dailyMissionView.get(); page && m_dailyMissionData)
        page->updateDailyMissionView(&*m_dailyMissionData);
}

void CMissionMgr::setDailyMissionChangeDay() {
    if (m_missionView) {
        // The message box keeps its own reference, so confirming it closes the dialog that was
        // open when the day changed, or nothing if that one is gone.
        engine::Ref<Mission::CMissionView> view = m_missionView;
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kDayChangeMessage), {}, [view] {
            if (view) view->setCloseDialog();
        });
    }
    m_bNotice[static_cast<size_t>(EMissionPage::DAILY)] = false;
    updateToolbarNotice();
}

void CMissionMgr::initPageFlag() {
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // The order must match EMissionPage, whose values index this array.
    m_bNotice = {player.getPingingMark(core::PingingMark::DAIL_MISSION),
                 player.getPingingMark(core::PingingMark::ACHIEVEMENT)};
}

void CMissionMgr::updateNotice(EMissionPage page, bool notice) {
    const auto index = static_cast<size_t>(page);
    // Keeps out values such as Count, which is 2 and lies just past the array.
    if (index >= m_bNotice.size()) return;
    m_bNotice[index] = notice;
    if (Mission::CMissionView* view = m_missionView.get()) view->setPageNotic(static_cast<int>(index), notice);
}

void CMissionMgr::updateViewNotices() {
    Mission::CMissionView* view = m_missionView.get();
    if (!view) return;
    for (size_t i = 0; i < m_bNotice.size(); ++i) view->setPageNotic(static_cast<int>(i), m_bNotice[i]);
}

void CMissionMgr::updateToolbarNotice() {
    Lobby::CLobbyToolbarPingingTipMgr::setToolBarUpTip(Lobby::E_LOBBY_PINYING::DIALY_MISSION, isShowTip());
    if (activities::BonusEntranceView* entrance = activities::BonusEntranceView::instance())
        entrance->updateMissionNotice();
}

void CMissionMgr::onDailyMissionViewInit(Mission::CDailyMissionView& view) {
    m_dailyMissionView = &view;
    view.initView([this](EMissionPage page) { onDailyMissionPageOn(page); },
                  [this](int index, engine::Object* button) { sendDailyMisssionReceivePeket(index, button); });
    // Scrolling stays off until completeDialog has filled the page.
    view.lockScrollRect(true);
}

// Redraws from the stored tasks when the page is opened again, without a new request.
void CMissionMgr::onDailyMissionPageOn(EMissionPage page) {
    if (page != EMissionPage::DAILY) return;
    if (Mission::CDailyMissionView* view = m_dailyMissionView.get(); view && m_dailyMissionData)
        view->updateDailyMissionView(&*m_dailyMissionData);
}

void CMissionMgr::onMissionViewClose() {
    m_dailyMissionView = {};
    m_dailyMissionData.reset();
    m_missionView = {};
    m_bDataReady = m_bViewReady = false;
    // The daily flag was cleared when the list arrived, and the toolbar and entrance learn of it
    // here.
    updateToolbarNotice();
    if (m_OnMissionClose) {
        // Moved out and cleared before the call, so that a callback that opens the dialog again
        // can store a new one without losing it.
        auto close = std::move(m_OnMissionClose);
        m_OnMissionClose = nullptr;
        close();
    }
}
