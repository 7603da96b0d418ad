#pragma once
// A framework fixture (the plain one unless another is given) with the ads layer registered and
// reset before and after each test.
#include "framework/framework_fixture.h"
#include "services/ads/ads_module.h"

namespace QLM::testing {

template <class Base = FrameworkTest>
class ServicesTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ResetAdsModule();
        RegisterAdsModule();
    }
    void TearDown() override {
        Base::TearDown();
        ResetAdsModule();
    }
};

}  // namespace QLM::testing
