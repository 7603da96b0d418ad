#pragma once
// The resource loaders of the drawing model:
//   Resources::Load<Texture2D>("p")    "p.png" (or a placeholder sized by "p.sprite.json")
//   Resources::Load<SpriteAtlas>("p")  "p.atlas.json"
//   Resources::Load<Sprite>("p#name")  the sprite "name" of the atlas "p"
//   Resources::Load<Sprite>("p")       the whole picture "p.png" / "p.sprite.json" as one sprite
//   Resources::LoadAll<Sprite>("p")    every sprite of the atlas "p" in its order; for a folder,
//                                      its single sprites, then the sprites of its atlases
namespace engine {

class RenderAssets {
public:
    static void RegisterLoaders();
};

}  // namespace engine
