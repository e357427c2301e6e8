/*
 * Registers the guide's four enumerations and then its classes with the engine, each under a
 * string name that begins with "Guide::". All of it happens in one function that keeps no state of
 * its own. The enumerations are the ones the lesson records of PromptDB.h use as field types, and
 * those records list their fields in their own describe functions. The classes are the lesson
 * asset PromptDB and the types that the guide/run headers supply.
 */
#include "guide/GuideTypes.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideMgr.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/GuiderObject.h"

namespace Guide {

// The registered names are string literals written apart from the C++ identifiers, so renaming a
// class or an enumerator in its header leaves the name here as it was until both are changed.
void registerGuideTypes() {
    using P = EPromptType;
    using L = EListenEventType;
    // The type of StepFields::m_eObjectType, which both a PromptData and a TeachingObjects step
    // inherit; a step starts out as SCENE.
    engine::registerEnum<EObjectType>("Guide::EObjectType",
                                      {{"SCENE", EObjectType::SCENE}, {"DIALOG", EObjectType::DIALOG}});
    // Tells how a FocusObjectInScene is named. Courses of both forms hold lists of these records.
    engine::registerEnum<EObjectNameType>("Guide::EObjectNameType", {{"SCENEOBJECT", EObjectNameType::SCENEOBJECT},
                                                                     {"COMPONENT", EObjectNameType::COMPONENT}});
    // Covers the values 0 to 9 of EPromptType in their order. The compiler does not tie this list
    // to the enum, so an enumerator added in PromptDB.h also needs its pair here.
    engine::registerEnum<EPromptType>("Guide::EPromptType",
                                      {{"SHOW_MESSAGE", P::SHOW_MESSAGE},
                                       {"EXECUTE_FUNCTION", P::EXECUTE_FUNCTION},
                                       {"AUTO_EXECUTE", P::AUTO_EXECUTE},
                                       {"LISTEN_EVENT", P::LISTEN_EVENT},
                                       {"EXECUTE_FUNCTION_AND_FINGER_POINT", P::EXECUTE_FUNCTION_AND_FINGER_POINT},
                                       {"HIDE_IDOL", P::HIDE_IDOL},
                                       {"LONG_PRESS_AUTO_SPIN", P::LONG_PRESS_AUTO_SPIN},
                                       {"DIRECTLY_ENTER_FIRST_LEVEL_GAME", P::DIRECTLY_ENTER_FIRST_LEVEL_GAME},
                                       {"ENTER_GAME", P::ENTER_GAME},
                                       {"NoteBanner", P::NoteBanner}});
    // Covers the values 0 to 27 of EListenEventType in order. Each string repeats its enumerator
    // letter for letter, mixed case and unusual spellings included (COVER_All_SCREEN,
    // THRID_PARTY_LOGIN), so a changed spelling on one side makes the two names differ.
    engine::registerEnum<EListenEventType>("Guide::EListenEventType",
                                           {{"NONE", L::NONE},
                                            {"BUTTON_INTERACTABLE", L::BUTTON_INTERACTABLE},
                                            {"SCALE_SIZE", L::SCALE_SIZE},
                                            {"NOT_PERCENT100_JUMP_STEP", L::NOT_PERCENT100_JUMP_STEP},
                                            {"CHECK_POSITION", L::CHECK_POSITION},
                                            {"WAIT_FOR_DESTROY", L::WAIT_FOR_DESTROY},
                                            {"STOP_ROTATING", L::STOP_ROTATING},
                                            {"CHECK_STRING", L::CHECK_STRING},
                                            {"CHECK_DIALOG_MGR_EMPTY", L::CHECK_DIALOG_MGR_EMPTY},
                                            {"CHECK_DIALOG_MGR_NOT_EMPTY", L::CHECK_DIALOG_MGR_NOT_EMPTY},
                                            {"SAVE_PROGRESS", L::SAVE_PROGRESS},
                                            {"NOT_SATISFIED_JUMP_STEP", L::NOT_SATISFIED_JUMP_STEP},
                                            {"LOGO_BACK_HOME", L::LOGO_BACK_HOME},
                                            {"PASS_GAME_ONE", L::PASS_GAME_ONE},
                                            {"THRID_PARTY_LOGIN", L::THRID_PARTY_LOGIN},
                                            {"CHECK_INIT_MONEY", L::CHECK_INIT_MONEY},
                                            {"GOBACK_LESSION", L::GOBACK_LESSION},
                                            {"WAIT_FOR_SECOND", L::WAIT_FOR_SECOND},
                                            {"WAIT_FOR_100_PERCENT", L::WAIT_FOR_100_PERCENT},
                                            {"WAIT_REWARD_MESSAGE_FOR_SECOND", L::WAIT_REWARD_MESSAGE_FOR_SECOND},
                                            {"CHECK_HAVE_NEW_LEVEL_AINIMATION", L::CHECK_HAVE_NEW_LEVEL_AINIMATION},
                                            {"COVER_All_SCREEN", L::COVER_All_SCREEN},
                                            {"OBJECT_BE_SHUT_DOWN", L::OBJECT_BE_SHUT_DOWN},
                                            {"Close_WheelGame", L::Close_WheelGame},
                                            {"GetSceneObjName", L::GetSceneObjName},
                                            {"SerachCanvasCloseOverringSorting", L::SerachCanvasCloseOverringSorting},
                                            {"WaitGameOneSpinEnd", L::WaitGameOneSpinEnd},
                                            {"AUTO_SPIN_JUMP_STEP", L::AUTO_SPIN_JUMP_STEP}});
    // The root of the lesson data: its two lists lead to every other lesson record, from GuideData
    // and TeachingCourse down to the single prompts.
    engine::registerType<PromptDB>("Guide::PromptDB");
    // From here on come the types that run a lesson, declared in the guide/run headers included
    // above.
    engine::registerType<GuideMgr>("Guide::GuideMgr");
    engine::registerType<GuiderObject>("Guide::GuiderObject");
    engine::registerType<MaskClick>("Guide::MaskClick");
    engine::registerType<GuideProcess>("Guide::GuideProcess");
    engine::registerType<FocusObjectPrompt>("Guide::FocusObjectPrompt");
    engine::registerType<MsgEvaSay>("Guide::MsgEvaSay");
    engine::registerType<NoteBannerMgr>("Guide::NoteBannerMgr");
    engine::registerType<PromptPointer>("Guide::PromptPointer");
}

}  // namespace Guide
