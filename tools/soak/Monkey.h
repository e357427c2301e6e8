#pragma once
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {
class Journey;
}
namespace engine {
class Object;
}

namespace soak {

/// A random player: presses, holds and drags whatever is on screen, taps anywhere and presses the back key, through
/// the same input and hit-testing as a finger. Each call runs whole frames of the journey.
class Monkey {
public:
    Monkey(app::Journey& game, std::mt19937_64& random) : m_game(game), m_random(random) {}

    /// One random action at any moment, then a random pause; what it did, for the log.
    std::string act();
    /// One step a player takes to get back to the lobby or the login screen: a closing or confirming button when
    /// there is one, else the back key or a tap, then a pause.
    std::string headHome();
    /// What the player is after for a while: `act` often presses one of the controls that `press` picks from
    /// those on screen (or adds), else drags the first draggable that `drag` gives a distance for.
    struct Wish {
        std::function<std::vector<engine::Object*>(const std::vector<engine::Object*>& pressables)> press;
        std::function<std::optional<glm::vec2>(const engine::Object&)> drag;
    };
    void wish(Wish wish) { m_wish = std::move(wish); }

private:
    std::string actOnWish();
    std::vector<engine::Object*> pressables() const;
    std::vector<engine::Object*> draggables() const;
    /// What takes a click without being a control (a scratch card's covers), on screen and not covered.
    std::vector<engine::Object*> clickables() const;
    std::string press(engine::Object& target, int heldFrames);
    std::string tap(glm::vec2 point, int heldFrames);
    std::string drag(glm::vec2 from, glm::vec2 by);
    std::string back();
    void pause(int frames);
    template <class T>
    T& pick(std::vector<T>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(m_random)];
    }

    app::Journey& m_game;
    std::mt19937_64& m_random;
    Wish m_wish;
};

}  // namespace soak
