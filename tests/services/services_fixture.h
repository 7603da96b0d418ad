#pragma once
// A framework fixture (the plain one unless another is given) with the services registered (ads,
// analytics, notifications) and reset before and after each test.
#include "framework/framework_fixture.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytics_module.h"
#include "services/notifications/notifications_module.h"

namespace QLM::testing {

template <class Base = FrameworkTest>
class ServicesTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Reset();
        RegisterAdsModule();
        RegisterAnalyticsModule();
        RegisterNotificationsModule();
    }
    void TearDown() override {
        Base::TearDown();
        Reset();
    }

private:
    static void Reset() {
        ResetAdsModule();
        ResetAnalyticsModule();
        ResetNotificationsModule();
    }
};

}  // namespace QLM::testing
