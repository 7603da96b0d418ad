#pragma once
// The store module: version check, network wait, offline plug, store records and external links.
namespace QLM {

// Registers the module's component types and the version check's start-up hook; once.
void RegisterStoreModule();

}  // namespace QLM
