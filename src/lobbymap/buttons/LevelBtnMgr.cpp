/*
 * Binds levels to a fixed list of button objects through a slot pool: the slot number the pool
 * gives a level is the index of its button in m_LevelBtn. ShowAllBtns picks the levels to show and
 * GetBtnFromPool fills a button for each. HideAllBtnsInOnBlock and ReleaseAll park buttons and
 * free their slots. Per-level calls go through button(), so they do nothing for a level that holds
 * no slot. Init has to run first, since it supplies the buttons.
 */
#include "lobbymap/buttons/LevelBtnMgr.h"

#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/friends/FriendLevelData.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"

namespace LobbyMap {

namespace {

// Holds the one instance. After DoDestroy empties it, the next _Instance() call builds a new
// manager with no buttons until Init runs again.
std::unique_ptr<LevelBtnMgr>& slot() {
    static std::unique_ptr<LevelBtnMgr> instance;
    return instance;
}

constexpr uint8_t kFriendsOnLevels = 12;

// The copy is reset to zero offset and unit scale after it is placed under the parent, and starts
// inactive so that it stays hidden until a caller switches it on.
engine::Object* copyOf(engine::Object* source, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::Object& made = engine::World::current()->clone(*source, parent ? &parent->object() : nullptr, false);
    made.transform().setLocalPosition(glm::vec3(0.0f));
    made.transform().setLocalScale(glm::vec3(1.0f));
    made.setActive(false);
    return &made;
}

}  // namespace

LevelBtnMgr& LevelBtnMgr::_Instance() {
    if (!slot()) slot() = std::make_unique<LevelBtnMgr>();
    return *slot();
}

void LevelBtnMgr::DoDestroy() {
    slot().reset();
}

void LevelBtnMgr::Init(engine::Object* animationTemplate, engine::Object* socialTemplate, engine::Transform* parent,
                       std::vector<engine::Ref<LevelBtn>> buttons, engine::Transform* backup, int32_t /*minLevels*/,
                       int32_t maxLevels) {
    m_templateBtnAnimation = animationTemplate;
    m_templateSocial = socialTemplate;
    m_rtfBtnAnimation = parent;
    m_LevelBtn = std::move(buttons);
    m_LevelsBackUp = backup;
    // A backup passed by the caller wins; the lookup by path is the fallback. If both give
    // nothing, park() hides buttons but leaves them under their block.
    if (!m_LevelsBackUp)
        if (engine::Object* found = engine::World::current()->find("prelobbymap/LevelsBackup"))
            m_LevelsBackUp = &found->transform();
    m_iNumMaxLevels = maxLevels;
    m_rtfLevelBtnAnimation = copyOf(animationTemplate, parent);
    // The callback looks the instance up on each run instead of capturing this, so a refresh that
    // arrives after DoDestroy does nothing.
    FriendLevelData::Instance().SetRefresh([] {
        if (slot()) slot()->UpdateFriend();
    });
    if (engine::Object* social = copyOf(socialTemplate, parent)) m_rtfSocial = &social->transform();
}

LevelBtn* LevelBtnMgr::button(int32_t level) {
    const int32_t s = m_LevelBtnPool.GetLevelButtonIndex(level);
    if (s < 0 || s >= static_cast<int32_t>(m_LevelBtn.size())) return nullptr;
    return m_LevelBtn[static_cast<size_t>(s)].get();
}

// Leaves the slot alone: callers free it in the pool themselves.
void LevelBtnMgr::park(LevelBtn& button) {
    button.HiddeSocialAnimation(false);
    if (m_LevelsBackUp) button.object().setParent(&m_LevelsBackUp->object(), false);
    button.object().setActive(false);
}

void LevelBtnMgr::ReleaseAll() {
    m_LevelBtnPool.Init();
    for (int32_t i = 0; i < m_iNumMaxLevels && i < static_cast<int32_t>(m_LevelBtn.size()); ++i)
        if (LevelBtn* b = m_LevelBtn[static_cast<size_t>(i)].get()) park(*b);
}

// With iMapDataIndex -1 the whole visible wheel is filled; otherwise just the levels of that data
// block are placed, on the wheel block currentBlockIndex.
void LevelBtnMgr::ShowAllBtns(int32_t iMapIndex, int32_t startBlockIndex, int32_t iMapDataIndex,
                              int32_t currentBlockIndex) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    SectorMap* wheel = SectorMap::_Instance();
    CMapData* data = CMapData::_Instance();
    if (!progress || !wheel) return;
    const int32_t first = progress->GetFirstStageIndexInOneMap(iMapIndex);
    const int32_t n = progress->GetNumOfLevels(iMapIndex);
    const int32_t blocks = data ? data->iNumAllBlocks : 8;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t level = first + i;
        MapObjectsData* record = progress->GetLevelData(iMapIndex, i);
        if (!record) continue;
        if (iMapDataIndex == -1) {
            // Turns the block number in the map data into a position on the wheel: with
            // startBlockIndex 5, a level on block 7 goes to position 2, and one on block 4 gives
            // -1 and is skipped.
            const int32_t b = record->iBlockIndex() - startBlockIndex;
            if (b < 0 || b >= blocks || !wheel->IsMapBlockOpen(record->iBlockIndex())) continue;
            if (m_LevelBtnPool.ContainLevelIndex(level)) continue;
            GetBtnFromPool(level, b);
        } else if (record->iBlockIndex() == iMapDataIndex) {
            GetBtnFromPool(level, currentBlockIndex);
        }
    }
}

// Add returns -1 both for a level that already has a button and for an exhausted pool, so a
// repeated request leaves the existing button untouched.
void LevelBtnMgr::GetBtnFromPool(int32_t level, int32_t block) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    SectorMap* wheel = SectorMap::_Instance();
    const int32_t s = m_LevelBtnPool.Add(level);
    if (s < 0 || s >= static_cast<int32_t>(m_LevelBtn.size()) || !progress || !wheel) return;
    MapObjectsData* record = progress->GetLevelData(level);
    MapBlock* target = wheel->GetMapBlockByIndex(block);
    LevelBtn* b = m_LevelBtn[static_cast<size_t>(s)].get();
    if (!record || !target || !b) return;
    // The record's status is derived from the current stars before the button is given the record
    // to show.
    record->SetStatusByStars(progress->GetStars(level));
    b->InitAndShow(level, s, record, *target, wheel->GetLogoTransformByIndex(block));
    SectorController* controller = SectorController::_Instance();
    // iNowMapIndex changes when a query is really sent, so the buttons that follow on the same map
    // don't repeat it.
    if (controller && iNowMapIndex != controller->_iCurrentMapIndex()) SendFriendQuery();
}

void LevelBtnMgr::HideAllBtnsInOnBlock(engine::Object& blockChild) {
    for (LevelBtn* b : blockChild.getComponentsInChildren<LevelBtn>(true)) {
        const int32_t level = b->iGameLevel;
        park(*b);
        m_LevelBtnPool.ReleaseByGameIndex(level);
    }
}

void LevelBtnMgr::Show(int32_t level) {
    if (LevelBtn* b = button(level)) b->Show();
}

// Unlike ReleaseAll, this keeps the slots and parents, so button() still finds the hidden buttons
// by level.
void LevelBtnMgr::HideAll() {
    for (auto& b : m_LevelBtn) {
        if (!b) continue;
        b->HiddeSocialAnimation(false);
        b->object().setActive(false);
    }
}

void LevelBtnMgr::Refresh() {
    m_LevelBtnPool.DoSomethingforAllApperedBtn([this](int32_t s) {
        // The pool and the button list are sized separately, so a slot may lie beyond the list.
        if (s >= static_cast<int32_t>(m_LevelBtn.size())) return;
        LevelBtn* b = m_LevelBtn[static_cast<size_t>(s)].get();
        if (b && b->object().activeInHierarchy()) b->Show();
    });
}

void LevelBtnMgr::UpdateStars() {
    m_LevelBtnPool.DoSomethingforAllApperedBtn([this](int32_t s) {
        if (s >= static_cast<int32_t>(m_LevelBtn.size())) return;
        LevelBtn* b = m_LevelBtn[static_cast<size_t>(s)].get();
        if (!b || !b->object().activeInHierarchy()) return;
        b->ShowStars();
        b->ShowLogo();
    });
}

void LevelBtnMgr::UpdateFriend() {
    for (auto& b : m_LevelBtn)
        if (b) b->UpdateFriend();
}

// On false nothing has been changed and neither callback has been passed on, so the caller must
// carry on by itself.
bool LevelBtnMgr::OpenLevelBtn(int32_t level, std::function<void()> onOpen, std::function<void()> onEnd) {
    LevelBtn* b = button(level);
    // The unlock animation belongs to the star and unlock animations; without its object the caller goes on at once.
    if (!b || !m_rtfLevelBtnAnimation || !hooks().playUnlock.connected()) return false;
    engine::Object& animation = *m_rtfLevelBtnAnimation;
    // One animation object serves all levels, so it is moved onto the button before each run.
    animation.transform().setPosition(b->object().transform().position());
    if (m_rtfBtnAnimation) m_rtfBtnAnimation->object().setActive(true);
    animation.setActive(true);
    b->SetLockEnable(false);
    return hooks().playUnlock(&animation, level, std::move(onOpen), std::move(onEnd));
}

void LevelBtnMgr::ResetTicketStatus(int32_t level, int32_t stars) {
    if (stars != 1) return;
    if (LevelBtn* b = button(level)) b->HiddeSocialAnimation(true);
    if (m_rtfSocial) m_rtfSocial->object().setActive(false);
}

void LevelBtnMgr::UpdateSocialState(int32_t level, bool /*enough*/, int32_t mapIndex) {
    LevelBtn* b = button(level);
    if (!b) return;
    SectorController* controller = SectorController::_Instance();
    // The social object is shared as well; it is hidden when the level's map is not the current
    // one or there is no controller.
    if (controller && mapIndex == controller->_iCurrentMapIndex())
        b->ShowSocialState();
    else if (m_rtfSocial)
        m_rtfSocial->object().setActive(false);
}

// Takes a slot index, not a level number as the neighbouring methods do.
void LevelBtnMgr::LogoBack(int32_t button) {
    if (button >= 0 && button < static_cast<int32_t>(m_LevelBtn.size()) && m_LevelBtn[static_cast<size_t>(button)])
        m_LevelBtn[static_cast<size_t>(button)]->LogoBack();
}

void LevelBtnMgr::SetLockEnable(int32_t level, bool on) {
    if (LevelBtn* b = button(level)) b->SetLockEnable(on);
}

engine::Transform* LevelBtnMgr::GetBtnRectTransform(int32_t level) {
    LevelBtn* b = button(level);
    return b ? &b->object().transform() : nullptr;
}

void LevelBtnMgr::SendFriendQuery() {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    SectorController* controller = SectorController::_Instance();
    // Only the friends on the map read the answer: without them, or before their service is up, nothing is asked
    // (the next button that comes asks again).
    if (!progress || !controller || !hooks().friendOnLevel.connected() || !hooks().friendsCanBeAsked()) return;
    const int32_t m = controller->_iCurrentMapIndex();
    // Levels count from 1 across maps, and the range covers the current map and its neighbours.
    // With 10 levels per map and m = 2, the loop adds map 0 alone, so first is 11; last is 10 + 10
    // + 10 + 10 = 40. On map 0 the range is 1 to 20.
    int32_t first = 1;
    for (int32_t map = 0; map < m - 1; ++map) first += progress->GetNumOfLevels(map);
    int32_t last = first - 1 + progress->GetNumOfLevels(m);
    if (m > 0) last += progress->GetNumOfLevels(m - 1);
    if (m + 1 < progress->GetNumOfAllMaps()) last += progress->GetNumOfLevels(m + 1);
    // Each level number travels as two bytes, high byte first: 300 becomes 1, 44.
    LobbyMapMessageCenter::send({kFriendsMain, kFriendsOnLevels, static_cast<uint8_t>(first >> 8),
                                 static_cast<uint8_t>(first & 0xff), static_cast<uint8_t>(last >> 8),
                                 static_cast<uint8_t>(last & 0xff)});
    iNowMapIndex = m;
}

}  // namespace LobbyMap
