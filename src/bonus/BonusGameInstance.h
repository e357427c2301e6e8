#pragma once
#include <cstdint>
#include <string>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus {

/// The base of every mini-game: the component on the root of its template. The host calls, in this order and in the
/// frame the object was made, `SetCanvasCamera` (the slot game's camera), `Init` (the end callback) and
/// `InitialGameData` (the whole packet). The game plays the packet's fixed outcome out and ends with `GameOver`
/// once, with its own count of the win and the record of its turns; its object is destroyed during that call, so it
/// does nothing after it. Global state a game changes (the camera's projection, the ambient light) is restored by
/// the game before it calls `GameOver`.
class BonusGameInstance : public engine::Component {
public:
    /// The client's score and the record text.
    using BonusEndCallBack = base::Callback<int32_t, std::string>;

    static void describe(engine::Type<BonusGameInstance>&);

    virtual void InitialGameData(const base::ByteArray& _btData) = 0;
    virtual void SetCanvasCamera(engine::Camera* _camGameCamera) = 0;

    void Init(BonusEndCallBack _CallBack) { m_BonusGameOver = std::move(_CallBack); }

protected:
    void GameOver(int32_t _iClientScore, const std::string& _sBonusRecord);

    BonusEndCallBack m_BonusGameOver;
};

}  // namespace Bonus
