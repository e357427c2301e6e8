// The plate of game 016 as a machine lays it out, made in code for the tests: the four level-doll templates, the
// cell template with its unit and burst, the plate, and over it the line layer and the bonus doll. No pictures.
#pragma once
#include <string>
#include <vector>

#include "testkit/machine/Machine.h"

namespace dolls016 {

using testkit::Node;

inline Node image(const char* name) {
    return Node(name).rect().with("engine::Image");
}

/// A level doll: its halves (80 × 42) and, when asked, a glow of a few frames that plays once.
inline Node levelDoll(const std::string& name, bool glow) {
    Node unit = Node("Unit").rect().children({image("DownBody").size(80, 42), image("UpBody").size(80, 42)});
    if (glow)
        unit.child(
            Node("Doll_Glow")
                .inactive()
                .with("engine::ParticleSystem",
                      {{"m_duration", 0.2}, {"m_looping", false}, {"m_startLifetime", 0.1}, {"m_playOnAwake", false}}));
    return Node(name).rect().with("GameService016::Doll").child(std::move(unit));
}

/// The templates under `at` + "Templates": "Doll0" to "Doll3" and "Cell".
inline Node templates(const std::string& at, bool glow) {
    const std::string t = at + "Templates/";
    return Node("Templates")
        .inactive()
        .children({levelDoll("Doll0", glow), levelDoll("Doll1", glow), levelDoll("Doll2", glow),
                   levelDoll("Doll3", glow),
                   Node("Cell").rect().child(
                       Node("DollUnit")
                           .rect()
                           .with("GameService016::DollUnit",
                                 {{"m_pDoll", testkit::texts({t + "Doll0", t + "Doll1", t + "Doll2", t + "Doll3"})}})
                           .child(image("Boom").inactive().with("GameService016::BoomEffect")))});
}

/// The plate and the layer over it, under `at`.
inline std::vector<Node> plate(const std::string& at) {
    return {Node("Plate").rect().with("GameService016::DollPlate", {{"m_pDoll", at + "Templates/Cell"},
                                                                    {"m_BonusDoll", at + "Over/BonusDoll"},
                                                                    {"m_LineShower", at + "Over/LineShower"},
                                                                    {"m_LineCheck", at + "Over/LineShower"},
                                                                    {"m_LineCheckRule", at + "Over/LineShower"}}),
            Node("Over").rect().children({Node("LineShower")
                                              .rect()
                                              .with("GameService016::LineCheckRule")
                                              .with("GameService016::LineCheck")
                                              .with("GameService016::LineShower"),
                                          Node("BonusDoll").rect().with("GameService016::BonusDoll")})};
}

}  // namespace dolls016
