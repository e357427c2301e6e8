/*
 * Fills a recycling list with one button for each row of the machine table and turns a press back
 * into a game entry. Awake copies the table into m_listData, setGameServiceStatus opens or closes
 * entries by service number, and both end in a redraw. OnPostSetupItems gives the bars their
 * indices and click listeners; OnupdateItem writes the entries of one index into a bar. A press
 * finds its game by reading the button's label, so buttonLabel and gameOfLabel must change
 * together.
 */
#include "lobby/testlist/CScrollGameSelectMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/tables/CGameDataMgr.h"
#include "core/tables/CGameMachine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/scenes/CGameSelectUnitGroup.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "ui/lists/UIScrollOptimize.h"

namespace Lobby {

namespace {
constexpr std::string_view kLabelHead = "Game";

// Digits only: an empty name, a sign or a space fails, which keeps std::stoi in OnPostSetupItems
// away from names that are no index.
bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

void CScrollGameSelectMgr::describe(engine::Type<CScrollGameSelectMgr>& type) {
    type.field("m_iButtonsPerBar", &CScrollGameSelectMgr::m_iButtonsPerBar);
}

void CScrollGameSelectMgr::Awake() {
    s_testGameSelect = this;
    m_scrollOptimize = object().getComponent<UITools::UIScrollOptimize>();
    m_rectTransform = transform();
    m_listData.clear();
    // Entries start closed, so their buttons stay dead until setGameServiceStatus names their
    // service.
    for (const auto& [game, row] : core::CGameDataMgr::getGameMachine())
        m_listData.push_back({row._iGameNo(), row._iServiceNo(), row.m_sMachineName, false});
    refreshDraw();
}

void CScrollGameSelectMgr::OnDestroy() {
    // Cleared only while it still points here, so a newer list that has taken the slot stays
    // registered.
    if (s_testGameSelect.get() == this) s_testGameSelect = {};
}

// Rounds up: 7 machines at 3 per bar give (7 + 2) / 3 = 3 bars, and an empty list gives 0. The
// floor of 1 keeps a zero field from dividing by zero.
int CScrollGameSelectMgr::barCount() const {
    const int per = std::max(1, m_iButtonsPerBar);
    return (static_cast<int>(m_listData.size()) + per - 1) / per;
}

std::string CScrollGameSelectMgr::buttonLabel(const CGameSelectItemInfo& info) {
    return fmt::format("{}{:03}\n{}\n[{}]", kLabelHead, info.m_iGameNO,
                       core::CGameDataMgr::getGameNoToStringGameServiceNo(info.m_iGameNO), info.m_sMachinName);
}

// "Game005" leaves "005", which parses to 5. When the parse fails or overflows, game keeps its 0,
// and onPress ignores that.
int32_t CScrollGameSelectMgr::gameOfLabel(const std::string& label) {
    const std::string first = label.substr(0, label.find('\n'));
    if (first.size() <= kLabelHead.size()) return 0;
    const std::string digits = first.substr(kLabelHead.size());
    int32_t game = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), game);
    return game;
}

void CScrollGameSelectMgr::refreshDraw() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    if (m_rectTransform) {
        glm::vec2 size = m_rectTransform->sizeDelta();
        size.x = std::max(0.0f, list->_fItemSize()) * float(barCount());
        m_rectTransform->setSizeDelta(size);
    }
    for (const engine::Ref<engine::Object>& bar : list->items()) {
        if (!bar) continue;
        auto* group = bar->getComponent<flow::CGameSelectUnitGroup>();
        // Each bar is redrawn at the index it already holds, so a refresh does not move the list.
        if (group) OnupdateItem(group->m_iCurrentBarIdx, bar.get());
    }
}

void CScrollGameSelectMgr::OnPostSetupItems() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    for (const engine::Ref<engine::Object>& bar : list->items()) {
        if (!bar || !isNumber(bar->name())) continue;
        auto* group = bar->getComponent<flow::CGameSelectUnitGroup>();
        if (!group) continue;
        group->m_iCurrentBarIdx = std::stoi(bar->name());
        for (const engine::Ref<engine::Object>& item : group->items()) {
            if (!item) continue;
            if (auto* button = item->getComponent<engine::Button>()) {
                engine::Ref<engine::Object> target(item.get());
                // Added once per button at setup. The game is read from the label at the press, so
                // the listener stays right after the bar is recycled for another index.
                button->onClick().addListener(base::Callback<>(lifetime(), [this, target] {
                    if (target) onPress(*target);
                }));
            }
        }
        OnupdateItem(group->m_iCurrentBarIdx, bar.get());
    }
}

void CScrollGameSelectMgr::OnupdateItem(int iDataIndex, engine::Object* bar) {
    if (!bar) return;
    auto* group = bar->getComponent<flow::CGameSelectUnitGroup>();
    if (!group) return;
    group->m_iCurrentBarIdx = iDataIndex;
    // The index is stored before this test, so a hidden bar is judged again at the next
    // refreshDraw.
    if (iDataIndex < 0 || iDataIndex >= barCount()) {
        bar->setActive(false);
        return;
    }
    bar->setActive(true);
    const auto& buttons = group->items();
    const size_t per = buttons.size();
    for (size_t i = 0; i < per; ++i) {
        engine::Object* item = buttons[i].get();
        if (!item) continue;
        // Counts by the bar's own buttons while barCount uses m_iButtonsPerBar, so the two must
        // agree. With 7 machines in threes, bar 2 shows entry 6 and hides its other two buttons.
        const size_t entry = static_cast<size_t>(iDataIndex) * per + i;
        if (entry >= m_listData.size()) {
            item->setActive(false);
            continue;
        }
        item->setActive(true);
        const CGameSelectItemInfo& info = m_listData[entry];
        if (auto* label = item->getComponentInChildren<engine::Text>(true)) label->setText(buttonLabel(info));
        if (auto* button = item->getComponent<engine::Button>()) button->setInteractable(info.m_bServerOpen);
    }
}

void CScrollGameSelectMgr::onPress(engine::Object& button) {
    auto* label = button.getComponentInChildren<engine::Text>(true);
    if (!label) return;
    const int32_t game = gameOfLabel(label->text());
    if (game <= 0) return;
    // Set before the entry call, so the current game is already in place when the lobby root acts.
    LobbyMap::CGameMissionInfo::_instance().set_iCurrentGameNo(game);
    if (Lobby* root = Lobby::m_lobby()) root->onClickEnterGameStandAlone(game);
}

void CScrollGameSelectMgr::setGameServiceStatus(bool open, int32_t service) {
    CScrollGameSelectMgr* list = s_testGameSelect.get();
    if (!list) return;
    for (CGameSelectItemInfo& info : list->m_listData)
        if (info.m_iServerNO == service) info.m_bServerOpen = open;
    list->refreshDraw();
}

}  // namespace Lobby
