/*
 * Places festival gifts on map decorations. The manager receives announcements through the hooks,
 * draws a random place, reduces it to the decorations the page has and keeps one container per
 * prize. The container claims a free decoration record and leaves a callback in it, through which
 * the gift is hung on the decoration when that is mounted. Until then the gift object waits
 * inactive in the map-info object's buffer. Finishing a prize, or destroying the manager, clears
 * the callback and destroys the object.
 */
#include "lobbymap/gifts/ActivitiesContainerMgr.h"

#include <fmt/format.h>

#include <random>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/wheel/SectorController.h"
#include "ui/dialog/DialogMgr.h"

namespace LobbyMap {

namespace {

// An empty function here means that the default generator is used.
ActivitiesContainerMgr::RandomSource& randomSource() {
    static ActivitiesContainerMgr::RandomSource source;
    return source;
}

int32_t randomPlace() {
    if (randomSource()) return randomSource()();
    static std::mt19937 engine{std::random_device{}()};
    // The distribution includes both ends, hence the - 1: results run from 0 to 999. The engine is
    // seeded once and kept, so successive calls continue one sequence.
    return std::uniform_int_distribution<int32_t>(0, ActivitiesContainerMgr::kRandomRange - 1)(engine);
}

}  // namespace

// ---- one gift ---------------------------------------------------------------------------------------------------

ActivitiesContainer::ActivitiesContainer(int32_t mapNumber, int32_t place, std::shared_ptr<const engine::Template> gift)
    : m_iMapIndex(mapNumber - 1), m_iGiftLocationIndex(place), m_template(std::move(gift)) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (!progress || !m_template) return;
    // The callback sits in the decoration's record and may outlive this gift. It holds only a weak
    // handle to m_alive, which expires with the gift, so the raw self pointer is not used after
    // that.
    std::weak_ptr<bool> alive = m_alive;
    ActivitiesContainer* self = this;
    MapObjectsData* record =
        progress->GetEmptyGiftRectTransform(m_iMapIndex, m_iGiftLocationIndex, [alive, self](engine::Transform* rtf) {
            if (alive.lock()) self->Show(rtf);
        });
    m_mapObjectsData = progress->shareRecord(record);
    // Without a free decoration m_bSuccess stays false, and the manager drops the container.
    if (!record) return;
    m_bSuccess = true;
    // Map 3 (index 2) with place 2 gives 2 + 2 * 5 = 12, named gift00012. It must be set before
    // make, which builds the name from it.
    m_iActivityIndex = m_iGiftLocationIndex + m_iMapIndex * kPlacesPerMap;
    make();
    SectorController* wheel = SectorController::_Instance();
    // A gift is hung at once only if its page is current, the lobby map is the scene on show and
    // the wheel stands still; a missing wheel counts as standing still.
    const bool onScreen = m_iMapIndex == progress->iCurrentMap() &&
                          ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOBBYMAP &&
                          !(wheel && wheel->IsRolling());
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    engine::Transform* decoration = onScreen && mounter ? mounter->GetRTFByMapObjectData(m_iMapIndex, record) : nullptr;
    // Off screen the gift waits in the buffer; either way it moves onto the decoration when that is mounted.
    if (decoration)
        Show(decoration);
    else if (engine::Transform* buffer = progress->rtfGiftBuffer(); buffer && m_goFestiveActivities)
        m_goFestiveActivities->setParent(&buffer->object(), false);
}

ActivitiesContainer::~ActivitiesContainer() {
    DestroyGift();
}

std::string ActivitiesContainer::giftName() const {
    return fmt::format("gift{:05d}", m_iActivityIndex);
}

void ActivitiesContainer::make() {
    engine::World* world = engine::World::current();
    MapInfoMgr* progress = MapInfoMgr::Instance();
    engine::Transform* buffer = progress ? progress->rtfGiftBuffer() : nullptr;
    if (!world || !m_template) return;
    engine::Object& made = world->instantiate(*m_template, buffer ? &buffer->object() : nullptr);
    // Stays hidden until Show hangs it on a decoration.
    made.setActive(false);
    made.setName(giftName());
    m_goFestiveActivities = &made;
    m_rtfFestiveActivities = &made.transform();
}

void ActivitiesContainer::Show(engine::Transform* rtf) {
    if (!rtf) return;
    // A gift that went down with its decoration (the map is made anew after each game) is made again.
    if (!m_rtfFestiveActivities && m_bSuccess) make();
    if (!m_rtfFestiveActivities) return;
    engine::Object& gift = m_rtfFestiveActivities->object();
    gift.setParent(&rtf->object(), false);
    gift.setActive(true);
    // Clears whatever offset, scale or turn the gift had, so that it sits exactly on its new
    // parent.
    m_rtfFestiveActivities->setAnchoredPosition({0.0f, 0.0f});
    m_rtfFestiveActivities->setLocalPosition(glm::vec3(0.0f));
    m_rtfFestiveActivities->setLocalScale(glm::vec3(1.0f));
    m_rtfFestiveActivities->setLocalEulerAngles(glm::vec3(0.0f));
}

void ActivitiesContainer::Clear() {
    m_iMapIndex = -1;
    m_iActivityIndex = -1;
    m_iGiftLocationIndex = -1;
    m_mapObjectsData.reset();
}

// Can be called twice, as when a prize is finished and the destructor follows: the handles are
// empty by then. Dropping m_bSuccess also keeps a later Show from making the gift again.
void ActivitiesContainer::DestroyGift() {
    if (auto record = m_mapObjectsData.lock()) record->m_delegateShowGift = nullptr;
    m_mapObjectsData.reset();
    if (m_goFestiveActivities)
        if (engine::World* world = engine::World::current()) world->destroy(*m_goFestiveActivities);
    m_goFestiveActivities = {};
    m_rtfFestiveActivities = {};
    m_bSuccess = false;
}

// ---- the gifts --------------------------------------------------------------------------------------------------

void ActivitiesContainerMgr::describe(engine::Type<ActivitiesContainerMgr>& type) {
    type.field("m_iSize", &ActivitiesContainerMgr::m_iSize);
}

ActivitiesContainerMgr* ActivitiesContainerMgr::Instance() {
    return m_Instance.get();
}

void ActivitiesContainerMgr::setRandomSource(RandomSource source) {
    randomSource() = std::move(source);
}

void ActivitiesContainerMgr::Awake() {
    m_Instance = this;
    hooks().festivalGiftShown.add(base::Callback<int32_t, std::string, std::shared_ptr<const engine::Template>>::member(
        this, &ActivitiesContainerMgr::GenerateOneActivity));
    hooks().festivalGiftClosed.add(
        base::Callback<std::string>::member(this, &ActivitiesContainerMgr::FinishOneActivity));
    hooks().watchFestivalGifts(base::Callback<int32_t, std::string, std::shared_ptr<const engine::Template>>::member(
                                   this, &ActivitiesContainerMgr::GenerateOneActivity),
                               base::Callback<std::string>::member(this, &ActivitiesContainerMgr::FinishOneActivity));
}

void ActivitiesContainerMgr::OnDestroy() {
    // Destroying the containers runs DestroyGift for each, which takes their callbacks out of the
    // decoration records.
    m_dictionaryFestivalActivities.clear();
    // Another manager that has registered itself meanwhile stays the instance.
    if (m_Instance.get() == this) m_Instance = {};
}

void ActivitiesContainerMgr::GenerateOneActivity(int32_t mapNumber, std::string prize,
                                                 std::shared_ptr<const engine::Template> gift) {
    if (!gift) return;
    m_templateFestiveActivities = gift;
    int32_t place = randomPlace();
    // A draw of 737 with size 5 gives place 2; on a page with only 2 decorations the later step
    // turns that into 0. A size of 0 skips this step and leaves the reduction to the page's count.
    if (m_iSize > 0) place %= m_iSize;
    if (m_iSize < 0) place = 0;
    // The page may have fewer decorations than gift places: the place is one of its own, and a page without any
    // takes no gift.
    MapInfoMgr* progress = MapInfoMgr::Instance();
    const int32_t decorations = progress ? progress->GetNumOfDescorations(mapNumber - 1) : 0;
    if (decorations <= 0) return;
    place %= decorations;
    // A repeated announcement keeps the first gift; the prize can be placed anew only after it has
    // been finished.
    if (m_dictionaryFestivalActivities.contains(prize)) return;
    auto container = std::make_unique<ActivitiesContainer>(mapNumber, place, std::move(gift));
    // A container that found no decoration is destroyed here and its prize is not recorded, so a
    // later announcement can try again.
    if (container->IsSuccess()) m_dictionaryFestivalActivities.emplace(prize, std::move(container));
}

void ActivitiesContainerMgr::FinishOneActivity(std::string prize) {
    auto* found = m_dictionaryFestivalActivities.get(prize);
    if (!found) return;
    (*found)->DestroyGift();
    m_dictionaryFestivalActivities.erase(prize);
}

// The pointer is borrowed: it ends when the prize is finished or the manager is destroyed.
const ActivitiesContainer* ActivitiesContainerMgr::find(const std::string& prize) const {
    const auto* found = m_dictionaryFestivalActivities.get(prize);
    return found ? found->get() : nullptr;
}

}  // namespace LobbyMap
