/*
 * Waits for a course's scene objects or dialog to appear, then times the overlay's lift and hands
 * the step to the lesson process. Update handles one state per call: SEARCHING and SEARCH_RESULT
 * alternate until enough objects are found, then record, move and frame follow with a wait after
 * each, and START_WORKING ends the run. Other code steers it by setting the state, which takes
 * effect at the next Update. The found objects go into the overlay's list, whose slots follow the
 * order of finding.
 */
#include "guide/run/SearchFcousObject.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/CatchFoucsObject.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/GuiderObject.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/IDialog.h"

namespace Guide {

namespace {

// The parameter is unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

// Created on demand. After doDestroy the next call makes a fresh object without the handler from
// Init, and references taken earlier are dangling.
SearchFcousObject& SearchFcousObject::_Instance() {
    if (!s_instance) s_instance = std::make_unique<SearchFcousObject>();
    return *s_instance;
}

void SearchFcousObject::Init() {
    m_delegateInitCatchObject = [] { CatchFoucsObject::_Instance().CatchTargetFoucsObject(); };
}

void SearchFcousObject::GetFocusObject(int32_t step, int32_t focus, eSEARCH_STEP state) {
    m_iSearch_Step = step;
    m_iSearch_FocusObject = focus;
    m_eSearchStep = state;
}

// Chooses how to go on after the search: to the lift stages, or straight to START_WORKING when the
// course lists no scene objects. In that case the overlay's list and records are emptied, so a
// later put-back moves nothing.
void SearchFcousObject::InitFocusObject(int32_t step, int32_t focus) {
    m_iSearch_Step = step;
    m_iSearch_FocusObject = focus;
    m_eSearchStep = eSEARCH_STEP::RECORD_AND_TRANSFORM;
    if (m_TeachingCourse && m_TeachingCourse->m_listFocusObjectInScene.empty()) {
        if (GuiderObject* overlay = GuiderObject::_Instance()) {
            overlay->_FocusObject().clear();
            overlay->ClearRecords();
        }
        m_eSearchStep = eSEARCH_STEP::START_WORKING;
    }
}

void SearchFcousObject::wait(eSEARCH_STEP next) {
    fTime = 0;
    m_fWaittingTime = kStageSeconds;
    m_eSearchStep = eSEARCH_STEP::WAIT_FOR_0_5S;
    m_eNextSearchStep = next;
}

void SearchFcousObject::SetupSceneObject() {
    // Everything is cleared before the checks, so an index outside the list leaves no data and an
    // empty name, which SearchOnce does not count as found.
    m_CurrentSearchingObject = {};
    m_goCombineObject = {};
    m_CurrentSearchedObjectData = nullptr;
    m_strSearchObjectName.clear();
    if (!m_TeachingCourse) return;
    auto& objects = m_TeachingCourse->m_listFocusObjectInScene;
    if (m_iSearchObjectIndex < 0 || m_iSearchObjectIndex >= int32_t(objects.size())) return;
    // Points into the course's vector, which must therefore not grow or shrink while a search
    // runs.
    m_CurrentSearchedObjectData = &objects[size_t(m_iSearchObjectIndex)];
    m_strSearchObjectName = m_CurrentSearchedObjectData->m_Name;
}

// Needs a course; SEARCH_INIT checks for one before calling. A step outside the course's range
// counts as a scene step without a time limit.
void SearchFcousObject::StartSearch(int32_t step) {
    for (FocusObjectInScene& object : m_TeachingCourse->m_listFocusObjectInScene) object.m_bFound = false;
    m_iNumOfHadFoundFocusObject = 0;
    m_iSearchObjectIndex = 0;
    SetupSceneObject();
    m_eSearchStep = eSEARCH_STEP::SEARCHING;
    TeachingObjects* teaching = step >= 0 && step < m_TeachingCourse->GetNumOfMax()
                                    ? &m_TeachingCourse->m_listTeachingObjects[size_t(step)]
                                    : nullptr;
    m_bSceneObject = !teaching || teaching->m_eObjectType == EObjectType::SCENE;
    // A limit of zero or less means that the search waits for as long as it takes.
    m_bLimitedFoundTime = teaching && teaching->m_fLimitedFoundTime > 0;
    m_fLimitedFoundTime = m_bLimitedFoundTime ? teaching->m_fLimitedFoundTime : 0;
    m_fCurrentLimitedTime = 0;
}

bool SearchFcousObject::SearchOnce(float deltaTime) {
    engine::Object* found = nullptr;
    bool counted = false;
    if (m_bSceneObject) {
        if (m_CurrentSearchedObjectData &&
            m_CurrentSearchedObjectData->m_eObjectNameType == EObjectNameType::SCENEOBJECT &&
            !m_strSearchObjectName.empty()) {
            if (engine::World* world = engine::World::current()) found = world->find(m_strSearchObjectName);
        }
        // An object that is found but not active itself does not count, and the search tries again
        // at the next Update.
        counted = found && found->activeSelf();
        if (counted && found->getComponent<LobbyMap::LevelBtn>()) {
            if (LobbyMap::MountObjectMgr* mount = LobbyMap::MountObjectMgr::Instance()) mount->LogoBack(0);
        }
    } else {
        // Dialog steps look at the current dialog alone, and once it is open. The name may be any
        // part of the template name in any case: "shop" matches "BigShopDialog".
        const ui::DialogPtr current = ui::DialogMgr::_dlgCurrent();
        if (current && current->_bOpened() && !m_strSearchObjectName.empty() &&
            lower(current->_sBundleTemplateName()).find(lower(m_strSearchObjectName)) != std::string::npos) {
            found = current->_goDialog().get();
            counted = found != nullptr;
        }
    }
    m_CurrentSearchingObject = found;
    if (!counted) {
        if (m_bLimitedFoundTime) {
            // The time is shared by all objects of the step, as it is reset in StartSearch and not
            // at a find. With a limit of 3 s, a first object that took 2 s leaves 1 s for the
            // second.
            m_fCurrentLimitedTime += deltaTime;
            if (m_fCurrentLimitedTime >= m_fLimitedFoundTime) {
                // Set before the callback, which may start another course and with it a new state
                // that must not be overwritten. The limit fields can be reset afterwards, since
                // StartSearch sets them anew in a later Update.
                m_eSearchStep = eSEARCH_STEP::NONE;
                if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->m_delegateMoveToNextStep)
                    overlay->m_delegateMoveToNextStep(1);
                m_bLimitedFoundTime = false;
                m_fCurrentLimitedTime = 0;
            }
        }
        return false;
    }
    // Kept just for courses that list several objects. Each find replaces it, so StartWork
    // receives the last one found.
    if (m_TeachingCourse->m_listFocusObjectInScene.size() > 1) m_goCombineObject = found;
    if (m_CurrentSearchedObjectData) m_CurrentSearchedObjectData->m_bFound = true;
    ++m_iNumOfHadFoundFocusObject;
    return true;
}

void SearchFcousObject::Update(float deltaTime) {
    GuiderObject* overlay = GuiderObject::_Instance();
    switch (m_eSearchStep) {
        case eSEARCH_STEP::NONE:
        case eSEARCH_STEP::INIT_INTERACTABLE:
            break;
        case eSEARCH_STEP::SEARCH_INIT: {
            if (!m_TeachingCourse) {
                m_eSearchStep = eSEARCH_STEP::NONE;
                break;
            }
            m_iNumOfHadFoundFocusObject = 0;
            m_iSearchObjectIndex = 0;
            m_iNumOfSearchObject = m_TeachingCourse->m_iSatisfiedNumberOfFocusObjects;
            if (overlay) {
                // A new lift: what the previous one recorded is no longer this list's to put back.
                overlay->_FocusObject().assign(size_t(std::max(0, m_iNumOfSearchObject)), {});
                overlay->ClearRecords();
            }
            if (m_iNumOfSearchObject <= 0) {
                m_eSearchStep = eSEARCH_STEP::NONE;
                InitFocusObject(m_iSearch_Step, m_iSearch_FocusObject);
                break;
            }
            StartSearch(m_iSearch_Step);
            break;
        }
        case eSEARCH_STEP::SEARCHING:
            if (SearchOnce(deltaTime)) {
                if (overlay) {
                    auto& lifted = overlay->_FocusObject();
                    // SearchOnce has already counted this find, so the first one, with a count of
                    // 1, goes to slot 0.
                    const size_t at = size_t(std::max(0, m_iNumOfHadFoundFocusObject - 1));
                    if (at < lifted.size()) lifted[at] = m_CurrentSearchingObject;
                }
                m_eSearchStep = eSEARCH_STEP::SEARCH_RESULT;
            }
            break;
        case eSEARCH_STEP::SEARCH_RESULT:
            ++m_iSearchObjectIndex;
            // Objects are awaited in list order, the next one after the previous is found. With
            // three listed and two required, the search ends after the second and the third is not
            // looked for.
            if (m_iNumOfHadFoundFocusObject < m_iNumOfSearchObject) {
                // SetupSceneObject empties the combine object, so it is saved across the call.
                const engine::Ref<engine::Object> combined = m_goCombineObject;
                SetupSceneObject();
                m_goCombineObject = combined;
                m_eSearchStep = eSEARCH_STEP::SEARCHING;
            } else {
                m_eSearchStep = eSEARCH_STEP::NONE;
                InitFocusObject(m_iSearch_Step, m_iSearch_FocusObject);
            }
            break;
        case eSEARCH_STEP::START_WORKING:
            // Cleared first, so that a state set during StartWork remains in force.
            m_eSearchStep = eSEARCH_STEP::NONE;
            if (GuideProcess* process = GuideProcess::_Instance())
                process->StartWork(m_TeachingCourse, m_iSearch_Step, m_iSearch_FocusObject, m_goCombineObject.get());
            break;
        case eSEARCH_STEP::RECORD_AND_TRANSFORM:
            // Parents, positions and sibling indexes have to be read before the next stage changes
            // them.
            if (overlay) overlay->RecordAndTransformFocusObjects();
            wait(eSEARCH_STEP::MOVE_FOCUS_OBJECT_TO_GUIDE);
            break;
        case eSEARCH_STEP::MOVE_FOCUS_OBJECT_TO_GUIDE:
            if (overlay) overlay->MoveFocusObjectToGuide();
            wait(eSEARCH_STEP::MOVE_MASK_TO_FOCUS_OBJECT);
            break;
        case eSEARCH_STEP::MOVE_MASK_TO_FOCUS_OBJECT:
            if (overlay) overlay->MoveMaskToFocusObject();
            wait(eSEARCH_STEP::START_WORKING);
            break;
        case eSEARCH_STEP::WAIT_FOR_0_5S:
            fTime += deltaTime;
            // With frames of 0.02 s the sum passes 0.05 at the third one, 0.06, and the next stage
            // runs in the Update after that.
            if (fTime > m_fWaittingTime) {
                fTime = 0;
                m_eSearchStep = m_eNextSearchStep;
            }
            break;
        case eSEARCH_STEP::INTERACTABLE:
            // The state is not left here, so the handler runs again at each Update until something
            // sets another state.
            if (m_delegateInitCatchObject) m_delegateInitCatchObject();
            break;
        case eSEARCH_STEP::NEXT_FOCUSOBJECT:
            // Cleared before MoveOn for the same reason as in START_WORKING: what that call sets
            // must last.
            m_eSearchStep = eSEARCH_STEP::NONE;
            if (FocusObjectPrompt* prompt = FocusObjectPrompt::_Instance()) prompt->MoveOn();
            break;
    }
}

}  // namespace Guide
