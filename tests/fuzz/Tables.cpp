// The data tables and the system-message library, read from whatever text the asset host or the package gives.
#include <string_view>

#include "FuzzTarget.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CAchievement.h"
#include "core/tables/CDailyChallengeRead.h"
#include "core/tables/CGameMachine.h"
#include "core/tables/CItemSetting.h"
#include "core/tables/CLoadingPoint.h"
#include "core/tables/CMachineModeList.h"
#include "core/tables/CMapMission.h"
#include "core/tables/CMapStageSet.h"
#include "core/tables/CPatchQuestionList.h"
#include "core/tables/CPlayerIconList.h"
#include "core/tables/CReadGameSetting.h"
#include "core/tables/CSocialGiftList.h"
#include "core/tables/CVipLv.h"
#include "core/tables/CVipMachineList.h"

MARLOWEN_FUZZ_TARGET(tables) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    (void)ReadFile::CGameMachine(text);
    (void)ReadFile::CMachineModeList(text);
    (void)ReadFile::CVipMachineList(text);
    (void)ReadFile::CMapMission(text);
    (void)ReadFile::CAchievement(text);
    (void)ReadFile::CMapStageSet(text);
    (void)ReadFile::CDailyChallengeRead(text);
    (void)ReadFile::CSocialGiftList(text);
    (void)ReadFile::CPatchQuestionList(text);
    (void)ReadFile::CPlayerIconList(text);
    (void)ReadFile::CVipLv(text);
    (void)ReadFile::CReadGameSetting(text);
    // The item settings hand their rows on: the loading tips take theirs, and a few tips are drawn.
    auto& items = ReadFile::CItemSetting::_Instance();
    items.setData(text);
    items.sendDataToService("loading_point");
    items.sendDataToService("banner");
    for (int tip = 0; tip < 3; ++tip) (void)ReadFile::CLoadingPoint::_Instance().getNextId();
    ReadFile::CItemSetting::reset();
    ReadFile::CLoadingPoint::reset();
    core::CMessageLibrary::ClearLibrary();
    core::CMessageLibrary::getInstance().SetLibraryTranslation(text);
    for (int code : {0, 1, 2003, 2008}) (void)core::CMessageLibrary::GetSystemMsg(code, "1,000", true);
}
