#pragma once
// A particle effect of the world content described in one table row: the fire's systems,
// break dust and the anvil's sparks share it. Every system is textured and looping (a
// breakable stops its dust once the first frame has filled the pool).
#include <array>

namespace ZEK {
class GameObject;
class ParticleSystem;
}  // namespace ZEK

namespace GameContent {

struct Puff {
  const char* texture;  // a file of the image folder
  bool additive;
  int count;
  float lifeTime, lifeVariation;
  float spreadX, spreadY, shiftX, liftY;  // the emitting box, centred shiftX right and liftY up
  float velocityY, velocityVarX, velocityVarY, accelerationY;
  float sizeBegin, sizeEnd, sizeVariation;
  std::array<float, 4> begin, end;
};

// A "ParticleSystem" on object emitting as the row says.
ZEK::ParticleSystem* AddParticles(ZEK::GameObject* object, const Puff& puff);

}  // namespace GameContent
