#include "framework/store/account_info.h"

#include "framework/services/next_frame_call.h"

namespace QLM {

void AccountInfo::LoadMostImportantApp(const std::string& /*accountID*/) {
    auto self = shared_from_this();
    NextFrameCall::Add(NextFrameCall::Callback([self] {
        if (self->result) self->result(std::nullopt);
    }));
}

}  // namespace QLM
