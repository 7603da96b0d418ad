#pragma once
// The start of localization, run once per launch after the first scene has loaded: the
// language-independent clips, then the detected language.
namespace QLM {

class InitLocalization {
public:
    static constexpr const char* kHookName = "InitLocalization.Init";
    static void Init();
};

}  // namespace QLM
