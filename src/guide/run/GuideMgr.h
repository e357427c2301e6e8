#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/DialogEnums.h"

namespace Guide {

class PromptDB;
struct TeachingCourse;
class GuiderObject;

/// Decides whether the novice guide runs, has its bundle loaded once the lobby is ready, chooses the lesson and
/// course to run, waits until the dialog manager reports each lesson's scene, hands each course to the overlay,
/// moves on when a course ends, jumps to a progress value on request, saves the progress on the server and ends the
/// guide. Lives on the root of the guide's bundle, kept across scene loads.
///
/// Progress value: 100 × lesson + 10 × course + focus object; 500 is the finished guide and 1 a player who has not
/// begun. A resume starts at the saved value minus 100, so a value saved for lesson index L carries L + 1.
class GuideMgr : public engine::Component {
public:
    enum class eGuideBehavior { NONE = 0, WAIT_FOR_THE_SAME_SCENE = 1, START_LESSION = 2 };
    static constexpr int32_t MaxLevel = 1;
    static constexpr int32_t PlayInGame = 300;
    static constexpr int32_t EndGameGuide = 500;
    static constexpr const char* kRootName = "preguidercanvas";

    static void describe(engine::Type<GuideMgr>& type);
    static GuideMgr* _Instance();
    static int32_t _iLessionIndex() { return s_iLessionIndex; }
    static int32_t _iStageIndex() { return s_iStageIndex; }

    /// Asked by the lobby once it is ready: true while the guide's bundle loads.
    static bool checkGuideTeaching();
    /// The lobby's reply: places the created guide and starts it at the player's saved progress.
    static void onGuideLoaded(engine::Object* root);
    static bool IsPlayingGame(int32_t lessonDigit);
    static void SaveGuideLevel(int32_t lesson, int32_t course, int32_t focus);
    static void doDestroy();

    void StartGuiderLession(int32_t value);
    void BackToLession(int32_t value);
    void DoNextStep(int32_t n);
    void JumpToAssignedStep(int32_t course, int32_t focus);

    PromptDB* _PromptDB() const { return m_PromptDB; }
    TeachingCourse* currentCourse() const { return m_TeachingCourse; }
    bool inGameRoomLine() const { return m_bGameRoomLine; }
    eGuideBehavior behavior() const { return m_eGuideBehavior; }

    std::vector<engine::AssetRef<PromptDB>> m_AllGuideLessions;
    std::vector<engine::AssetRef<PromptDB>> m_JumpToGameRoom;
    std::vector<ui::EExcutedScene> m_eExcutedScene;
    engine::Ref<GuiderObject> m_GuiderObject;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const std::vector<engine::AssetRef<PromptDB>>& line() const {
        return m_bGameRoomLine ? m_JumpToGameRoom : m_AllGuideLessions;
    }
    int32_t lineLength() const { return static_cast<int32_t>(line().size()); }
    ui::EExcutedScene sceneOf(int32_t lesson) const;
    void SetupLessionData();
    void GoToLesson(int32_t lesson, int32_t course, int32_t focus);
    void StartCourse(int32_t course, int32_t step, int32_t focus);
    void DoNextCourse();
    void FinishAllCourses();
    void startLesson();

    PromptDB* m_PromptDB = nullptr;
    TeachingCourse* m_TeachingCourse = nullptr;
    bool m_bGameRoomLine = false;
    int32_t m_iAssignLessionIndex = 0;
    int32_t m_iAssignStepIndex = 0;
    int32_t m_iAssignFocusObjectIndex = 0;
    bool m_bCommandJumpStep = false;
    eGuideBehavior m_eGuideBehavior = eGuideBehavior::NONE;
    bool m_bFinished = false;

    static inline int32_t s_iLessionIndex = 0;
    static inline int32_t s_iStageIndex = 0;
    static inline engine::Ref<GuideMgr> s_instance;
};

}  // namespace Guide
