/*
 * Passes jackpot pushes to the panel and runs its two counters to the pushed amounts.
 * JPView::Start registers the panel with JPMgr; ReceiveData then parses each push into JPData and
 * gives the result to SetUp. The first amounts appear at once, later ones run from the number on
 * display, and a push without amounts stops both runs. The same parse sets the settling flag that
 * CWorldRankMgr::openRank checks.
 */
#include "social/ranking/JPMgr.h"

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "lobbymap/wheel/SectorController.h"
#include "social/ranking/CWorldRankMgr.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Social {

namespace {
constexpr int kFlagAt = 2;
constexpr int kAmountBytes = 6;
constexpr const char* kPlaceholder = "s";
}  // namespace

void JPData::ParseData(base::ByteArray& reader) {
    reader.setPosition(kFlagAt);
    if (reader.readUnsignedByte() == 1) {
        CWorldRankMgr::_instance().m_bRankingSettlement = false;
        JPMoneyData amounts;
        amounts.m_lWeeklyJP = static_cast<int64_t>(reader.readULong(kAmountBytes));
        amounts.m_lDailyJP = static_cast<int64_t>(reader.readULong(kAmountBytes));
        // Stored only after both reads, so a push cut short keeps the previous amounts.
        m_JPMoneyData = amounts;
    } else {
        m_JPMoneyData.reset();
        CWorldRankMgr::_instance().m_bRankingSettlement = true;
    }
}

JPMgr& JPMgr::_instance() {
    if (!s_instance) s_instance = std::make_unique<JPMgr>();
    return *s_instance;
}

void JPMgr::doDestroy() {
    s_instance.reset();
}

void JPMgr::Initial(JPView* view) {
    m_JPView = view;
    // A panel that starts begins without amounts; the next push brings them.
    m_JPData = std::make_unique<JPData>();
}

void JPMgr::ReceiveData(base::ByteArray& reader) {
    if (!m_JPData) return;
    m_JPData->ParseData(reader);
    if (JPView* view = m_JPView.get()) view->SetUp(m_JPData->m_JPMoneyData);
}

// ---- The panel ----

void JPView::describe(engine::Type<JPView>& type) {
    type.field("m_uiWeeklyJP", &JPView::m_uiWeeklyJP)
        .field("m_uiDailyJP", &JPView::m_uiDailyJP)
        .field("m_btnWorldRank", &JPView::m_btnWorldRank)
        .method("onClick", &JPView::onClick);
}

void JPView::Start() {
    JPMgr::_instance().Initial(this);
    if (m_btnWorldRank) m_btnWorldRank->onClick().addListener(base::Callback<>(lifetime(), [this] { onClick(); }));
}

void JPView::OnDestroy() {
    // The runs call back into this view, so they must end with it.
    stopRuns();
}

std::string JPView::amountText(int64_t amount) {
    return amount <= 0 ? kPlaceholder : base::formatNumber(amount, "N0");
}

void JPView::RunWeeklyJP() {
    if (m_uiWeeklyJP) m_uiWeeklyJP->ShowWords(amountText(m_lNowiWeeklyJP));
}

void JPView::RunDailyJP() {
    if (m_uiDailyJP) m_uiDailyJP->ShowWords(amountText(m_lNowiDailyJP));
}

void JPView::stopRuns() {
    for (std::unique_ptr<engine::tween::LongValue>* run : {&m_weeklyRun, &m_dailyRun})
        if (*run) {
            (*run)->kill();
            run->reset();
        }
}

void JPView::ShowStatistic() {
    stopRuns();
    for (UITools::UIModifiedCharGenerator* counter : {m_uiWeeklyJP.get(), m_uiDailyJP.get()})
        if (counter) counter->ShowWords(kPlaceholder);
    base::log::warn("ShowStatistic");
}

void JPView::SetUp(const std::optional<JPMoneyData>& amounts) {
    if (!amounts) {
        ShowStatistic();
        return;
    }
    // m_bFirst turns true once amounts have been shown. It stays true through a settling, after
    // which the counters run on from the last number instead of jumping.
    if (!m_bFirst) {
        m_lNowiWeeklyJP = amounts->m_lWeeklyJP;
        m_lNowiDailyJP = amounts->m_lDailyJP;
        RunWeeklyJP();
        RunDailyJP();
        m_bFirst = true;
        return;
    }
    UpdateJP(amounts->m_lWeeklyJP, amounts->m_lDailyJP);
}

void JPView::run(std::unique_ptr<engine::tween::LongValue>& run, int64_t& shown, int64_t to, void (JPView::*draw)()) {
    // An existing run is aimed anew from the number on display: at 1,500 on the way to 2,000, a
    // push of 3,000 runs from 1,500 to 3,000 over the full time.
    if (run) {
        run->setStart(shown);
        run->setDuration(m_fRunTime);
        run->setEnd(to);
        run->restart();
        return;
    }
    // The pointer names a member of this view, so it stays valid after this method returns; each
    // step stores its amount there and the next run can start from it.
    int64_t* value = &shown;
    run = std::make_unique<engine::tween::LongValue>(*this, shown, to, m_fRunTime, [this, value, draw](int64_t amount) {
        *value = amount;
        (this->*draw)();
    });
}

void JPView::UpdateJP(int64_t weekly, int64_t daily) {
    run(m_weeklyRun, m_lNowiWeeklyJP, weekly, &JPView::RunWeeklyJP);
    run(m_dailyRun, m_lNowiDailyJP, daily, &JPView::RunDailyJP);
}

void JPView::onClick() {
    LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance();
    // Only a rolling wheel on the lobby map blocks the button, and not even that in test mode.
    const bool open = ui::hooks().testMode() || ui::DialogMgr::_eCurrentScene() != ui::EExcutedScene::LOBBYMAP ||
                      !wheel || !wheel->IsRolling();
    if (!open) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    CWorldRankMgr::_instance().openRank();
}

}  // namespace Social
