/*
 * Runs the dialog a player sees before entering a level, with one tab per star tier, and the
 * notice for a locked level. Init picks the tab from the player's stars; ChangeLevel dresses the
 * dialog for a tab and FillPage loads its goals, rewards and limits. A press on a tab takes the
 * same path through onToggle. Icons arrive later through a sprite subscription, which lasts from
 * the first fill until close. Both dialogs appear through run and DialogMgr, and reach their
 * canvas through parent.
 */
#include "lobby/mission/Mission_Enter.h"

#include <algorithm>
#include <charconv>

#include "core/messages/CMessageLibrary.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Type.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Lobby {

namespace {

using LobbyMap::CGameMissionInfo;
using LobbyMap::MapInfoMgr;
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;

constexpr size_t kPlayedFor = 0;  // the star sprites: being played for, earned, not yet within reach
constexpr size_t kEarned = 1;
constexpr size_t kNotYet = 2;
constexpr int32_t kRoundsLimit = 2;  // game rounds: the server counts them for the player
constexpr const char* kCoinKind = "1";

template <class T>
void showSlot(const engine::Ref<T>& slot, bool on) {
    if (slot) slot->object().setActive(on);
}

// Reads the leading digits, so "12x" gives 12. Text that starts with something else, a space or a
// plus sign included, gives 0, and so does a number too large for 32 bits, because from_chars then
// leaves the value untouched.
int32_t parseInt(std::string_view text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "kind,amount" or "type,value": the two parts, or none without a comma.
bool splitPair(const std::string& entry, std::string& first, std::string& second) {
    // The cut is at the first comma: "2,30" gives "2" and "30". Without a comma both outputs keep
    // what they held.
    const size_t comma = entry.find(',');
    if (comma == std::string::npos) return false;
    first = entry.substr(0, comma);
    second = entry.substr(comma + 1);
    return true;
}

std::shared_ptr<engine::gfx::Sprite> spriteAt(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list,
                                              size_t i) {
    // An index past the end gives null, which the callers take as a reason to keep the present
    // picture.
    return i < list.size() ? list[i].shared() : nullptr;
}

}  // namespace

void Mission_Enter::describe(engine::Type<Mission_Enter>& type) {
    type.base<ui::AbstractDialog>()
        .field("m_ImgBg", &Mission_Enter::m_ImgBg)
        .field("m_imgTitleGroup", &Mission_Enter::m_imgTitleGroup)
        .field("m_Stars", &Mission_Enter::m_Stars)
        .field("m_aryToggle", &Mission_Enter::m_aryToggle)
        .required("BtnPlay", &Mission_Enter::BtnPlay)
        .field("goAllStars", &Mission_Enter::goAllStars)
        .field("goComplete", &Mission_Enter::goComplete)
        .field("m_AryGoal", &Mission_Enter::m_AryGoal)
        .field("m_AryReward", &Mission_Enter::m_AryReward)
        .field("m_AryLimit", &Mission_Enter::m_AryLimit)
        .field("m_sprBGGroup", &Mission_Enter::m_sprBGGroup)
        .field("m_sprBgTitle", &Mission_Enter::m_sprBgTitle)
        .field("m_sprBgGoal", &Mission_Enter::m_sprBgGoal)
        .field("m_SprStar", &Mission_Enter::m_SprStar)
        .required("m_DlgWindow", &Mission_Enter::m_DlgWindow)
        .field("m_TogglePar", &Mission_Enter::m_TogglePar)
        .field("m_uiLevel", &Mission_Enter::m_uiLevel)
        .method("Play", &Mission_Enter::Play);
}

void Mission_Enter::Start() {
    // Init calls this directly, and it may be called again as the component's own start. Without
    // the flag a second run would add the listeners twice, and one press on play would send two
    // requests.
    if (m_bListening) return;
    m_bListening = true;
    if (BtnPlay) BtnPlay->onClick().addListener(base::Callback<>::member(this, &Mission_Enter::Play));
    for (size_t i = 0; i < m_aryToggle.size(); ++i) {
        if (!m_aryToggle[i]) continue;
        const auto index = static_cast<int32_t>(i);
        m_aryToggle[i]->onValueChanged().addListener(
            base::Callback<bool>(lifetime(), [this, index](bool on) { onToggle(index, on); }));
    }
}

CLobbyMissionCanvas* Mission_Enter::parent() {
    return CLobbyMissionCanvas::Instance();
}

// The clamp keeps the star count usable as a tier index, with kTiers itself meaning that all tiers
// are earned.
int32_t Mission_Enter::stars() const {
    return std::clamp(MapInfoMgr::iCurrentNumStar(), 0, kTiers);
}

void Mission_Enter::Init() {
    Start();  // the tabs report from the first fill on, even before the dialog's first frame
    const int32_t s = stars();
    // No tab counts as shown yet, so the first report from a tab is accepted whichever tab it is.
    m_iToggleIndex = -1;
    ChangeLevel(s);
    if (goAllStars) goAllStars->setActive(true);
    // With all stars earned there is no next tier: ChangeLevel has shown the last one. It leaves
    // the complete mark off for t equal to the star count, so the mark is switched on here.
    if (s == kTiers) {
        SetStarRow();
        if (BtnPlay) BtnPlay->setInteractable(true);
        if (goComplete) goComplete->setActive(true);
    } else {
        FillPage(std::min(s, kTiers - 1));
    }
    // Tabs up to the tier being played for can be pressed: with 1 star, tabs 0 and 1 react and
    // later ones do not.
    for (size_t i = 0; i < m_aryToggle.size(); ++i)
        if (m_aryToggle[i]) m_aryToggle[i]->setInteractable(s >= static_cast<int32_t>(i));
    if (m_uiLevel) m_uiLevel->ShowWords("l" + std::to_string(MapInfoMgr::iCurrentLevel()));
}

// Takes a tier from 0 up to the player's star count and refuses a higher one. A t of kTiers is
// shown as the last tier, so k is a valid tier while t still tells whether the tier is complete.
void Mission_Enter::ChangeLevel(int32_t t) {
    const int32_t s = stars();
    if (t > s) return;
    const int32_t k = std::min(t, kTiers - 1);
    // Set before the page is filled, because delegateSetMissionIcon reads this value to find out
    // which tier's icons belong on the page.
    MapInfoMgr::set_iCurrentEnterStar(k);
    const auto tab = static_cast<size_t>(k);
    if (tab < m_aryToggle.size() && m_aryToggle[tab]) m_aryToggle[tab]->setIsOn(true);
    if (m_ImgBg)
        if (auto bg = spriteAt(m_sprBGGroup, tab)) m_ImgBg->setSprite(bg);
    if (auto title = spriteAt(m_sprBgTitle, tab))
        for (auto& plate : m_imgTitleGroup)
            if (plate) plate->setSprite(title);
    for (auto& goal : m_AryGoal)
        if (goal) goal->SetMissionBg(spriteAt(m_sprBgGoal, tab));
    for (size_t i = 0; i < m_aryToggle.size(); ++i) {
        // The selected tab moves under the first parent, the others under the second. A tab whose
        // parent is missing stays where it is.
        const size_t to = i == tab ? 0 : 1;
        if (m_aryToggle[i] && to < m_TogglePar.size() && m_TogglePar[to])
            m_aryToggle[i]->object().setParent(&m_TogglePar[to]->object(), false);
    }
    // Marks tiers already earned: with 2 stars, a t of 0 or 1 shows the mark and a t of 2 does
    // not.
    if (goComplete) goComplete->setActive(t < s);
    FillPage(k);
}

void Mission_Enter::onToggle(int32_t index, bool selected) {
    // Reports of a tab being switched off are dropped, as is a repeat from the tab already
    // recorded.
    if (!selected || index == m_iToggleIndex) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_PAG);
    m_iToggleIndex = index;  // recorded first: the fill switches this tab on again, which must not turn the page twice
    ChangeLevel(index);
}

void Mission_Enter::SetStarRow() {
    const int32_t s = stars();
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        const auto star = static_cast<int32_t>(i);
        // With 1 star, star 0 looks earned, star 1 is the one being played for and any later star
        // is not yet within reach. The row follows the player's stars, not the selected tab.
        const size_t look = star < s ? kEarned : star == s ? kPlayedFor : kNotYet;
        if (auto sprite = spriteAt(m_SprStar, look)) m_Stars[i]->setSprite(sprite);
    }
}

// Everything is hidden first, and the three show methods then switch on the slots that have data,
// so nothing of the former tab remains. Without a map the slots stay hidden.
void Mission_Enter::FillPage(int32_t k) {
    // Subscribed before the icons are requested, so that an icon delivered during the request is
    // not missed.
    subscribeIcons();
    if (MapInfoMgr* map = MapInfoMgr::Instance()) map->LoadMissionIcon(MapInfoMgr::iCurrentLevel(), k);
    SetStarRow();
    if (BtnPlay) BtnPlay->setInteractable(true);
    for (auto& goal : m_AryGoal) showSlot(goal, false);
    for (auto& reward : m_AryReward) showSlot(reward, false);
    for (auto& limit : m_AryLimit) showSlot(limit, false);
    MapInfoMgr* map = MapInfoMgr::Instance();
    if (!map) return;
    const LobbyMap::CurrentLevelData& record = map->GetMission(MapInfoMgr::iCurrentLevel());
    const int32_t level = record._iLevelIndex();
    const int32_t earned = record._iNumStars();
    showGoals(level, earned, k);
    showRewards(level, k);
    showLimits(level, earned, k);
}

// Relies on FillPage having checked that there is a map. The tab k selects the texts, while earned
// selects the progress behind the bars.
void Mission_Enter::showGoals(int32_t level, int32_t earned, int32_t k) {
    MapInfoMgr* map = MapInfoMgr::Instance();
    const LobbyMap::CurrentLevelData& record = map->GetMission(level);
    const std::vector<uint32_t> numbers = record.GetMissionMsgIdx(k);  // empty without a row
    const std::vector<std::string> args = record.GetMissionMsgArg(k);
    // The progress is the player's own tier's, whichever tab is shown; none, or a target of 0, reads as 0%.
    const auto* progress = CGameMissionInfo::_instance().getLevelMissionInfo(level, earned);
    // Goals beyond the available slots are left out, and slots beyond the goals stay hidden.
    for (size_t i = 0; i < numbers.size() && i < m_AryGoal.size(); ++i) {
        MissionGoal* goal = m_AryGoal[i].get();
        if (!goal) continue;
        goal->SetMissionText(core::CMessageLibrary::GetSystemMsg(static_cast<int32_t>(numbers[i]),
                                                                 i < args.size() ? args[i] : "", false));
        goal->object().setActive(true);
        float fraction = 0.0f;
        // Both sides are converted before the division, as whole numbers would lose the share: 3
        // of 4 gives 0.75, shown as 75%.
        if (progress && i < progress->size() && (*progress)[i].m_iMissionTarget != 0)
            fraction = static_cast<float>((*progress)[i].m_iMissionValue) /
                       static_cast<float>((*progress)[i].m_iMissionTarget);
        goal->SetProgress(fraction);
    }
}

void Mission_Enter::showRewards(int32_t level, int32_t k) {
    const std::vector<std::string> rewards = MapInfoMgr::Instance()->GetMission(level).GetMissionReward(k);
    for (size_t i = 0; i < rewards.size() && i < m_AryReward.size(); ++i) {
        std::string kind;
        std::string amount;
        Mission_Reward* slot = m_AryReward[i].get();
        // An entry that cannot be split leaves its slot hidden. Later entries keep their own
        // positions, so a gap is not closed up.
        if (!slot || !splitPair(rewards[i], kind, amount)) continue;
        // The kind is compared as text: "1,500" shows the coin with 500, while "2,20" shows the
        // diamond with 20.
        slot->SetReward(kind == kCoinKind, static_cast<uint32_t>(parseInt(amount)));
        slot->object().setActive(true);
    }
}

void Mission_Enter::showLimits(int32_t level, int32_t earned, int32_t k) {
    const std::vector<std::string> limits = MapInfoMgr::Instance()->GetMission(level).GetMissionLimit(k);
    // The limits listed come from the shown tier k, but the counted values come from the player's
    // own tier.
    const auto* counted = CGameMissionInfo::_instance().getMissionLimitData(level, earned);
    for (size_t i = 0; i < limits.size() && i < m_AryLimit.size(); ++i) {
        std::string typeText;
        std::string valueText;
        Mission_Limit* slot = m_AryLimit[i].get();
        // A plain "0" stands for no limit in this position, and its slot stays hidden.
        if (!slot || limits[i] == "0" || !splitPair(limits[i], typeText, valueText)) continue;
        const int32_t type = parseInt(typeText);
        int32_t value = parseInt(valueText);
        // The number in the table entry is replaced by the counted one. For "2,30" and a counted
        // value of 12 the slot shows 12; with no matching count it shows 0, not 30. The first
        // match is taken.
        if (type == kRoundsLimit) {
            value = 0;
            if (counted)
                for (const auto& limit : *counted)
                    if (limit.m_iLimitType == kRoundsLimit) {
                        value = limit._iLimitVaule;
                        break;
                    }
        }
        slot->SetLimitContent(type, value);
        slot->object().setActive(true);
    }
}

void Mission_Enter::subscribeIcons() {
    m_bIconsSubscribed = true;
    core::CSpriteDownloadMgr::getInstance().AddDelegateSpriteInfo(
        core::CSpriteDownloadMgr::DelegateSpriteInfo::member(this, &Mission_Enter::delegateSetMissionIcon));
}

void Mission_Enter::unsubscribeIcons() {
    // close can run without a page having been filled; the flag then leaves the download manager
    // alone.
    if (!m_bIconsSubscribed) return;
    m_bIconsSubscribed = false;
    // Names the same object and method as subscribeIcons does; the two have to change together.
    core::CSpriteDownloadMgr::getInstance().removeDelegateSpriteInfo(
        core::CSpriteDownloadMgr::DelegateSpriteInfo::member(this, &Mission_Enter::delegateSetMissionIcon));
}

// Called with a downloaded sprite and its name, which need not belong to this page. The name is
// looked for within the icon names of the tier now selected, so an icon requested for a tab since
// left is dropped unless this tier uses it too. Two goals with the same icon both receive the
// sprite, which is why it is not moved.
void Mission_Enter::delegateSetMissionIcon(core::SpritePtr sprite, std::string name) {
    if (!sprite) return;
    MapInfoMgr* map = MapInfoMgr::Instance();
    if (!map) return;
    // The table counts tiers from 1 and the tabs from 0: tab 0 reads the row of tier 1.
    const ReadFile::CMapMissionData* row =
        core::CGameDataMgr::getMapMission(MapInfoMgr::iCurrentLevel(), MapInfoMgr::iCurrentEnterStar() + 1);
    if (!row) return;
    // Only the first two icons have a goal slot; a missing icon name is skipped.
    for (size_t i = 0; i < 2 && i < row->m_listIcon.size() && i < m_AryGoal.size(); ++i)
        if (row->m_listIcon[i].find(name) != std::string::npos && m_AryGoal[i]) m_AryGoal[i]->SetMissionIcon(sprite);
}

void Mission_Enter::run() {
    object().setActive(true);
    ui::UILoading::Cancel();
    // Set before ShowDlg, so that the window is known when the manager shows the dialog.
    m_tfDialog = m_DlgWindow;
    ui::DialogMgr::ShowDlg(record());
}

// The loading overlay goes up before the dialog closes and the request leaves, so it already
// covers the wait for the answer. The dialog closes without its own sound, as the click has just
// been played.
void Mission_Enter::Play() {
    ui::UILoading::Show(0);
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    if (CLobbyMissionCanvas* canvas = parent()) canvas->Close(false);
    // Without a game unit nothing is asked, and no answer would take the overlay down.
    if (!LobbyMap::LobbyMapMessageCenter::_Instance().SendLobbyMapMessage(LobbyMap::eCommandType::ENTER_GAME))
        ui::UILoading::Cancel();
}

void Mission_Enter::close() {
    m_bOpened = false;
    object().setActive(false);
    // Lowers the canvas's open flag, which the canvas does not do itself when it closes a dialog.
    if (CLobbyMissionCanvas* canvas = parent()) canvas->CloseBG();
    // No icons are taken while closed; the next FillPage subscribes again. The button and tab
    // listeners from Start stay, as m_bListening is not reset.
    unsubscribeIcons();
    if (goComplete) goComplete->setActive(false);
    if (goAllStars) goAllStars->setActive(false);
}

void Mission_Logo::describe(engine::Type<Mission_Logo>& type) {
    type.field("imgLogo", &Mission_Logo::imgLogo)
        .field("scriptLevel", &Mission_Logo::scriptLevel)
        .field("m_LockMaterial", &Mission_Logo::m_LockMaterial);
}

void Mission_Logo::Init(int32_t level, engine::Object* /*parent*/, bool locked) {
    if (scriptLevel) scriptLevel->ShowWords("l " + std::to_string(level));
    if (!imgLogo) return;
    if (m_LockMaterial) {
        imgLogo->setMaterial(m_LockMaterial.shared());
        // Both values are written for an unlocked level too, because the material keeps what an
        // earlier locked Init set.
        m_LockMaterial->setFloat("_BeGray", locked ? 1.0f : 0.0f);
        m_LockMaterial->setFloat("_GrayDegree", locked ? 1.0f : 0.0f);  // what the grey shader reads
    }
    if (MapInfoMgr* map = MapInfoMgr::Instance())
        if (auto logo = map->GetGameLogoSprite(level)) imgLogo->setSprite(logo);
}

void Mission_UnlockNormal::describe(engine::Type<Mission_UnlockNormal>& type) {
    type.base<ui::AbstractDialog>()
        .field("scriptLogo", &Mission_UnlockNormal::scriptLogo)
        .field("txtCondition", &Mission_UnlockNormal::txtCondition)
        .field("m_goDlgWindow", &Mission_UnlockNormal::m_goDlgWindow)
        .field("m_DlgWindow", &Mission_UnlockNormal::m_DlgWindow)
        .method("OnClickClose", &Mission_UnlockNormal::OnClickClose);
}

void Mission_UnlockNormal::OnClickClose() {
    // Passes its own record, so this notice is closed whichever dialog the canvas holds as
    // current.
    if (CLobbyMissionCanvas* canvas = parent()) canvas->Close(record());
}

CLobbyMissionCanvas* Mission_UnlockNormal::parent() {
    // Looks at the direct parent object, unlike Mission_Enter, which asks for the registered
    // instance. The notice therefore has to sit right under the canvas; otherwise its close
    // control does nothing.
    return object().parent() ? object().parent()->getComponent<CLobbyMissionCanvas>() : nullptr;
}

void Mission_UnlockNormal::Init(int32_t level, const std::string& content) {
    // The logo is drawn grey here, since this notice is about a locked level.
    if (scriptLogo) scriptLogo->Init(level, nullptr, true);
    if (txtCondition) txtCondition->setText(content);
}

void Mission_UnlockNormal::run() {
    // The logo has its own object and is switched along with the dialog, here and in close.
    if (scriptLogo) scriptLogo->object().setActive(true);
    object().setActive(true);
    ui::UILoading::Cancel();
    m_tfDialog = m_DlgWindow;
    ui::DialogMgr::ShowDlg(record());
}

void Mission_UnlockNormal::close() {
    m_bOpened = false;
    if (scriptLogo) scriptLogo->object().setActive(false);
    object().setActive(false);
    // Comes last and lowers the canvas's open flag; without it the canvas would still report a
    // dialog as open.
    if (CLobbyMissionCanvas* canvas = parent()) canvas->CloseBG();
}

}  // namespace Lobby
