/*
 * Holds the library name and the item names used as lookup keys with CPublicUseResource. They are
 * plain strings matched at run time, so a misspelt one still compiles and shows up only as a
 * failed lookup.
 */
#pragma once
#include <string_view>

namespace ui {

/// Names in the shared interface resources.
struct CPublicUseResourceConst {
    static constexpr std::string_view CLASS_NAME = "UITOOL_BAR";
    // A two-character string, not a number: the leading zero is part of the key.
    static constexpr std::string_view MISSION_ICON = "00";
    static constexpr std::string_view DEFAULT_HEAD_ICON = "icon_friend";
    static constexpr std::string_view BLACK_MASK = "blackMask";
    // The common interface sounds.
    static constexpr std::string_view AUDIO_CLICK_BUTTON = "Clickbutton";
    static constexpr std::string_view AUDIO_CLICK_FUNCTION = "Clickfunction";
    static constexpr std::string_view AUDIO_CLOSE_BUTTON = "Closebutton";
    static constexpr std::string_view AUDIO_CLICK_PAG = "Clickpag";
    static constexpr std::string_view AUDIO_CLICK_LEVEL = "Clicklevel";
    static constexpr std::string_view AUDIO_FLY_MAP = "Flymap";
    static constexpr std::string_view AUDIO_GET_COIN = "Getcoin";
    static constexpr std::string_view AUDIO_GET_DIAMOND = "Getdiamond";
};

}  // namespace ui
