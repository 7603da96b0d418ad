#pragma once
// Marker types of the authoring tools. Neither holds data or does anything in the game.
namespace QLM {

namespace Linker {
// The marker field of the game-side component names.
struct LinkerWarning {};
}  // namespace Linker

// Marks a field for the asset-bundle tools.
struct BundleIndexAttribute {};

}  // namespace QLM
