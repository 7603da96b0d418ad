#pragma once
// The names of analytics events; an event is sent by its member's name. Only StartApplication and
// LogScreen are sent by the game.
#include "engine/data/enum_info.h"

namespace QLM {

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::AnalyticsEvents> {
    using E = QLM::AnalyticsEvents;
    static constexpr EnumEntry<E> entries[] = {
        {E::StartApplication, "StartApplication"}, {E::CloseApplication, "CloseApplication"},
        {E::LogScreen, "LogScreen"},               {E::Promo, "Promo"},
        {E::VersionApplication, "VersionApplication"}, {E::Custom, "Custom"},
        {E::LevelComplete, "LevelComplete"},       {E::DownloadFromServer, "DownloadFromServer"},
        {E::Notification, "Notification"},
    };
};
