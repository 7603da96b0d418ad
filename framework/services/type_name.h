#pragma once
// The full name of a framework type as its messages show it: "QLM." and the type's own name.
#include <string>
#include <typeinfo>

#include "engine/core/exception.h"

namespace QLM {

template <class T>
std::string TypeName() {
    return "QLM." + engine::ShortTypeName(typeid(T));
}

}  // namespace QLM
