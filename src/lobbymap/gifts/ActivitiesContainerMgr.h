#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

struct MapObjectsData;

/// One festival gift on the map: the decoration of its page that carries it and the gift object, which rides on
/// that decoration whenever the wheel mounts it and waits in the gift buffer otherwise.
class ActivitiesContainer {
public:
    static constexpr int32_t kPlacesPerMap = 5;

    /// Looks for a free decoration of map `mapNumber` (from 1) starting at `place` and, when one is found, makes
    /// the gift from `gift`.
    ActivitiesContainer(int32_t mapNumber, int32_t place, std::shared_ptr<const engine::Template> gift);
    ~ActivitiesContainer();
    ActivitiesContainer(const ActivitiesContainer&) = delete;
    ActivitiesContainer& operator=(const ActivitiesContainer&) = delete;

    /// Hangs the gift on the decoration object `rtf`.
    void Show(engine::Transform* rtf);
    bool IsSuccess() const { return m_bSuccess; }
    void Clear();
    /// Frees the decoration and destroys the gift object.
    void DestroyGift();

    int32_t mapIndex() const { return m_iMapIndex; }
    int32_t activityIndex() const { return m_iActivityIndex; }
    int32_t giftLocationIndex() const { return m_iGiftLocationIndex; }
    engine::Object* gift() const { return m_goFestiveActivities.get(); }
    MapObjectsData* record() const { return m_mapObjectsData.lock().get(); }

private:
    void make();
    std::string giftName() const;

    int32_t m_iMapIndex = -1;
    int32_t m_iActivityIndex = -1;
    int32_t m_iGiftLocationIndex = -1;
    engine::Ref<engine::Object> m_goFestiveActivities;
    engine::Ref<engine::Transform> m_rtfFestiveActivities;
    // A decoration record of the map progression's database, which the map-info object owns: the handle reads as
    // none once that database is gone, whichever of the two components goes first.
    std::weak_ptr<MapObjectsData> m_mapObjectsData;
    std::shared_ptr<const engine::Template> m_template;  // kept while the gift may have to be made again
    bool m_bSuccess = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // what the decoration's callback holds
};

/// The festival gifts on the map, by prize number: the festival feature announces each gift with its map page and
/// withdraws it when it has been collected or has expired. On the map-info object, which lives as long as the lobby.
class ActivitiesContainerMgr : public engine::Component {
public:
    static void describe(engine::Type<ActivitiesContainerMgr>& type);
    using RandomSource = std::function<int32_t()>;

    static constexpr int32_t kRandomRange = 1000;

    static ActivitiesContainerMgr* Instance();
    /// For tests: the source of the random starting place (0 to 999); none restores the default.
    static void setRandomSource(RandomSource source);

    void GenerateOneActivity(int32_t mapNumber, std::string prize, std::shared_ptr<const engine::Template> gift);
    void FinishOneActivity(std::string prize);

    const ActivitiesContainer* find(const std::string& prize) const;
    size_t count() const { return m_dictionaryFestivalActivities.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::Template> m_templateFestiveActivities;
    int32_t m_iSize = ActivitiesContainer::kPlacesPerMap;
    base::OrderedMap<std::string, std::unique_ptr<ActivitiesContainer>> m_dictionaryFestivalActivities;
    static inline engine::Ref<ActivitiesContainerMgr> m_Instance;
};

}  // namespace LobbyMap
