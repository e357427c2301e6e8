/*
 * Keeps the list of running festival activities and passes their news on to listeners. A start
 * message adds an activity and raises the banner event; views then fetch the first activity whose
 * flag is unset, and checkActiviteAndOpenButton offers one to the button listeners. sendGetPrize
 * drops expired activities and asks for the prize of the first one left, and revGetPrizeData
 * stores the reply under the matching prize number or ends in failPrize. List order matters,
 * because the front activity supplies both the requested prize and the event index.
 */
#include "activities/festival/CFestivalActivitesDataMgr.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "base/ServiceHardSocket.h"
#include "core/util/CArrays.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/MainService.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "ui/dialog/DialogEnums.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace activities {

namespace {

constexpr const char* kPrizeTrace = "CValentineDayMgr.revGetPrizeData";

}  // namespace

// Minutes are not wrapped into hours: 3,725 seconds gives "62:05".
std::string CFestivalActivitesDataMgr::CActiveiteData::_sCountDown() const {
    const uint32_t seconds = _iCountdownSec();
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// The first prize in the list is the main one and the others follow it, which is why
// getListOtherPrizeScore starts at index 1. Before a reply has arrived the list is empty and the
// score is 0.
uint32_t CFestivalActivitesDataMgr::CActiveiteData::getPrizeScore() const {
    return m_listPrizeData.empty() ? 0 : m_listPrizeData.front().m_rewardItem.value;
}

std::vector<uint32_t> CFestivalActivitesDataMgr::CActiveiteData::getListOtherPrizeScore() const {
    std::vector<uint32_t> others;
    for (size_t i = 1; i < m_listPrizeData.size(); ++i) others.push_back(m_listPrizeData[i].m_rewardItem.value);
    return others;
}

std::optional<UIRewardBox::SRewardItem> CFestivalActivitesDataMgr::CActiveiteData::getPrizeRewardItem() const {
    if (m_listPrizeData.empty()) return std::nullopt;
    return m_listPrizeData.front().m_rewardItem;
}

CFestivalActivitesDataMgr& CFestivalActivitesDataMgr::_instance() {
    if (!s_instance) s_instance = std::make_unique<CFestivalActivitesDataMgr>();
    return *s_instance;
}

// Rounds up, with blocks counted from 1: level kLevelsPerBlock is still in block 1 and the next
// level begins block 2. Zero and negative levels also give 1.
int32_t CFestivalActivitesDataMgr::mapBlockOf(int level) {
    if (level <= kLevelsPerBlock) return 1;
    return (level + kLevelsPerBlock - 1) / kLevelsPerBlock;
}

// Reads the number between the first and second underscore, or up to the end when there is only
// one: "A_12_B" gives 12 and "A_7" gives 7. The whole part must be a number that fits an int, so
// "A", "A__B" and "A_7x" give 0.
int CFestivalActivitesDataMgr::indexOfPrizeNumber(const std::string& prize) {
    const size_t first = prize.find('_');
    if (first == std::string::npos) return 0;
    const size_t end = prize.find('_', first + 1);
    const std::string part = prize.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || ptr != part.data() + part.size()) return 0;
    return value;
}

int CFestivalActivitesDataMgr::_getEventIndex() {
    // Looks at s_instance directly, so asking for the index does not create the manager.
    if (!s_instance || s_instance->m_listActiveData.empty()) return 0;
    return indexOfPrizeNumber(s_instance->m_listActiveData.front()->m_sPrizeNumber);
}

void CFestivalActivitesDataMgr::revActivitesDataAndOpenBanner(base::ByteArray& bt) {
    // The three reads follow the message's layout and must keep this order: level and seconds in
    // two bytes each, then the prize number with its length.
    const int level = bt.readInt(2);
    const uint32_t seconds = bt.readUInt(2);
    const std::string prize = bt.readStringByLength();
    for (const ActivityPtr& known : m_listActiveData)
        if (known->m_sPrizeNumber == prize) return;
    auto activity = std::make_shared<CActiveiteData>();
    activity->m_sPrizeNumber = prize;
    activity->m_iMapPos = mapBlockOf(level);
    activity->_iCountdownSec(seconds);
    // Stored before the event is raised, so a listener that calls getNotUseBannerData finds the
    // new activity.
    m_listActiveData.push_back(std::move(activity));
    m_onEventStartActiviteBanner.raise();
}

// The server credits the first prize before it answers: a reply that cannot be shown asks for the counts again, so
// that the wallet comes to the server's without the prize's coin shower (which asks for them on a prize shown).
void CFestivalActivitesDataMgr::failPrize(const std::string& content) {
    ui::DialogMgr::ScreenUnLock();
    flow::CClientToServer::sendToServer255();
    flow::MainService::sendScoreErrorToGoogle(content, kPrizeTrace);
}

void CFestivalActivitesDataMgr::revGetPrizeData(base::ByteArray& bt) {
    std::string prize;
    try {
        prize = bt.readStringByLength();
    } catch (...) {
        ui::DialogMgr::ScreenUnLock();  // the request locked the map: a reply cut short frees it as a refusal would
        flow::CClientToServer::sendToServer255();
        throw;
    }
    std::vector<STR_PRIZE_DATA> prizes;
    // Goes on while at least kPrizeBytes are left, so a cut-off prize at the end is not read. Each
    // prize is one byte of item type and four bytes of amount.
    while (bt.available() > kPrizeBytes - 1) {
        const int type = bt.readUnsignedByte();
        const uint32_t amount = bt.readUInt(4);
        prizes.push_back({{}, {UIRewardBox::iItemType2ERewardType(type), amount}});
    }
    // Checked before any activity is touched, so a short reply leaves the stored prizes as they
    // were.
    if (prizes.size() < kLeastPrizes) {
        failPrize("[214 2]獎勵封包長度不正確:" + core::CArrays::ToString(std::span<const uint8_t>(bt.bytes())));
        return;
    }
    for (const ActivityPtr& activity : m_listActiveData) {
        if (activity->m_sPrizeNumber != prize) continue;
        // Appended after prizes already held, so the front entry, which getPrizeScore and
        // getPrizeRewardItem read, stays the first one received.
        activity->m_listPrizeData.insert(activity->m_listPrizeData.end(), prizes.begin(), prizes.end());
        m_onEventRevPrize.raise();
        return;
    }
    // No activity carries this number, so the report lists the known ones beside the server's.
    std::string known;
    for (const ActivityPtr& activity : m_listActiveData) known += activity->m_sPrizeNumber + " ";
    failPrize("[214 2] 無法取得對應活動編號:serverNumber" + prize + " client:" + known);
}

void CFestivalActivitesDataMgr::sendGetPrize() {
    // Expired activities go first, so the front one used below is still running. If none is left,
    // nothing is sent and nothing is locked.
    checkSurvialActiveRemove();
    if (m_listActiveData.empty()) return;
    base::ByteArray message(base::Bytes{kMainNumber, kPrizeSub});
    message.writeBytes(base::ServiceHardSocket::stringToBytesWithLength(m_listActiveData.front()->m_sPrizeNumber));
    flow::CClientToServer::sendMessage(message);
    ui::UILoading::ShowSimple();
    // The map is locked only when it is the current scene; the failure paths of revGetPrizeData
    // unlock it again.
    if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOBBYMAP) ui::DialogMgr::ScreenLock();
}

void CFestivalActivitesDataMgr::addDelegateActiviteBanner(base::Callback<> listener) {
    // A listener already present is not added twice, so a view may register on each opening and
    // still be called once per event. The three methods below keep the same rule.
    if (!m_onEventStartActiviteBanner.contains(listener)) m_onEventStartActiviteBanner.add(std::move(listener));
}

void CFestivalActivitesDataMgr::addDelegateActiviteButtonShow(ButtonShow listener) {
    if (!m_onEventStartActiviteButtonShow.contains(listener)) m_onEventStartActiviteButtonShow.add(std::move(listener));
}

void CFestivalActivitesDataMgr::addDelegateCloseActiviteButton(ButtonClose listener) {
    if (!m_onEventCloseActiviteButton.contains(listener)) m_onEventCloseActiviteButton.add(std::move(listener));
}

void CFestivalActivitesDataMgr::AddDelegateValentineDay_RevPrizeEnd(base::Callback<> listener) {
    if (!m_onEventRevPrize.contains(listener)) m_onEventRevPrize.add(std::move(listener));
}

namespace {
// Gives the earliest activity that matches, or null. The shared pointer keeps that activity alive
// for the caller even if it is removed from the list meanwhile.
template <class Pred>
CFestivalActivitesDataMgr::ActivityPtr firstWhere(const std::vector<CFestivalActivitesDataMgr::ActivityPtr>& list,
                                                  Pred pred) {
    const auto found = std::find_if(list.begin(), list.end(), pred);
    return found == list.end() ? nullptr : *found;
}
}  // namespace

// This getter and the three after it only look: until someone sets the flag, the same activity is
// returned again.
CFestivalActivitesDataMgr::ActivityPtr CFestivalActivitesDataMgr::getNotUseBannerData() const {
    return firstWhere(m_listActiveData, [](const ActivityPtr& a) { return !a->m_bShowBannered; });
}
CFestivalActivitesDataMgr::ActivityPtr CFestivalActivitesDataMgr::getNotUseButtonData() const {
    return firstWhere(m_listActiveData, [](const ActivityPtr& a) { return !a->m_bUseButtonData; });
}
CFestivalActivitesDataMgr::ActivityPtr CFestivalActivitesDataMgr::getNotShowButton() const {
    return firstWhere(m_listActiveData, [](const ActivityPtr& a) { return !a->m_bShowButton; });
}
CFestivalActivitesDataMgr::ActivityPtr CFestivalActivitesDataMgr::getNotUseGameData() const {
    return firstWhere(m_listActiveData, [](const ActivityPtr& a) { return !a->m_bShowGameView; });
}

void CFestivalActivitesDataMgr::checkActiviteAndOpenButton() {
    ActivityPtr activity = getNotUseButtonData();
    // With no live listener the flag stays unset, so the activity is offered again on a later
    // call.
    if (!activity || !m_onEventStartActiviteButtonShow.anyAlive()) return;
    // Marked before the event is raised, so a listener that calls back into this method is not
    // given the same activity.
    activity->m_bUseButtonData = true;
    std::shared_ptr<const engine::Template> button;
    // Without a toolbar the template stays null and the event is still raised, so listeners must
    // accept a null button.
    if (Lobby::CLobbyGameToolbar* toolbar = Lobby::CLobbyGameToolbar::m_toolbar())
        button = toolbar->templateEvent(_getEventIndex());
    m_onEventStartActiviteButtonShow.raise(activity->m_iMapPos, activity->m_sPrizeNumber, button);
}

void CFestivalActivitesDataMgr::checkSurvialActiveRemove() {
    // Walks from the back, so an erase shifts only entries already visited. The test comes before
    // the decrement takes effect, which ends the unsigned index at zero and covers an empty list.
    for (size_t i = m_listActiveData.size(); i-- > 0;) {
        if (!m_listActiveData[i]->m_countdownSec.isCountdownEnd()) continue;
        // Copied because the report below needs the number after the entry has been erased.
        const std::string prize = m_listActiveData[i]->m_sPrizeNumber;
        m_listActiveData.erase(m_listActiveData.begin() + static_cast<std::ptrdiff_t>(i));
        flow::MainService::sendScoreErrorToGoogle("checkSurvialActiveRemove 刪除逾時獎勵" + prize,
                                                  "checkSurvialActiveRemove");
    }
}

void CFestivalActivitesDataMgr::removeActiveiteData(const ActivityPtr& data) {
    // Compares pointers and not prize numbers; data that is null or no longer listed removes
    // nothing.
    std::erase(m_listActiveData, data);
}

// Only tells the listeners which button to close; the activity itself stays in the list until
// removeActiveiteData or its expiry takes it out.
void CFestivalActivitesDataMgr::setButtonRemoveAck(const std::string& sPrizeNumber) {
    m_onEventCloseActiviteButton.raise(sPrizeNumber);
}

}  // namespace activities
