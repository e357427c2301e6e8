/*
 * Fetches, caches and hands out the pages of the world ranking, one page per request. openRank
 * creates the dialog and selects page 0; the view then raises its ask event, OnChangePageEvent
 * draws what the cache holds and askPage requests a page that is absent or out of date.
 * ReceiveData reads the reply, parsePage stores it and RefreshUI_Data hands it to the view.
 * m_bRankingSettlement, set by the jackpot push, blocks opening, and m_bClearFlag puts off
 * emptying the cache until the next opening.
 */
#include "social/ranking/CWorldRankMgr.h"

#include <algorithm>

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerInfo.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/MainService.h"
#include "social/ranking/WorldRankView.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

namespace {
constexpr int kEndTimeBytes = 3;
constexpr int kScoreBytes = 6;
constexpr int kPrizeBytes = 4;
constexpr int kReasonBytes = 3;
constexpr int kKindAt = 2;
using Kind = WorldRankData::E_PARSE_TYPE;

std::string packetText(const base::ByteArray& message) {
    std::string text = "[";
    for (size_t i = 0; i < message.bytes().size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(int(message.bytes()[i]));
    }
    return text + "]";
}
}  // namespace

const std::string& WorldRankPacket::m_sPlayerID() const {
    return m_PlayerInfo->_sID();
}
const std::string& WorldRankPacket::m_sNickName() const {
    return m_PlayerInfo->_sNickName();
}

std::shared_ptr<WorldRankingData> WorldRankingData::parse(base::ByteArray& reader) {
    auto page = std::make_shared<WorldRankingData>();
    page->m_uiEndTime = reader.readUInt(kEndTimeBytes);
    page->m_bRankCount = static_cast<uint8_t>(reader.readUnsignedByte());
    // Each entry is read as rank (1 byte), player record, score (6) and prize (4). The fields
    // carry no tags, so the order of these reads must match the wire.
    for (int i = 0; i < page->m_bRankCount; ++i) {
        auto entry = std::make_shared<WorldRankPacket>();
        entry->m_iRank = reader.readUnsignedByte();
        entry->m_PlayerInfo = std::make_shared<Public::CPlayerInfo>(reader);
        entry->m_iScore = reader.readULong(kScoreBytes);
        entry->m_iPrize = reader.readUInt(kPrizeBytes);
        page->m_listWorldRankPacket.push_back(std::move(entry));
    }
    // The own standing follows only when the page has entries, and its score and prize only when
    // its rank is not 0. Reading them regardless would run past the end of a shorter reply.
    if (page->m_bRankCount != 0) {
        page->m_PlayerData.m_iRank = reader.readUnsignedByte();
        if (page->m_PlayerData.m_iRank != 0) {
            page->m_PlayerData.m_ulScore = reader.readULong(kScoreBytes);
            page->m_PlayerData.m_uiPrize = reader.readUInt(kPrizeBytes);
        }
    }
    // With two entries the third place stays null. The array shares its packets with the list, so
    // a change to an entry shows in both.
    const size_t top = std::min<size_t>(page->m_listWorldRankPacket.size(), page->m_AryTopThreeData.size());
    for (size_t i = 0; i < top; ++i) page->m_AryTopThreeData[i] = page->m_listWorldRankPacket[i];
    return page;
}

std::shared_ptr<WorldRankingData> WorldRankData::page(int page) const {
    switch (page) {
        case 0:
            return m_ToDayData;
        case 1:
            return m_LastDayData;
        case 2:
            return m_ThisWeekData;
        case 3:
            return m_LastWeekData;
        default:
            return nullptr;
    }
}

bool WorldRankData::HasData(int page) const {
    switch (page) {
        // An expired page counts as absent here, though page() still returns it.
        case 0:
            return m_ToDayData && !m_dailyDataCountdown.isCountdownEnd();
        case 1:
            return m_LastDayData != nullptr;
        case 2:
            return m_ThisWeekData && !m_weekDataCountdown.isCountdownEnd();
        case 3:
            return m_LastWeekData != nullptr;
        default:
            return false;
    }
}

CWorldRankMgr::CWorldRankMgr() : m_WorldRankData(std::make_unique<WorldRankData>()) {}

CWorldRankMgr& CWorldRankMgr::_instance() {
    // make_unique cannot reach the private constructor, hence the plain new.
    if (!s_instance) s_instance.reset(new CWorldRankMgr());
    return *s_instance;
}

bool CWorldRankMgr::exists() {
    return s_instance != nullptr;
}

void CWorldRankMgr::DoDestroy() {
    s_instance.reset();
}

bool CWorldRankMgr::bIsShowRank() const {
    return m_bShowRanking && m_WorldRankView;
}

void CWorldRankMgr::openRank() {
    if (m_bRankingSettlement) {
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kSettling), {}, nullptr, nullptr,
                           ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All, true);
        return;
    }
    m_iType = 0;
    // An update arrived while the ranking was shown; the old pages go now, before the dialog asks
    // for its first one.
    if (m_bClearFlag) {
        m_bClearFlag = false;
        m_WorldRankData = std::make_unique<WorldRankData>();
    }
    // A dialog asked for counts while its record waits or its view lives: one dropped on the way (a scene change)
    // or ended leaves the ranking free to open again.
    if (m_bShowRanking && (m_WorldRankView || !m_record.expired())) return;
    m_bShowRanking = true;
    m_record = ui::DialogViewSetUp::openLobbyWorldRanking([](engine::Object& created) {
        // The dialog may be created after DoDestroy has run, and _instance() would then make a new
        // manager.
        if (!exists()) return;
        CWorldRankMgr& self = _instance();
        WorldRankView* view = created.getComponent<WorldRankView>();
        if (!view) {
            base::log::warn("world ranking: the dialog has no view");
            return;
        }
        // The order matters: viewCreated subscribes to the ask event and Initial gives the view
        // its manager, both before selectPage raises that event for page 0.
        self.viewCreated(view);
        view->Initial(&self);
        view->setShowDialog();
        view->selectPage(0);
    });
}

void CWorldRankMgr::viewCreated(WorldRankView* view) {
    m_WorldRankView = view;
    engine::Ref<WorldRankView> shown(view);
    view->m_OnAskDataEvent.add(base::Callback<int>(view->lifetime(), [](int page) {
        if (exists()) _instance().OnChangePageEvent(page);
    }));
}

void CWorldRankMgr::viewGone(WorldRankView* view) {
    // A late farewell from an older view must not clear the state of the one now shown.
    if (m_WorldRankView.get() != view && m_WorldRankView) return;
    m_WorldRankView = {};
    m_record.reset();
    m_bShowRanking = false;
}

void CWorldRankMgr::Close() {
    if (WorldRankView* view = m_WorldRankView.get()) view->CloseView();
}

void CWorldRankMgr::RefreshUI_Data() {
    if (WorldRankView* view = m_WorldRankView.get()) view->setRankData(m_WorldRankData->m_NowRankData);
}

void CWorldRankMgr::OnChangePageEvent(int page) {
    m_iType = page;
    // The cached page is drawn at once, even an expired one, while its replacement is asked for;
    // with nothing cached the view gets null and draws an empty page.
    m_WorldRankData->m_NowRankData = m_WorldRankData->page(page);
    if (!m_WorldRankData->HasData(page)) askPage(page);
    RefreshUI_Data();
}

void CWorldRankMgr::askPage(int page) {
    ui::UILoading::ShowSimple(0);
    // Page 2 is asked for with [253, 102].
    flow::CClientToServer::sendMessage(base::Bytes{kMain, static_cast<uint8_t>(kFirstPageSub + page)},
                                       [] { flow::CClientToServer::closeUILoading(); });
}

void CWorldRankMgr::ReceiveData(const base::ByteArray& message) {
    // A reply that cannot be read (cut short, a page past its end) still ends the wait its request began; the
    // reading's error goes on to the dispatcher, which drops the message.
    try {
        readReply(message);
    } catch (...) {
        ui::UILoading::Cancel();
        throw;
    }
}

void CWorldRankMgr::readReply(const base::ByteArray& message) {
    // The copy has its own read position, and the message stays whole for packetText.
    base::ByteArray reader(message.bytes());
    reader.setPosition(kKindAt);
    const int kind = reader.readUnsignedByte();
    switch (static_cast<Kind>(kind)) {
        case Kind::REV_DATE:
            parsePage(reader, message.bytes().size() > 1 ? message.bytes()[1] : 0);
            RefreshUI_Data();
            ui::UILoading::Cancel();
            return;
        case Kind::NOW_STATISITCS: {
            ui::UILoading::Cancel();
            const auto reason = static_cast<int>(reader.readUInt(kReasonBytes));
            ui::UIMsgBox::Show(
                core::CMessageLibrary::GetSystemMsg(kSettling), {},
                [] {
                    if (exists()) _instance().Close();
                },
                nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All, true);
            // Only 255 is the expected reason; another number is reported together with the whole
            // packet.
            if (reason != kSettling)
                flow::MainService::sendScoreErrorToGoogle("[WorldRanking] Packet:" + packetText(message),
                                                          "WorldRanking非預期錯誤編號");
            return;
        }
        case Kind::DATA_UPDATE_FLAG:
            // The open view still works with this cache, so it is only marked here and openRank
            // replaces it.
            if (m_bShowRanking)
                m_bClearFlag = true;
            else
                m_WorldRankData = std::make_unique<WorldRankData>();
            return;
    }
    // A reply of a kind of its own still ends the wait its request began.
    base::log::warn("world ranking: reply of unknown kind {}", kind);
    ui::UILoading::Cancel();
}

void CWorldRankMgr::parsePage(base::ByteArray& reader, int sub) {
    // The page is read completely before the cache is touched, so a reply cut short leaves the old
    // pages as they were.
    std::shared_ptr<WorldRankingData> page = WorldRankingData::parse(reader);
    WorldRankData& cache = *m_WorldRankData;
    // Sub 102, for example, gives case 2: the page is stored and the week's countdown starts again
    // from the reply's end time.
    switch (sub - kFirstPageSub) {
        case 0:
            cache.m_ToDayData = page;
            cache.m_dailyDataCountdown._iCountdownSec(page->m_uiEndTime);
            break;
        case 1:
            cache.m_LastDayData = page;
            break;
        case 2:
            cache.m_ThisWeekData = page;
            cache.m_weekDataCountdown._iCountdownSec(page->m_uiEndTime);
            break;
        case 3:
            cache.m_LastWeekData = page;
            break;
        default:
            // m_NowRankData stays, so RefreshUI_Data draws the same page again.
            return;
    }
    cache.m_NowRankData = page;
}

}  // namespace Social
