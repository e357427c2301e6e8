#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "bonus/07/rules/ShootGameData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus07 {

class ShootGameView;

/// Between the packet and the screen: reads the data, hands the stages to the view and, when the view is done,
/// reports the server's win (this game never counts its own) and the record of the shots.
class ShootGameController : public engine::Component {
public:
    using OnCompleteEvent = base::Callback<int32_t, std::string>;

    static void describe(engine::Type<ShootGameController>& type);

    void Init(OnCompleteEvent _Complete);
    /// The whole bonus packet.
    void SendData(const base::ByteArray& _btData);

    const ShootGameData* data() const { return m_ShootGameData.get(); }
    ShootGameView* view() const;

private:
    void SetResultt();
    void onViewComplete(const std::string& course);

    std::unique_ptr<ShootGameData> m_ShootGameData;
    engine::Ref<ShootGameView> m_ShootGameView;
    OnCompleteEvent m_Complete;
};

}  // namespace Bonus07
