// The lobby's events of main message 214: the festival's banner, map gift and gift game; the free-spin event; the
// machine trial.
#include "app/EventWiring.h"

#include "activities/festival/CFestivalActivitesDataMgr.h"
#include "activities/freespin/CLobbyFreeSpinMgr.h"
#include "activities/trial/GameExperience.h"
#include "core/registry/LoginResets.h"
#include "flow/Hooks.h"
#include "lobby/Hooks.h"
#include "lobbymap/Hooks.h"
#include "ui/Hooks.h"

namespace app {

// A handler that needs a manager fetches it when it runs and captures nothing, so connecting
// fetches no manager, and no handler keeps a reference to one that a login reset has since
// destroyed. The handlers given to add return nothing; the two given to connect answer their
// caller with a value.
void connectEvents() {
    using activities::CFestivalActivitesDataMgr;
    using Lobby::FreeSpin::CLobbyFreeSpinMgr;
    using Lobby::GameExperience::GameExperienceMgr;
    flow::Hooks& main = flow::hooks();
    // The reader is passed on by reference, so the manager reads from the caller's own byte array
    // and not from a copy.
    main.revActivitesDataAndOpenBanner.add(
        [](base::ByteArray& reader) { CFestivalActivitesDataMgr::_instance().revActivitesDataAndOpenBanner(reader); });
    main.revGetPrizeData.add(
        [](base::ByteArray& reader) { CFestivalActivitesDataMgr::_instance().revGetPrizeData(reader); });
    // The toolbar opens the banner and the gift game; the map's gift holder places and withdraws the gifts.
    Lobby::hooks().watchFestivalBanner.add(
        [](base::Callback<> open) { CFestivalActivitesDataMgr::_instance().addDelegateActiviteBanner(open); });
    Lobby::hooks().watchFestivalPrize.add([](base::Callback<> open) {
        CFestivalActivitesDataMgr::_instance().AddDelegateValentineDay_RevPrizeEnd(open);
    });
    // One hook hands over both callbacks, the one that shows a gift button and the one that closes
    // it. They arrive by value, so each can be moved on into the model.
    LobbyMap::hooks().watchFestivalGifts.add(
        [](CFestivalActivitesDataMgr::ButtonShow show, CFestivalActivitesDataMgr::ButtonClose close) {
            CFestivalActivitesDataMgr& model = CFestivalActivitesDataMgr::_instance();
            model.addDelegateActiviteButtonShow(std::move(show));
            model.addDelegateCloseActiviteButton(std::move(close));
        });
    ui::hooks().festivalEventIndex.connect([] { return CFestivalActivitesDataMgr::_getEventIndex(); });
    // The exists() test has to stay first: when it is false, the && stops there and _instance() is
    // not called, so merely asking about a pending banner does not fetch the model. Without a
    // model the answer is false.
    ui::hooks().festivalBannerPending.connect([] {
        return CFestivalActivitesDataMgr::exists() && CFestivalActivitesDataMgr::_instance().getNotUseBannerData();
    });

    main.revFreeSpinData214_30.add(
        [](base::ByteArray& reader) { CLobbyFreeSpinMgr::_instaince().revFreeSpinData214_30(reader); });
    main.revFreeSpinData214_31.add(
        [](base::ByteArray& reader) { CLobbyFreeSpinMgr::_instaince().revFreeSpinData214_31(reader); });
    main.revFreeSpinData214_32.add(
        [](base::ByteArray& reader) { CLobbyFreeSpinMgr::_instaince().revFreeSpinData214_32(reader); });
    main.revEnterFreeSpin214_33.add(
        [](base::ByteArray& reader) { CLobbyFreeSpinMgr::_instaince().revEnterFreeSpin214_33(reader); });
    main.revGameExperienceData214_11.add(
        [](base::ByteArray& reader) { GameExperienceMgr::_instaince().revGameExperienceData214_11(reader); });
    main.revGameExperienceData214_12.add(
        [](base::ByteArray& reader) { GameExperienceMgr::_instaince().revGameExperienceData214_12(reader); });

    // Each reset is filed under its own LoginReset key and calls the static doDestroy, so it needs
    // no instance in hand.
    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::CFestivalActivitesDataMgr, [] { CFestivalActivitesDataMgr::doDestroy(); });
    resets.set(core::LoginReset::CLobbyFreeSpinMgr, [] { CLobbyFreeSpinMgr::doDestroy(); });
    resets.set(core::LoginReset::GameExperienceMgr, [] { GameExperienceMgr::doDestroy(); });
}

}  // namespace app
