#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Lifetime.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "slot/game/GameInstance.h"

namespace Bonus {

class BonusSelector;

/// The bonus host: turns a bonus packet [19, type, bet, win, data...] into the cutscene and one of seven mini-games,
/// hides the slot game while it runs, and at its end reports a score that differs from the server's, sends the
/// record [18, text as UTF-16LE] on the game service and hands the server's win to the extra listener (the score
/// check), then to the slot game. It decides nothing: the slot game always gets the server's win.
///
/// One per process, engine thread. It keeps the selector object of the current slot scene (loaded from
/// "preBonusSelector" with the first bonus of the scene, hidden between bonuses, gone with the scene) and the
/// references of the last bonus until the next one replaces them.
class BonusMgr {
public:
    using BonusEndCallBack = base::Callback<int32_t>;

    /// Seconds a mini-game waits for the player's choice before it chooses and plays on by itself.
    static constexpr float BONUS_WAIT_FOR_AUTO_TIME = 6.0f;
    /// Seconds between automatic choices once a game plays by itself.
    static constexpr float BONUS_AUTO_SELECT_TIME = 0.5f;

    static constexpr const char* kSelectorBundle = "preBonusSelector";

    static BonusMgr& Instance();

    /// Starts the bonus of the whole message `_btData` for the slot game `_gameInst` (its camera set). `_CallBack`
    /// hears the server's win once, after the record has gone out; at once, with nothing sent, for type 0.
    void StartBonus(const base::ByteArray& _btData, slot::GameInstance* _gameInst, BonusEndCallBack _CallBack);
    /// The single extra end listener, called before the slot game's callback; a second replaces the first.
    void AddBonusEndCall(BonusEndCallBack callback) { m_ScoreCorrentCallBack = std::move(callback); }
    /// Clears the extra listener, whatever the argument.
    void RemoveBonusEndCall(const BonusEndCallBack&) { m_ScoreCorrentCallBack = {}; }

    /// The selector's end handler: the mini-game has ended (or could not start) with this score and record.
    void OnBonusEnd(int32_t _iClientScore, const std::string& _sBonusRecord);

    int32_t m_iServerScore() const { return m_iServerScore_; }
    int m_iBonusType() const { return m_iBonusType_; }
    const base::ByteArray& m_btAryData() const { return m_btAryData_; }
    engine::Object* m_goGameSelector() const { return m_goGameSelector_.get(); }
    /// A bonus has started and not yet ended, in a slot game that is still there: one whose scene went in the middle
    /// (a lost connection, a way back to the login) ended with it, though its end never came.
    bool bonusRunning() const { return m_bRunning && m_GameInstance; }

    /// The record message: 18, then each UTF-16 code unit of the text, low byte first.
    static base::ByteArray recordMessage(const std::string& record);
    /// The trace of a score report: "Bonus" + the type in three digits + the report's name.
    static std::string scoreTrace(int type);

    /// Where the record goes and how a score difference is reported: the current game service and the error
    /// reporter, unless a test puts its own in.
    struct Links {
        std::function<void(const base::ByteArray&)> sendRecord;
        std::function<void(const std::string& content, const std::string& trace)> report;
    };
    void setLinks(Links links) { m_links = std::move(links); }
    static Links standardLinks();
    /// Reports through the links: a mini-game's own reports (a bad packet) go the same way as the score's.
    void report(const std::string& content, const std::string& trace) const {
        if (m_links.report) m_links.report(content, trace);
    }

    /// Takes the selector object of this slot scene, as the load of "preBonusSelector" hands it over (tests hand in
    /// their own), and starts a bonus that waits for it.
    void adoptSelector(engine::Object* selector);

    /// Forgets the selector and the last bonus (tests).
    void reset();

private:
    BonusMgr() = default;
    void onSelectorLoaded(engine::Object* selector);
    void startSelector();
    engine::Camera* gameCamera() const;

    BonusEndCallBack m_CallBack;
    BonusEndCallBack m_ScoreCorrentCallBack;
    engine::Ref<slot::GameInstance> m_GameInstance;
    engine::Ref<engine::Object> m_goGameSelector_;
    engine::Ref<BonusSelector> m_BonusSelector;
    int32_t m_iServerScore_ = 0;
    int m_iBonusType_ = 0;
    base::ByteArray m_btAryData_;
    bool m_bSelectorLoading = false;
    engine::Ref<slot::GameInstance> m_loadingFor;
    bool m_bRunning = false;
    Links m_links = standardLinks();
    base::Lifetime m_lifetime;
};

}  // namespace Bonus
