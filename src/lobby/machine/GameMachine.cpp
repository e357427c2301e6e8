/*
 * Shows one machine in a menu item that can be given another machine later. initItem wires the
 * buttons, and updateItemView stores the data and then applies the switch, the look and the
 * selected view in that order. The press handlers do nothing until data is there; after that they
 * pass the press on to the callbacks and the view selector that the data carries. Rank and unlock
 * views are filled only once the ranks are ready.
 */
#include "lobby/machine/GameMachine.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobby/machine/MachineViewSelector.h"
#include "lobby/machine/RankView.h"
#include "lobby/machine/UnlockView.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Lobby {

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
using Side = UITools::CBtnSwitcher::BtnState;

void setShown(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->object().setActive(on);
}

void bind(const engine::Ref<engine::Button>& button, base::Callback<> handler) {
    if (!button) return;
    button->onClick().addListener(std::move(handler));
}
}  // namespace

void GameMachine::describe(engine::Type<GameMachine>& type) {
    type.base<MachineMenuItem>()
        .field("m_imgGameTitle", &GameMachine::m_imgGameTitle)
        .field("m_imgMask", &GameMachine::m_imgMask)
        .field("m_imgMaintain", &GameMachine::m_imgMaintain)
        .field("m_imgMachineIcon", &GameMachine::m_imgMachineIcon)
        .field("m_btnGameIcon", &GameMachine::m_btnGameIcon)
        .field("m_matMachineIcon", &GameMachine::m_matMachineIcon)
        .required("m_btnSwitcher", &GameMachine::m_btnSwitcher)
        .field("m_btnSelectRank", &GameMachine::m_btnSelectRank)
        .field("m_btnUnSelectRank", &GameMachine::m_btnUnSelectRank)
        .field("m_btnMask", &GameMachine::m_btnMask)
        .field("m_btnRankBG", &GameMachine::m_btnRankBG)
        .required("m_RankView", &GameMachine::m_RankView)
        .required("m_UnlockView", &GameMachine::m_UnlockView)
        .field("m_canvgMachineLight", &GameMachine::m_canvgMachineLight);
}

void GameMachine::initItem() {
    MachineMenuItem::initItem();
    if (m_btnSwitcher) {
        // The closures hold a handle and test it, so a press that arrives after the item has gone
        // does nothing.
        engine::Ref<GameMachine> self(this);
        m_btnSwitcher->InitBtns(
            [self] {
                if (self) self->onPlay();
            },
            [self] {
                if (self) self->onUnlockSide();
            },
            Side::A);
        // There is no machine to play yet; applyLook makes the switch pressable once data is ready
        // and the server is on.
        m_btnSwitcher->SetInteractable(false);
    }
    bind(m_btnSelectRank, base::Callback<>::member(this, &GameMachine::onSelectRank));
    bind(m_btnUnSelectRank, base::Callback<>::member(this, &GameMachine::onUnselect));
    bind(m_btnMask, base::Callback<>::member(this, &GameMachine::onUnselect));
    bind(m_btnRankBG, base::Callback<>::member(this, &GameMachine::onUnselect));
    bind(m_btnGameIcon, base::Callback<>::member(this, &GameMachine::onPlay));
    if (m_RankView) m_RankView->InitView();
    if (m_UnlockView) {
        engine::Ref<GameMachine> self(this);
        m_UnlockView->InitView([self] {
            if (self) self->onGemUnlock();
        });
    }
}

void GameMachine::updateItemView(const UITools::MenuData& objData) {
    const auto* machine = std::any_cast<MachineDataPtr>(&objData);
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong or
    // empty data leaves the item as it was. The three steps below rely on this, as two of them use
    // m_data unchecked.
    if (!machine || !*machine) return;
    m_data = *machine;
    // A recycled item is named after the machine it shows, so that it can be told apart on screen.
    object().setName(fmt::format("Machine{:03}", m_data->iGameNo));
    applySwitch();
    applyLook();
    applySelection();
}

void GameMachine::applySwitch() {
    const bool on = m_data->bServerON;
    const bool playable = on && !m_data->bLock;
    // Side A plays and side B unlocks. A locked machine shows B only while its server is on, and a
    // switch in mid-turn is left to finish.
    if (m_btnSwitcher && m_btnSwitcher->state() != Side::SWITCHING)
        m_btnSwitcher->SwitchBtn(on && m_data->bLock ? Side::B : Side::A, 0, 0);
    if (m_canvgMachineLight) m_canvgMachineLight->setAlpha(playable ? 1.0f : 0.0f);
}

void GameMachine::applyLook() {
    const bool on = m_data->bServerON;
    if (m_imgGameTitle && on) m_imgGameTitle->setSprite(m_data->spGameTitle);
    if (m_imgMachineIcon) {
        // A machine whose server is off gets the special icon material, and a null material
        // restores the normal look when the item is used for one that is on.
        m_imgMachineIcon->setMaterial(on ? nullptr : m_matMachineIcon.shared());
        if (auto logo = LobbyMap::MapInfoMgr::GetGameLogoSpriteByRoomIndex(m_data->iGameNo))
            m_imgMachineIcon->setSprite(std::move(logo));
        m_imgMachineIcon->setColor({1, 1, 1, 1});
    }
    if (m_btnGameIcon) m_btnGameIcon->setInteractable(on);
    setShown(m_imgGameTitle, on && m_data->spGameTitle);
    if (m_RankView) m_RankView->object().setActive(on);
    if (m_UnlockView) m_UnlockView->object().setActive(on);
    setShown(m_imgMaintain, !on);
    // The mask covers a machine that is locked as well as one under maintenance, while the
    // maintenance image appears only for the latter.
    setShown(m_imgMask, !on || m_data->bLock);
    if (m_btnSwitcher) m_btnSwitcher->SetInteractable(m_data->bDataReady && on);
}

void GameMachine::applySelection() {
    if (!m_data) return;
    const std::shared_ptr<LoadBlackbord>& board = m_data->blackbord;
    if (board && !board->ranksReady()) {
        // The item can be updated many times while ranks are loading. Remembering the board keeps
        // it from being subscribed twice, and a change of board removes the old listener first, so
        // ranks of the former machine no longer reach this item.
        if (m_subscribed != board) {
            if (m_subscribed)
                m_subscribed->OnRankDataReady.remove(base::Callback<>::member(this, &GameMachine::onRankDataReady));
            board->OnRankDataReady.add(base::Callback<>::member(this, &GameMachine::onRankDataReady));
            m_subscribed = board;
        }
        return;
    }
    if (m_RankView) m_RankView->SetData(MachineRankMgr::_instance().GetMachineRanks(m_data->iGameNo));
    if (m_UnlockView) m_UnlockView->SetData(*m_data);
    MachineViewSelector* selector = m_data->viewSelector.get();
    // The selection belongs to the machine number and not to the item, so an item that is given
    // the selected machine opens its view again, and one given another machine closes both views.
    if (selector && selector->CheckViewSelected(m_data->iGameNo) && m_data->bServerON) {
        selector->OpenSelectedView();
        return;
    }
    if (m_RankView) m_RankView->CloseView(nullptr);
    if (m_UnlockView) m_UnlockView->CloseView(nullptr);
}

// Reached from side A of the switch and from the game icon.
void GameMachine::onPlay() {
    if (!m_data) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
    if (m_data->onMachinePlay) m_data->onMachinePlay(m_data->iGameNo);
}

void GameMachine::onUnlockSide() {
    if (!m_data) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    // Filled again before it opens, because applySelection returns before filling this view while
    // the ranks are still loading.
    if (m_UnlockView) m_UnlockView->SetData(*m_data);
    if (m_data->viewSelector && m_UnlockView)
        m_data->viewSelector->SelectView(engine::Ref<ISelectView>(m_UnlockView.get()), m_data->iGameNo);
}

void GameMachine::onSelectRank() {
    if (!m_data) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    if (m_data->viewSelector && m_RankView)
        m_data->viewSelector->SelectView(engine::Ref<ISelectView>(m_RankView.get()), m_data->iGameNo);
}

// Shared by the rank view's close button, the mask and the rank background, so a press on any of
// them closes the selected view.
void GameMachine::onUnselect() {
    if (!m_data) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLOSE_BUTTON);
    if (m_data->viewSelector) m_data->viewSelector->UnSelectView();
}

void GameMachine::onGemUnlock() {
    // Hands over the shared data itself, where playing passes only the machine number.
    if (m_data && m_data->onMachineUnLock) m_data->onMachineUnLock(m_data);
}

}  // namespace Lobby
